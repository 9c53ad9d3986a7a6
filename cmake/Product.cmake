# What the Windows program says of itself in its version resource, its manifest, its
# installer and its archive. The version is the CMake project's.
set(SLIDOCK_PUBLISHER "The Slidock developers")
set(SLIDOCK_DESCRIPTION "Slidock: a sliding desktop toolbar")
set(SLIDOCK_COPYRIGHT "Copyright (c) 2026 The Slidock developers")
# Windows keeps four numbers: major.minor.patch.0 and, in the resource, major,minor,patch,0.
set(SLIDOCK_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
string(REPLACE "." "," SLIDOCK_VERSION_COMMAS "${SLIDOCK_VERSION_QUAD}")
