# Checks the ctest tests of a build before they run:
#   cmake -DBUILD_DIR=<build folder> -P CheckTestProperties.cmake
# - every test has a TIMEOUT, so that a hang fails that test by name instead
#   of the whole run;
# - every fuzz test (label "fuzz") runs alone (RUN_SERIAL);
# - every test that starts an X server (xvfb-run, own-x-server.sh) holds the
#   resource lock "xvfb".
# Fails with the names of the tests that break a rule.
if(NOT DEFINED BUILD_DIR)
  message(FATAL_ERROR "CheckTestProperties.cmake: -DBUILD_DIR=... is missing")
endif()

execute_process(
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BUILD_DIR}" --show-only=json-v1
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}")
endif()

# The value of property `name` in the JSON of one test, or "" when it has none.
function(test_property test name out)
  set(value "")
  string(JSON count ERROR_VARIABLE none LENGTH "${test}" properties)
  if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON property GET "${test}" properties ${i} name)
      if(property STREQUAL name)
        string(JSON value GET "${test}" properties ${i} value)
      endif()
    endforeach()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(faults "")
string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "${BUILD_DIR} has no tests")
endif()
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON test GET "${listing}" tests ${index})
  string(JSON name GET "${test}" name)
  string(JSON command ERROR_VARIABLE none GET "${test}" command)
  test_property("${test}" TIMEOUT timeout)
  test_property("${test}" LABELS labels)
  test_property("${test}" RUN_SERIAL serial)
  test_property("${test}" RESOURCE_LOCK locks)
  if(NOT timeout GREATER 0)
    list(APPEND faults "${name}: no TIMEOUT")
  endif()
  if(labels MATCHES "\"fuzz\"" AND NOT serial)
    list(APPEND faults "${name}: a fuzz test without RUN_SERIAL")
  endif()
  if(command MATCHES "xvfb-run|own-x-server" AND NOT locks MATCHES "\"xvfb\"")
    list(APPEND faults "${name}: starts an X server without the resource lock xvfb")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Tests of ${BUILD_DIR} that break the rules:\n  ${text}")
endif()
message(STATUS "Tests of ${BUILD_DIR}: each has a TIMEOUT, fuzz tests run alone, X server tests hold the xvfb lock")
