# Turns a word list (UTF-8, one word a line, # starts a comment line) into a C++ source with
# a constant array, so the program never reads the list at run time.
#   cmake -DENTRADA=list.txt -DSALIDA=out.cpp -DNOMBRE=kName [-DEXCLUIDAS=excluded.txt] -P ListaPalabras.cmake
# With EXCLUIDAS (same format; "stem*" stands for any ending) the build fails when the list
# holds an excluded word, compared in small letters.
foreach(variable ENTRADA SALIDA NOMBRE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ListaPalabras.cmake needs -D${variable}=...")
    endif()
endforeach()

function(leer_lista archivo resultado)
    file(STRINGS "${archivo}" lineas ENCODING UTF-8)
    set(palabras)
    foreach(linea IN LISTS lineas)
        string(STRIP "${linea}" linea)
        if(linea STREQUAL "" OR linea MATCHES "^#")
            continue()
        endif()
        list(APPEND palabras "${linea}")
    endforeach()
    set(${resultado} "${palabras}" PARENT_SCOPE)
endfunction()

leer_lista("${ENTRADA}" palabras)

if(DEFINED EXCLUIDAS)
    leer_lista("${EXCLUIDAS}" excluidas)
    set(alternativas)
    foreach(excluida IN LISTS excluidas)
        string(REGEX REPLACE "\\*$" ".*" excluida "${excluida}")
        list(APPEND alternativas "${excluida}")
    endforeach()
    list(JOIN alternativas "|" alternativas)
    foreach(palabra IN LISTS palabras)
        string(TOLOWER "${palabra}" minuscula)
        if(minuscula MATCHES "^(${alternativas})$")
            message(FATAL_ERROR "${ENTRADA}: \"${palabra}\" is on the list of excluded words")
        endif()
    endforeach()
endif()

get_filename_component(origen "${ENTRADA}" NAME)
set(texto "// Generated from ${origen} at build time; edit the list, not this file.\n")
string(APPEND texto "#include <span>\n#include <string_view>\n\nnamespace motor {\n\nnamespace {\n")
string(APPEND texto "constexpr std::u32string_view kLista[] = {\n")
foreach(palabra IN LISTS palabras)
    string(APPEND texto "    U\"${palabra}\",\n")
endforeach()
string(APPEND texto "};\n} // namespace\n\n")
string(APPEND texto "extern const std::span<const std::u32string_view> ${NOMBRE};\n")
string(APPEND texto "const std::span<const std::u32string_view> ${NOMBRE}{kLista};\n\n} // namespace motor\n")
# Written only when it changes, so an unchanged list rebuilds nothing.
file(CONFIGURE OUTPUT "${SALIDA}" CONTENT "${texto}" @ONLY)
