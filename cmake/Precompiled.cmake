# The Windows builds parse the platform boundary (src/platform/winapi.h: MinGW's windows.h,
# shellapi.h, shlobj.h and windowsx.h) once per target instead of once per source: it took
# 1.5 s of the 2.3 s that one source of the class library takes to compile, and 0.9 s is left
# with it precompiled. The simulated desktop's own declarations are light: host builds are
# left as they are.
#   slidock_precompile_winapi(TARGET...)
function(slidock_precompile_winapi)
    if(NOT WIN32)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} PRIVATE
                                  ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/platform/winapi.h)
    endforeach()
endfunction()
