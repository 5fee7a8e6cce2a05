# zentoria_add_test(<name> <sources>...): one GoogleTest executable linked
# against the engine internals, discovered by CTest.
function(zentoria_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zentoria_core zentoria_test_support GTest::gtest_main GTest::gmock)
  add_dependencies(${name} zentoria_pub)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
