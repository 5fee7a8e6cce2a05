# zentoria_add_test(<name> <sources>...): one GoogleTest executable linked
# against the engine internals, discovered by CTest.
function(zentoria_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zentoria_core zentoria_test_support GTest::gtest_main GTest::gmock)
  add_dependencies(${name} zentoria_pub)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# zentoria_add_qt_test(<name> <source>): one Qt Test program for the desktop,
# run by CTest without a display. Screenshots for review go to build/capturas.
function(zentoria_add_qt_test name source)
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test zentoria_test_qt)
  target_compile_definitions(${name} PRIVATE ZENTORIA_PUB_DIR="${ZENTORIA_PUB_DIR}"
                             ZENTORIA_BIN_DIR="${CMAKE_BINARY_DIR}/bin/"
                             ZENTORIA_CAPTURAS_DIR="${CMAKE_BINARY_DIR}/capturas/")
  add_dependencies(${name} zentoria_pub)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
endfunction()
