# Writes the program's Windows resource script: the icon `icono` (an .ico file) and the
# version information of `version` ("1.0" or "1.2.3").
function(teclarina_recursos_windows salida icono version)
    string(REPLACE "." ";" partes "${version}")
    list(APPEND partes 0 0 0)
    list(GET partes 0 TECLARINA_RC_MAYOR)
    list(GET partes 1 TECLARINA_RC_MENOR)
    list(GET partes 2 TECLARINA_RC_PARCHE)
    set(TECLARINA_RC_ICONO "${icono}")
    set(TECLARINA_RC_VERSION "${version}")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../app/teclarina.rc.in" "${salida}" @ONLY)
endfunction()
