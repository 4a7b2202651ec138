# Install rules: the library with the core it is built on, the public headers, the core's
# headers for those who use the core itself, a CMake package and a pkg-config file. The tool and
# its manual page are installed by cli/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DOLMIRA_CORE_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/dolmira/core)
set(DOLMIRA_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Dolmira)

# The core's targets name their header folders in the source tree; the installed package finds
# the same headers under include/dolmira/core, away from a host's own platform/ or text/.
foreach(target ${DOLMIRA_LAYER_TARGETS} dolmira_headless dolmira_native)
  get_target_property(build_dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "")
  foreach(dir ${build_dirs})
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${dir}>)
  endforeach()
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${DOLMIRA_CORE_INCLUDEDIR}>)
endforeach()

install(TARGETS dolmira_library dolmira_whole_core dolmira_core ${DOLMIRA_LAYER_TARGETS}
                dolmira_headless dolmira_native dolmira_resources dolmira_warnings
        EXPORT DolmiraTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/dolmira DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${DOLMIRA_CORE_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/backends/headless ${PROJECT_SOURCE_DIR}/backends/native
        DESTINATION ${DOLMIRA_CORE_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")

install(EXPORT DolmiraTargets NAMESPACE Dolmira:: DESTINATION ${DOLMIRA_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/DolmiraConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/DolmiraConfig.cmake
                              INSTALL_DESTINATION ${DOLMIRA_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DolmiraConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/DolmiraConfig.cmake
              ${PROJECT_BINARY_DIR}/DolmiraConfigVersion.cmake
        DESTINATION ${DOLMIRA_CMAKEDIR})

# pkg-config: a shared library needs nothing else; a static one needs the layers of the core it
# links (upper layers first) and the libraries of its native services as well.
set(DOLMIRA_PC_NATIVE "libpng freetype2 fontconfig libjpeg")
set(DOLMIRA_PC_CORE dolmira_native dolmira_headless dolmira_formats dolmira_render dolmira_board
                    dolmira_platform dolmira_text dolmira_resources)
list(TRANSFORM DOLMIRA_PC_CORE PREPEND -l)
list(JOIN DOLMIRA_PC_CORE " " DOLMIRA_PC_CORE)
if(BUILD_SHARED_LIBS)
  set(DOLMIRA_PC_REQUIRES "")
  set(DOLMIRA_PC_LIBS "-ldolmira")
else()
  set(DOLMIRA_PC_REQUIRES "${DOLMIRA_PC_NATIVE}")
  set(DOLMIRA_PC_LIBS "-ldolmira ${DOLMIRA_PC_CORE}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/dolmira.pc.in ${PROJECT_BINARY_DIR}/dolmira.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dolmira.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
