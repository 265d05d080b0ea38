# Packages of what the install rules put down: a .deb on Debian and its derivatives
# (`make package`).
set(CPACK_PACKAGE_NAME teclarina)
set(CPACK_PACKAGE_VENDOR "Equipo de Teclarina")
set(CPACK_PACKAGE_CONTACT "${TECLARINA_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing practice game for Spanish-speaking children")
# Debian shows the description as it is written, so its lines are kept short here.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Teclarina shows one Spanish word at a time in large type: the part already\n"
    "typed turns green and a wrong key shows the expected letter in red. An\n"
    "on-screen Spanish keyboard, tinted by finger, flashes each key as it is\n"
    "typed. Every finished word uncovers one of 24 tiles that hide a picture.\n"
    "\n"
    "The game is in Spanish. It uses no network and keeps no settings.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Teclarina)
set(CPACK_PACKAGE_EXECUTABLES teclarina Teclarina)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Windows' installer is cmake/windows/teclarina.nsi, made by makensis (scripts/windows.sh).
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TECLARINA_MANTENEDOR}")
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The libraries come from the program itself; the fonts stand in for Arial and Tahoma.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Plugins are loaded, not linked, so dpkg-shlibdeps cannot find them: the progress file's
    # SQLite driver is needed, the speech engine's plugin and a Spanish voice are welcome.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, libqt6sql6-sqlite")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
        "qt6-wayland, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
    set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/JuegosDebian.cmake")
endif()

include(CPack)
