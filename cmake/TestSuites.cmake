# Registers a GoogleTest executable with CTest one test suite at a time: each suite's tests
# run together in one process (--gtest_filter=Suite.*), named TARGET.Suite. Starting a
# process for every test made CTest's own bookkeeping, about 2 ms a test whatever -j says,
# the larger part of the unit suite's wall time. The suites are listed from the built
# executable after each build, as gtest_discover_tests lists tests.
#
#   slidock_add_test_suites(TARGET [PROPERTIES name value ...] [SKIPPABLE suite ...])
#
# A SKIPPABLE suite holds one test that may skip itself (GTEST_SKIP) when the machine lacks
# what it needs; CTest then reports it skipped rather than passed. Only a suite of one test
# can be so marked without hiding a failure: its skip and a failure cannot both happen.
set(SLIDOCK_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake)

function(slidock_add_test_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES;SKIPPABLE")
    # GoogleTest's header, parsed once per executable instead of once per source: it took a
    # second of the two to seven that a test source takes to compile.
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}>
                               -DPREFIX=${target} -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
                               -DOUTPUT=${listed} -P ${SLIDOCK_TEST_SUITES_SCRIPT}
                       BYPRODUCTS ${listed}
                       VERBATIM)
    set(properties "")
    if(arg_PROPERTIES)
        set(properties "set_tests_properties(\${slidock_suites} PROPERTIES")
        foreach(item IN LISTS arg_PROPERTIES)
            string(APPEND properties " [==[${item}]==]")
        endforeach()
        string(APPEND properties ")\n")
    endif()
    foreach(suite IN LISTS arg_SKIPPABLE)
        string(APPEND properties
               "    set_tests_properties([==[${target}.${suite}]==] PROPERTIES "
               "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\] ${suite}\\.]==])\n")
    endforeach()
    file(WRITE ${include_file}
         "if(EXISTS [==[${listed}]==])\n"
         "    include([==[${listed}]==])\n"
         "    ${properties}"
         "else()\n"
         "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
