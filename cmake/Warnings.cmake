# Warnings on both compilers, and warnings as errors in the project's own builds: the presets
# (and so CI) turn SLIDOCK_WARNINGS_AS_ERRORS on. A plain build, with another compiler or
# another optimisation level, keeps them warnings, so that an optimiser's false alarm (GCC 12
# at -O3 misjudges inlined string concatenation as -Wrestrict) cannot stop it.
option(SLIDOCK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(SLIDOCK_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
