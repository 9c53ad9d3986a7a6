# Runs PROGRAM with --script SCRIPT on the simulated desktop and compares what it prints with
# the file EXPECTED; a difference or a failed run fails, showing both.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${PROGRAM} --script ${SCRIPT}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --script ${SCRIPT} exited with ${code}:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the run printed:\n${output}\nand not, as ${EXPECTED} holds:\n${expected}")
endif()
