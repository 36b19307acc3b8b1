# Every fuzz target built by the normal build, without the fuzzing engine or sanitizers: a small
# driver replays its seeds and the findings kept so far as a unit test, so a target that no
# longer builds or no longer holds on its own seeds fails ./dev test. Each target links the
# libraries the product is built from, so only its own source and the driver are compiled here.
set(ORVANE_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(orvane_fuzz_driver OBJECT ${ORVANE_FUZZ_DIR}/FuzzDriver.cpp)

function(orvane_fuzz_regression name)
  add_executable(${name}_fuzz ${ORVANE_FUZZ_DIR}/${name}_fuzz.cpp $<TARGET_OBJECTS:orvane_fuzz_driver>)
  target_include_directories(${name}_fuzz PRIVATE ${ORVANE_FUZZ_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
  target_link_libraries(${name}_fuzz PRIVATE ${ARGN})
  set_target_properties(${name}_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_test(NAME fuzz_${name}
    COMMAND ${name}_fuzz ${ORVANE_FUZZ_DIR}/corpus/${name} ${ORVANE_FUZZ_DIR}/findings/${name})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS unit TIMEOUT 300)
endfunction()

orvane_fuzz_regression(m3u orvane_base)
orvane_fuzz_regression(panel_records orvane_base)
orvane_fuzz_regression(guide orvane_base)
orvane_fuzz_regression(envelope orvane_base)
orvane_fuzz_regression(envfile orvane_base)
orvane_fuzz_regression(panel_login orvane_base)
orvane_fuzz_regression(store orvane_base)
orvane_fuzz_regression(backend orvane_backend_lib)
