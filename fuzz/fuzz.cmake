# libFuzzer targets. Each runs for a short while in the tests, from its
# committed seed corpus; run one by hand for longer:
#   build-check/<name>_fuzz -max_total_time=600 NEW_DIR fuzz/corpus/<name>
set(TIMBRAL_FUZZ_SECONDS 15 CACHE STRING "How long each fuzzer runs in the tests")

function(timbral_fuzzer name)
  add_executable(${name}_fuzz fuzz/${name}_fuzz.cpp)
  target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name}_fuzz PRIVATE ${ARGN})
  set(found ${CMAKE_BINARY_DIR}/fuzz/${name})
  add_test(NAME fuzz_${name}
           COMMAND sh -c "mkdir -p ${found} && exec $<TARGET_FILE:${name}_fuzz> -max_total_time=${TIMBRAL_FUZZ_SECONDS} -close_fd_mask=2 -artifact_prefix=${found}- ${found} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name}")
  set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300)
endfunction()

timbral_fuzzer(command_line timbral_core)
timbral_fuzzer(playlist timbral_core)
timbral_fuzzer(conversions timbral_core)
timbral_fuzzer(file_name timbral_core)
timbral_fuzzer(wave timbral_linux)
timbral_fuzzer(folder_index timbral_linux)
