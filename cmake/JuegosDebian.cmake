# Run by CPack on the files staged for the .deb, before it is made: Debian keeps the
# programs of the games section in /usr/games, where lintian looks for them.
set(raiz "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(EXISTS "${raiz}/bin/teclarina")
    file(MAKE_DIRECTORY "${raiz}/games")
    file(RENAME "${raiz}/bin/teclarina" "${raiz}/games/teclarina")
    file(GLOB resto "${raiz}/bin/*")
    if(NOT resto)
        file(REMOVE_RECURSE "${raiz}/bin")
    endif()
endif()
