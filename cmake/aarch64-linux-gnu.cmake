# Cross-building for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; the programs and
# tests run under qemu-user-static, with the target's libraries from /usr/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(nonagrid_triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER /usr/bin/${nonagrid_triple}-gcc)
set(CMAKE_CXX_COMPILER /usr/bin/${nonagrid_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${nonagrid_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(NONAGRID_QEMU_AARCH64 qemu-aarch64-static)
if(NONAGRID_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NONAGRID_QEMU_AARCH64} -L /usr/${nonagrid_triple})
endif()
