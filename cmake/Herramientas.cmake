# The build runs two programs of ours: rasterizar (the pictures) and generar_sonidos (the
# sounds). A cross-compiled build can't run its own, so it names the host's, built first in
# an ordinary build: -DTECLARINA_RASTERIZAR=... -DTECLARINA_GENERAR_SONIDOS=...
set(TECLARINA_RASTERIZAR "" CACHE FILEPATH "The host's rasterizar, for cross-compiled builds")
set(TECLARINA_GENERAR_SONIDOS "" CACHE FILEPATH
    "The host's generar_sonidos, for cross-compiled builds")

# Defines the executable target `nombre`: the program at ${variable} when that is set,
# otherwise one built here from `fuente`.
function(teclarina_herramienta nombre fuente variable)
    if(${variable})
        if(NOT EXISTS "${${variable}}")
            message(FATAL_ERROR "${variable} names ${${variable}}, which does not exist")
        endif()
        add_executable(${nombre} IMPORTED GLOBAL)
        set_target_properties(${nombre} PROPERTIES IMPORTED_LOCATION "${${variable}}")
    elseif(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "Cross-compiling: build ${nombre} for this machine first and name it "
                            "with -D${variable}=PATH (make windows does both)")
    else()
        add_executable(${nombre} ${fuente})
    endif()
endfunction()
