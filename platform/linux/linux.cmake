# The Linux program, its dialog module and its installation.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
find_package(Threads REQUIRED)

# The dialog module is found beside the program, or where it is installed
# relative to the program.
set(TIMBRAL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/timbral)

add_library(timbral_linux STATIC
  platform/linux/alsa_sound.cpp
  platform/linux/linux_platform.cpp
  platform/linux/folder_index.cpp
  platform/linux/name_resolver.cpp
  platform/linux/posix_file_system.cpp
  platform/linux/trash.cpp)
target_compile_definitions(timbral_linux PRIVATE TIMBRAL_MODULE_DIR="../${TIMBRAL_MODULE_DIR}")
target_link_libraries(timbral_linux PUBLIC timbral_core PkgConfig::SNDFILE PkgConfig::ALSA
                      Threads::Threads ${CMAKE_DL_LIBS})

add_executable(timbral platform/linux/main.cpp)
target_link_libraries(timbral PRIVATE timbral_linux)
# Loading the C++ runtime as shared libraries costs more at start than the
# whole scheme does; the program carries its own copy.
target_link_options(timbral PRIVATE -static-libstdc++ -static-libgcc)

add_library(timbral-dialogs MODULE platform/linux/gtk_dialogs.cpp)
set_target_properties(timbral-dialogs PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
target_include_directories(timbral-dialogs PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(timbral-dialogs PRIVATE PkgConfig::GTK3)
target_link_options(timbral-dialogs PRIVATE -static-libstdc++ -static-libgcc)
add_dependencies(timbral timbral-dialogs)

# The icon theme's pictures, drawn from the program's icon.
add_executable(make_icon tools/make_icon.cpp)
set(ICON_SIZES 16 24 32 48 64 128 256)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${ICON_DIR}/16.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND make_icon ${ICON_DIR} ${ICON_SIZES}
  DEPENDS make_icon)
add_custom_target(icons ALL DEPENDS ${ICON_DIR}/16.png)

install(TARGETS timbral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS timbral-dialogs LIBRARY DESTINATION ${TIMBRAL_MODULE_DIR})
install(FILES platform/linux/desktop/timbral.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES platform/linux/desktop/timbral-playlist.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES platform/linux/desktop/timbral.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME timbral.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME timbral)
set(CPACK_PACKAGE_CONTACT "Timbral team <team@timbral.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tiny sound launcher: plays dropped wave files and playlists")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libsndfile1, libasound2, libgtk-3-0, libglib2.0-0")
include(CPack)

# Writes the demo sounds of examples/ (run by hand).
add_executable(make_examples EXCLUDE_FROM_ALL tools/make_examples.cpp)
target_link_libraries(make_examples PRIVATE PkgConfig::SNDFILE)
