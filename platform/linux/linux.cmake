# The Linux program, its dialog module and its installation.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
find_package(Threads REQUIRED)

set(TIMBRAL_MODULE_DIR ${CMAKE_INSTALL_FULL_LIBDIR}/timbral)

add_library(timbral_linux STATIC
  platform/linux/alsa_sound.cpp
  platform/linux/linux_platform.cpp
  platform/linux/name_resolver.cpp
  platform/linux/posix_file_system.cpp
  platform/linux/trash.cpp)
target_compile_definitions(timbral_linux PRIVATE TIMBRAL_MODULE_DIR="${TIMBRAL_MODULE_DIR}")
target_link_libraries(timbral_linux PUBLIC timbral_core PkgConfig::SNDFILE PkgConfig::ALSA
                      Threads::Threads ${CMAKE_DL_LIBS})

add_executable(timbral platform/linux/main.cpp)
target_link_libraries(timbral PRIVATE timbral_linux)

add_library(timbral-dialogs MODULE platform/linux/gtk_dialogs.cpp)
set_target_properties(timbral-dialogs PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
target_include_directories(timbral-dialogs PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(timbral-dialogs PRIVATE PkgConfig::GTK3)
add_dependencies(timbral timbral-dialogs)

install(TARGETS timbral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS timbral-dialogs LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/timbral)

# Writes the demo sounds of examples/ (run by hand).
add_executable(make_examples EXCLUDE_FROM_ALL tools/make_examples.cpp)
target_link_libraries(make_examples PRIVATE PkgConfig::SNDFILE)
