# cmake --install: the class library, the component and, on hosts without Windows, the
# simulated desktop and its host, with their public headers under include/Slidock, as the
# imported targets Slidock::forms, Slidock::slidock, Slidock::simdesk and Slidock::simdesk_run
# of the package Slidock (find_package(Slidock)). slidock_embed_designs comes with them.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(SLIDOCK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Slidock)
set(SLIDOCK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/Slidock)

set(installed_targets slidock_winapi slidock_forms slidock)
if(NOT WIN32)
    list(APPEND installed_targets slidock_simdesk slidock_simdesk_run)
endif()
install(TARGETS ${installed_targets} EXPORT SlidockTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        FILE_SET HEADERS DESTINATION ${SLIDOCK_INSTALL_INCLUDEDIR})
install(EXPORT SlidockTargets NAMESPACE Slidock:: DESTINATION ${SLIDOCK_INSTALL_CMAKEDIR})

# What the configuration file needs to know of this build.
if(WIN32)
    set(SLIDOCK_SIMULATED_DESKTOP OFF)
else()
    set(SLIDOCK_SIMULATED_DESKTOP ON)
endif()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/SlidockConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/SlidockConfig.cmake
                              INSTALL_DESTINATION ${SLIDOCK_INSTALL_CMAKEDIR})
# The pointer size is checked, and so is the system: a 64-bit Windows install has a host's
# pointer size, and is never taken for a host's install (nor the other way round).
set(version_file ${CMAKE_CURRENT_BINARY_DIR}/SlidockConfigVersion.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
file(APPEND ${version_file} "
if(NOT CMAKE_SYSTEM_NAME STREQUAL \"${CMAKE_SYSTEM_NAME}\")
    set(PACKAGE_VERSION \"\${PACKAGE_VERSION} (${CMAKE_SYSTEM_NAME})\")
    set(PACKAGE_VERSION_UNSUITABLE TRUE)
endif()
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SlidockConfig.cmake ${version_file}
              ${CMAKE_CURRENT_LIST_DIR}/EmbedDesigns.cmake
              ${CMAKE_CURRENT_LIST_DIR}/EmbedDesignsGenerate.cmake
        DESTINATION ${SLIDOCK_INSTALL_CMAKEDIR})
# A Windows install carries the toolchain file it was built with, so that a project outside
# this tree cross-builds against it: -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/Slidock/mingw-<cpu>.cmake.
if(WIN32 AND CMAKE_TOOLCHAIN_FILE)
    install(FILES ${CMAKE_TOOLCHAIN_FILE} DESTINATION ${SLIDOCK_INSTALL_CMAKEDIR})
endif()
