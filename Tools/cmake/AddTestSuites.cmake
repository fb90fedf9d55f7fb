# Run by ctest when it loads the test list, once for each test program: asks the program for its
# tests and adds a ctest test for each group of neighbouring suites (below), which runs their tests
# in one process. Set by the caller: KESTU_TEST_PROGRAM and KESTU_TEST_PROGRAM_NAME, KESTU_TEST_PROGRAM_RUNS_MATCHES (ON for
# the program that holds the suites below), KESTU_TEST_WORKING_DIR, KESTU_TEST_ENVIRONMENT,
# KESTU_TEST_SLOW_SUITES (a regular expression of the suites that run longest, whose tests start
# first and are labelled "match"), KESTU_TEST_LONG_SUITES (the longest of the other suites, each in
# a process of its own, which start before the rest), KESTU_TEST_EVERY_BUILD_SUITES (those labelled "every-build") and
# KESTU_CMAKE. `make test` runs the "match" and "every-build" tests in the optimised build, where it
# builds only the program that holds them. A program given KESTU_TEST_PROGRAM_LABEL (the program
# check, "program") has each of its tests in a process of its own under that label, as the
# matches are, and runs in the optimised build too.
if(NOT EXISTS "${KESTU_TEST_PROGRAM}")
  add_test(${KESTU_TEST_PROGRAM_NAME}NotBuilt "${KESTU_TEST_PROGRAM}")
  return()
endif()

execute_process(
  COMMAND "${KESTU_TEST_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${KESTU_TEST_WORKING_DIR}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
  # A program that cannot list its tests is one failing test, whose output says why.
  add_test(${KESTU_TEST_PROGRAM_NAME}Listing "${KESTU_TEST_PROGRAM}" --gtest_list_tests)
  return()
endif()

# A suite line is its name and a dot at the start of the line, maybe followed by a comment on its
# type parameter; the test lines below it are indented. A slow suite's tests each get a process of
# their own instead, so that its headless matches run side by side rather than one after another,
# and the label "match", by which `make test` runs them in the optimised build.
set(slow_suites "${KESTU_TEST_SLOW_SUITES}")
set(slow_label match)
if(KESTU_TEST_PROGRAM_LABEL)
  set(slow_suites ".")
  set(slow_label "${KESTU_TEST_PROGRAM_LABEL}")
endif()
# The other suites run in groups of neighbours (in the order the program lists them), a group in
# one process: a sanitised process takes about half a second of CPU time to start and to check for
# leaks at its exit, and a suite of a few short tests took three times as long in a process of its
# own as in a group. A crash loses only its group's results, and the output names the test it
# crashed in. A group's ctest name is that of its first and last suite.
set(kSuitesPerGroup 16)
set(group_suites "")
macro(kestu_add_suite_group)
  list(LENGTH group_suites group_length)
  if(group_length GREATER 0)
    list(GET group_suites 0 group_first)
    list(GET group_suites -1 group_last)
    set(group_name "${group_first}")
    if(group_length GREATER 1)
      set(group_name "${group_first}..${group_last}")
    endif()
    list(TRANSFORM group_suites APPEND ".*" OUTPUT_VARIABLE group_patterns)
    list(JOIN group_patterns ":" group_filter)
    add_test("${group_name}" "${KESTU_TEST_PROGRAM}" "--gtest_filter=${group_filter}")
    set_tests_properties("${group_name}" PROPERTIES
      WORKING_DIRECTORY "${KESTU_TEST_WORKING_DIR}"
      ENVIRONMENT "${KESTU_TEST_ENVIRONMENT}")
    set(group_suites "")
  endif()
endmacro()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    # A match or every-build suite anywhere else would run in neither build: the optimised build
    # does not build the other program, and the sanitised run leaves the matches out. It fails.
    if(NOT KESTU_TEST_PROGRAM_RUNS_MATCHES AND (suite MATCHES "${KESTU_TEST_SLOW_SUITES}" OR
                                                 suite MATCHES "${KESTU_TEST_EVERY_BUILD_SUITES}"))
      add_test("${suite}.BelongsInKestuMatchTests" "${KESTU_CMAKE}" -E false)
      set(suite "")
      continue()
    endif()
    if(suite MATCHES "${slow_suites}")
      # Its tests follow, each in a process of its own (below).
    elseif(suite MATCHES "${KESTU_TEST_LONG_SUITES}" OR suite MATCHES "${KESTU_TEST_EVERY_BUILD_SUITES}")
      add_test("${suite}" "${KESTU_TEST_PROGRAM}" "--gtest_filter=${suite}.*")
      set_tests_properties("${suite}" PROPERTIES
        WORKING_DIRECTORY "${KESTU_TEST_WORKING_DIR}"
        ENVIRONMENT "${KESTU_TEST_ENVIRONMENT}")
      # The longest suites of the sanitised run start first, so that none of them is left running
      # alone at the end on a machine of two cores. A run that finds ctest's own record of the last
      # run's times (Testing/Temporary/CTestCostData.txt) orders by that instead.
      if(suite MATCHES "${KESTU_TEST_LONG_SUITES}")
        set_tests_properties("${suite}" PROPERTIES COST 100)
      endif()
      # A suite that proves results equal in every build runs in the optimised build too.
      if(suite MATCHES "${KESTU_TEST_EVERY_BUILD_SUITES}")
        set_tests_properties("${suite}" PROPERTIES LABELS every-build)
      endif()
    else()
      list(APPEND group_suites "${suite}")
      list(LENGTH group_suites group_length)
      if(group_length EQUAL kSuitesPerGroup)
        kestu_add_suite_group()
      endif()
    endif()
  elseif(suite MATCHES "${slow_suites}" AND line MATCHES "^  ([^ #]+)")
    # The line is matched last, so CMAKE_MATCH_1 holds the test's name, not the suite's. A
    # disabled test gets no process, and one that runs no test fails, so that a name read wrong
    # cannot pass unnoticed.
    set(test "${suite}.${CMAKE_MATCH_1}")
    if(NOT test MATCHES "DISABLED_")
      add_test("${test}" "${KESTU_TEST_PROGRAM}" "--gtest_filter=${test}")
      set_tests_properties("${test}" PROPERTIES
        WORKING_DIRECTORY "${KESTU_TEST_WORKING_DIR}"
        ENVIRONMENT "${KESTU_TEST_ENVIRONMENT}"
        FAIL_REGULAR_EXPRESSION "Running 0 tests"
        LABELS ${slow_label}
        COST 1000)
    endif()
  endif()
endforeach()
kestu_add_suite_group()
