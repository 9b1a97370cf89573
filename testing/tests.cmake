# Unit and in-process tests: each source's tests stand beside it.
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(timbral_fake STATIC
  platform/fake/fake_platform.cpp
  platform/fake/memory_file_system.cpp)
target_link_libraries(timbral_fake PUBLIC timbral_core)

function(timbral_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE timbral_fake GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

timbral_test(runtime_tests
  runtime/command_line_test.cpp
  runtime/data_test.cpp
  runtime/dispatch_test.cpp
  runtime/host_test.cpp)

timbral_test(elements_tests
  elements/If_arg_test.cpp
  elements/array_test.cpp
  elements/dialog_sound_test.cpp
  elements/file_elements_test.cpp
  elements/flow_test.cpp
  elements/hiMultiElement_test.cpp
  elements/hiStrList_test.cpp)

timbral_test(scheme_tests
  resources/icon_test.cpp
  scheme/TClassService_8B12498_test.cpp
  scheme/player_test.cpp)
target_compile_definitions(scheme_tests PRIVATE TIMBRAL_ICON="${CMAKE_SOURCE_DIR}/resources/icon0.ico")
target_link_libraries(scheme_tests PRIVATE timbral_linux)

timbral_test(linux_tests
  platform/linux/alsa_sound_test.cpp
  platform/linux/folder_index_test.cpp
  platform/linux/name_resolver_test.cpp
  platform/linux/posix_file_system_test.cpp)
target_link_libraries(linux_tests PRIVATE timbral_linux)

# Benchmarks are built with the tests and run by bench.sh, never by CTest.
find_package(benchmark REQUIRED)
add_executable(micro_bench bench/micro_bench.cpp)
target_link_libraries(micro_bench PRIVATE timbral_fake benchmark::benchmark)

# The built Linux program run as a process.
add_executable(program_tests platform/linux/program_test.cpp)
target_include_directories(program_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(program_tests PRIVATE TIMBRAL_PROGRAM="$<TARGET_FILE:timbral>")
target_link_libraries(program_tests PRIVATE PkgConfig::SNDFILE GTest::gtest GTest::gtest_main)
add_dependencies(program_tests timbral)
gtest_discover_tests(program_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The Linux program in real windows, its package, and the Windows program
# under Wine; not in a sanitized build, whose toolkits are not sanitized.
if(NOT TIMBRAL_SANITIZE)
  add_test(NAME linux_dialogs
           COMMAND sh ${CMAKE_SOURCE_DIR}/platform/linux/e2e/dialogs_test.sh
                   $<TARGET_FILE:timbral> ${CMAKE_SOURCE_DIR}/examples)
  add_test(NAME linux_no_display
           COMMAND sh ${CMAKE_SOURCE_DIR}/platform/linux/e2e/no_display_test.sh
                   $<TARGET_FILE:timbral> ${CMAKE_SOURCE_DIR}/examples)
  add_test(NAME linux_package
           COMMAND sh ${CMAKE_SOURCE_DIR}/platform/linux/e2e/package_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(linux_dialogs linux_no_display linux_package PROPERTIES TIMEOUT 180)

  set(TIMBRAL_WINDOWS_BUILD "" CACHE PATH "The build folder of the Windows program")
  if(TIMBRAL_WINDOWS_BUILD)
    add_test(NAME windows_under_wine
             COMMAND sh ${CMAKE_SOURCE_DIR}/platform/windows/e2e/wine_test.sh
                     ${TIMBRAL_WINDOWS_BUILD} ${CMAKE_SOURCE_DIR}/examples)
    # Wine's start-up loads the machine heavily: it runs alone.
    set_tests_properties(windows_under_wine PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
  endif()
endif()

# Tools of bench.sh.
add_executable(compare bench/compare.cpp)
add_executable(make_wave bench/make_wave.cpp)
add_executable(gap bench/gap.cpp)
target_link_libraries(make_wave PRIVATE PkgConfig::SNDFILE)
