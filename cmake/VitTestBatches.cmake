# Read by ctest, not by the configure step: registers one test binary's tests.
# Normally every test is its own ctest entry (what gtest_discover_tests registered), so that `ctest -R` picks one
# test or one suite. With VIT_TEST_BATCH set (scripts/test sets it, CI runs that) the tests run in batches, one
# process per batch: a process start and a GUI test binary's application object cost more than most tests. Each
# batch names its tests in a filter, so gtest's output in the batch's log names every test and its result, and a
# failing test fails its batch.
# With VIT_TEST_SEED set as well (scripts/test sets it and prints it) each batch runs its tests in gtest's shuffled
# order of that seed, so that a test that passes only after another fails, and the seed repeats the order.
# Set by the caller (its own file is vit_self): vit_exe, vit_name, vit_batch (tests per batch), vit_env, vit_dir,
# vit_cmake, vit_each (the per-test file).
if("$ENV{VIT_TEST_BATCH}" STREQUAL "" OR "$ENV{VIT_TEST_BATCH}" STREQUAL "0")
  include("${vit_each}")
  return()
endif()

set(vit_shuffle)
if(NOT "$ENV{VIT_TEST_SEED}" STREQUAL "")
  # gtest takes seeds 1-99999 (0 would be the clock's).
  if(NOT "$ENV{VIT_TEST_SEED}" MATCHES "^[1-9][0-9]?[0-9]?[0-9]?[0-9]?$")
    message(FATAL_ERROR "VIT_TEST_SEED must be a number from 1 to 99999, not '$ENV{VIT_TEST_SEED}'")
  endif()
  set(vit_shuffle --gtest_shuffle "--gtest_random_seed=$ENV{VIT_TEST_SEED}")
endif()

set(vit_list "${vit_dir}/${vit_name}_batches.cmake")
# Listed again when the binary, its batch size or this script changed.
if(NOT EXISTS "${vit_list}" OR "${vit_exe}" IS_NEWER_THAN "${vit_list}" OR "${vit_self}" IS_NEWER_THAN "${vit_list}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${vit_list}")
  execute_process(COMMAND "${vit_cmake}" -E env ${vit_env} "${vit_exe}" --gtest_list_tests
                  WORKING_DIRECTORY "${vit_dir}" TIMEOUT 60
                  OUTPUT_VARIABLE vit_out RESULT_VARIABLE vit_rc ERROR_QUIET)
  if(NOT vit_rc EQUAL 0)
    # The listing failed (a binary that does not start): one entry that runs it, so ctest reports the failure.
    file(WRITE "${vit_list}" "add_test([=[${vit_name}_list]=] [=[${vit_exe}]=] --gtest_list_tests)\n")
  else()
    # Parameter comments ("  # GetParam() = ...") may hold any character: gone before the text becomes a list.
    string(REGEX REPLACE "  #[^\n]*" "" vit_out "${vit_out}")
    string(REPLACE ";" "" vit_out "${vit_out}")
    string(REPLACE "\n" ";" vit_lines "${vit_out}")
    set(vit_tests)
    set(vit_suite)
    foreach(line IN LISTS vit_lines)
      if(line MATCHES "^  +([^ ]+)$")
        set(vit_one "${CMAKE_MATCH_1}")
        if(vit_suite AND NOT vit_one MATCHES "^DISABLED_" AND NOT vit_suite MATCHES "^DISABLED_")
          list(APPEND vit_tests "${vit_suite}${vit_one}")
        endif()
      elseif(line MATCHES "^([^ ]+\\.)$")
        set(vit_suite "${CMAKE_MATCH_1}")
      else()
        set(vit_suite)  # a line of the binary's own (gtest_main's greeting) is no suite
      endif()
    endforeach()
    list(LENGTH vit_tests vit_count)
    # Batches of equal size, in the binary's order (a suite's tests stay together).
    math(EXPR vit_batches "(${vit_count} + ${vit_batch} - 1) / ${vit_batch}")
    set(vit_text "")
    if(vit_batches GREATER 0)
      math(EXPR vit_size "(${vit_count} + ${vit_batches} - 1) / ${vit_batches}")
      math(EXPR vit_last "${vit_batches} - 1")
      foreach(b RANGE ${vit_last})
        math(EXPR vit_from "${b} * ${vit_size}")
        if(vit_from GREATER_EQUAL vit_count)
          break()
        endif()
        list(SUBLIST vit_tests ${vit_from} ${vit_size} vit_part)
        list(JOIN vit_part ":" vit_filter)
        math(EXPR vit_n "${b} + 1")
        set(vit_test "${vit_name}_batch${vit_n}of${vit_batches}")
        # Full batches take about as long in every binary: ctest starts the fuller ones first, so that
        # no long batch is left running alone at the end.
        list(LENGTH vit_part vit_in)
        math(EXPR vit_cost "100 * ${vit_in} / ${vit_batch}")
        # The seed's arguments stay a variable in the list: the list is kept while the binary is, the seed
        # changes per run.
        string(APPEND vit_text
               "add_test([=[${vit_test}]=] [=[${vit_exe}]=] [=[--gtest_filter=${vit_filter}]=] \${vit_shuffle})\n"
               "set_tests_properties([=[${vit_test}]=] PROPERTIES WORKING_DIRECTORY [=[${vit_dir}]=]"
               " ENVIRONMENT [=[${vit_env}]=] COST ${vit_cost})\n")
      endforeach()
    endif()
    file(WRITE "${vit_list}" "${vit_text}")
  endif()
endif()
include("${vit_list}")
