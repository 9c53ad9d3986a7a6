# Stops a build step whose input comes from another build: cmake -DFILE=... -DHINT=... -P.
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "${FILE} is missing; make it first with: ${HINT}")
endif()
