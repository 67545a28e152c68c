# The Windows-only tests of the window: the guard's named mutex, and the real program under
# the system's own platform plugin (on Wine, an X display), watched through Win32 calls.
nonagrid_ui_test(instance_guard_windows_test instance_guard_windows_test.cpp)
target_compile_definitions(instance_guard_windows_test PRIVATE
  GUARD_HOLDER_BINARY="$<TARGET_FILE:instance_guard_holder>")
add_dependencies(instance_guard_windows_test instance_guard_holder)

nonagrid_ui_test(window_windows_test window_windows_test.cpp)
target_compile_definitions(window_windows_test PRIVATE NONAGRID_BINARY="$<TARGET_FILE:nonagrid>")
add_dependencies(window_windows_test nonagrid)

# Both take the program's own guard, one mutex for the whole Wine session: one at a time.
set_tests_properties(instance_guard_windows_test window_windows_test
  PROPERTIES RESOURCE_LOCK program_guard)
