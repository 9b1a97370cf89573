# The Windows program: one GUI-subsystem file with its runtimes linked in.
enable_language(RC)

set(ICON0 ${CMAKE_SOURCE_DIR}/resources/icon0.ico)
configure_file(platform/windows/timbral.rc.in ${CMAKE_BINARY_DIR}/resources/timbral.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/resources/timbral.rc PROPERTIES
                            OBJECT_DEPENDS "${HELP_BIN};${ICON0}")

add_executable(timbral WIN32
  platform/windows/main.cpp
  platform/windows/win_file_system.cpp
  platform/windows/windows_platform.cpp
  ${CMAKE_BINARY_DIR}/resources/timbral.rc)
target_link_libraries(timbral PRIVATE timbral_core winmm shell32 comdlg32)
target_link_options(timbral PRIVATE -static -static-libgcc -static-libstdc++)

# Starts a command line exactly as written, for the tests under Wine.
add_executable(e2e_launch platform/windows/e2e_launch.cpp)
target_link_options(e2e_launch PRIVATE -static -static-libgcc -static-libstdc++)
