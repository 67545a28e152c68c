# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix-threads flavour, which
# has std::thread). Pass the Qt for Windows folder as NONAGRID_QT_WINDOWS_DIR, or in
# CMAKE_PREFIX_PATH: it is added to the find root, since packages are looked up there only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(nonagrid_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER /usr/bin/${nonagrid_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${nonagrid_triple}-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/${nonagrid_triple}-windres)
set(CMAKE_AR /usr/bin/${nonagrid_triple}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB /usr/bin/${nonagrid_triple}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# The toolchain file is read again for every try_compile: pass the Qt folder on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NONAGRID_QT_WINDOWS_DIR)
set(CMAKE_FIND_ROOT_PATH /usr/${nonagrid_triple} ${NONAGRID_QT_WINDOWS_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's own tools (moc, rcc, uic) run on the build machine: Debian's qt6-base-dev-tools, whose
# CMake packages live in the multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "Qt host tools prefix")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt host tools' CMake packages")

# Tests and helper programs run under Wine.
find_program(NONAGRID_WINE wine)
if(NONAGRID_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NONAGRID_WINE})
endif()
