# Installation and the Debian package. Everything the user runs lives in one
# program folder, as the desktop program expects (it loads ORVEX2014_DLL.so
# and finds help/ beside itself); bin/ holds links to the programs, and the
# desktop entry, the icon and the MIME type of project files go where the
# desktop looks for them. Included after the shell, so that ORVEX6 is
# installed once its target exists.
set(ORVEX_PROGRAM_DIR lib/orvex)

install(TARGETS orvex ORVEX2014_DLL
        RUNTIME DESTINATION ${ORVEX_PROGRAM_DIR}
        LIBRARY DESTINATION ${ORVEX_PROGRAM_DIR})
set(programs orvex)
if(TARGET ORVEX6)
  install(TARGETS ORVEX6 RUNTIME DESTINATION ${ORVEX_PROGRAM_DIR})
  list(APPEND programs ORVEX6)
  # Opening a project file starts the desktop program with it.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvex.desktop DESTINATION share/applications)
endif()
# Relative links, so that the installed tree can be moved as a whole.
foreach(program ${programs})
  set(link ${CMAKE_BINARY_DIR}/install-links/${program})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
  file(CREATE_LINK ../${ORVEX_PROGRAM_DIR}/${program} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION bin)
endforeach()

if(EXISTS ${PROJECT_SOURCE_DIR}/shell/help)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/shell/help/ DESTINATION ${ORVEX_PROGRAM_DIR}/help)
endif()
file(GLOB example_files ${PROJECT_SOURCE_DIR}/examples/*.or6d ${PROJECT_SOURCE_DIR}/examples/*.cpt)
install(FILES ${example_files} DESTINATION ${ORVEX_PROGRAM_DIR}/examples)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvex.xml DESTINATION share/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvex.svg DESTINATION share/icons/hicolor/scalable/apps)

# cpack -G DEB: the package's dependencies are read from the programs'
# shared libraries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME orvex)
set(CPACK_PACKAGE_VENDOR "Quendo, Inc.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Axial capacity and settlement of driven piles")
set(CPACK_PACKAGE_DESCRIPTION
    "ORVEX computes the ultimate axial capacity of a driven pile at every increment of penetration by up to nine published design methods, generates t-z and Q-w curves and the load-settlement curve of the pile head. It ships the analysis engine, the orvex command for single and batch analyses and, when built, the desktop program ORVEX6.")
set(CPACK_PACKAGE_CONTACT "ORVEX maintainers <orvex@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
