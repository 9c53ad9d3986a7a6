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
# The pointer size is checked too, so a 32-bit Windows install is never taken for a host's.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/SlidockConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SlidockConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/SlidockConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/EmbedDesigns.cmake
              ${CMAKE_CURRENT_LIST_DIR}/EmbedDesignsGenerate.cmake
        DESTINATION ${SLIDOCK_INSTALL_CMAKEDIR})
