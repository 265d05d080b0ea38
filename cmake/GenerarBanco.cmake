# Turns data/palabras.txt (UTF-8, one word a line, in stored order) into the engine's
# constant array, after checking that the list is still the one the game was designed with.
#   cmake -DENTRADA=palabras.txt -DSALIDA=BancoPalabras.cpp -P GenerarBanco.cmake
cmake_minimum_required(VERSION 3.25)

# What the game's selection sizes, tests and design rest on.
set(entradas_esperadas 1495)
set(histograma_esperado "2:5;3:32;4:110;5:230;6:234;7:264;8:230;9:153;10:106;11:63;12:36;13:17;14:11;15:4")
set(mayusculas_esperadas "Jamaica;Japón;Irak;Tokio;Paraguay;Tungurahua;Usted;Vaticano;México")
set(duplicados_esperados "aunque;buzón;flojo;oro")

file(STRINGS "${ENTRADA}" palabras ENCODING UTF-8)
list(LENGTH palabras total)
if(NOT total EQUAL entradas_esperadas)
    message(FATAL_ERROR "${ENTRADA}: ${total} words, expected ${entradas_esperadas}")
endif()

set(cuerpo "")
set(mayusculas "")
foreach(palabra IN LISTS palabras)
    if(NOT palabra MATCHES "^[^ \t\r,;\"\\\\]+$")
        message(FATAL_ERROR "${ENTRADA}: entry \"${palabra}\" is empty or holds a blank, a quote or a separator")
    endif()
    # Characters, not bytes: every byte but UTF-8's continuation bytes (0x80-0xBF) starts one.
    string(HEX "${palabra}" hex)
    string(REGEX MATCHALL ".." bytes "${hex}")
    list(LENGTH bytes nbytes)
    list(FILTER bytes INCLUDE REGEX "^[89ab]")
    list(LENGTH bytes continuacion)
    math(EXPR letras "${nbytes} - ${continuacion}")
    if(NOT DEFINED cuenta_${letras})
        set(cuenta_${letras} 0)
    endif()
    math(EXPR cuenta_${letras} "${cuenta_${letras}} + 1")
    # A capital: A-Z, or Latin-1's capitals (UTF-8 C3 80-9E).
    if(palabra MATCHES "^[A-Z]" OR hex MATCHES "^c3[89]")
        list(APPEND mayusculas "${palabra}")
    endif()
    string(APPEND cuerpo "    U\"${palabra}\",\n")
endforeach()

set(histograma "")
foreach(letras RANGE 1 40)
    if(DEFINED cuenta_${letras})
        list(APPEND histograma "${letras}:${cuenta_${letras}}")
    endif()
endforeach()
if(NOT histograma STREQUAL histograma_esperado)
    message(FATAL_ERROR "${ENTRADA}: lengths ${histograma}, expected ${histograma_esperado}")
endif()
if(NOT mayusculas STREQUAL mayusculas_esperadas)
    message(FATAL_ERROR "${ENTRADA}: capitals ${mayusculas}, expected ${mayusculas_esperadas}")
endif()

set(ordenadas ${palabras})
list(SORT ordenadas)
set(anterior "")
set(duplicados "")
foreach(palabra IN LISTS ordenadas)
    if(palabra STREQUAL anterior)
        list(APPEND duplicados "${palabra}")
    endif()
    set(anterior "${palabra}")
endforeach()
if(NOT duplicados STREQUAL duplicados_esperados)
    message(FATAL_ERROR "${ENTRADA}: repeated words ${duplicados}, expected each of ${duplicados_esperados} twice")
endif()

set(texto "// Generated from data/palabras.txt by cmake/GenerarBanco.cmake: edit the list, not this.
#include \"engine/BancoPalabras.h\"

namespace motor {

const std::array<std::u32string_view, kTamanoBanco> kBancoPalabras = {
${cuerpo}};

} // namespace motor
")
# Rewritten only when it changes, so that a touched list that says the same rebuilds nothing.
file(CONFIGURE OUTPUT "${SALIDA}" CONTENT "${texto}" @ONLY)
