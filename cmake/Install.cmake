# Install.cmake — what `cmake --install` puts where, in any prefix, and the
# Debian package CPack makes of it. The program finds its data relative to
# itself (bin/../share/zuruza), so the tree works wherever it is put.
include(GNUInstallDirs)

set(ZURUZA_APP_ID org.zuruza.Zuruza)
set(ZURUZA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/assets/desktop)

# The program and its data are installed by app/CMakeLists.txt; the desktop
# entry, the AppStream metainfo, the icons and the manual page join them.
install(FILES ${ZURUZA_DESKTOP_DIR}/${ZURUZA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${ZURUZA_DESKTOP_DIR}/${ZURUZA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons
        FILES_MATCHING PATTERN "*.png")
install(FILES ${CMAKE_BINARY_DIR}/share/man/man6/zuruza.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuruza)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Zuruza developers <games@zuruza.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling battle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Your champion defends the home gate against the legions of darkness on a long scrolling battlefield.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zuruza.org/)
# The shared libraries the program links are found by dpkg-shlibdeps; the
# image, font and sound libraries SDL loads at run time are named too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0")
include(CPack)
