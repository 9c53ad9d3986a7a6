# Writes the CTest lines for one GoogleTest executable, a test a suite (see TestSuites.cmake).
# Called with EXECUTABLE, PREFIX, WORKING_DIRECTORY and OUTPUT.
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKING_DIRECTORY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "set(slidock_suites)\n")
foreach(line IN LISTS lines)
    # A suite's line is unindented and ends with a dot, before any "  # TypeParam = ..." note;
    # its tests follow, indented.
    string(REGEX REPLACE "  #.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        set(name "${PREFIX}.${suite}")
        string(APPEND content
               "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
               "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n"
               "list(APPEND slidock_suites [==[${name}]==])\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
