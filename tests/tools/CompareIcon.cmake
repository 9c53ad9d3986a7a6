# Draws the icon with make-icon (DRAW) into OUTPUT and fails unless it equals COMMITTED.
execute_process(COMMAND ${DRAW} ${OUTPUT} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "make-icon failed (${drawn})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what make-icon draws: "
                        "run 'cmake --build --preset host --target icon' and commit it")
endif()
