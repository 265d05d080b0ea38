# What teclarina.exe needs beside it on Windows when it is cross-compiled here: windeployqt is
# a Windows program, so the few Qt libraries and plugins the game loads, and mingw-w64's
# runtime, are named here and installed next to the program.
function(teclarina_desplegar_windows)
    set(modulos Core Gui Widgets Network Sql Multimedia)
    foreach(modulo IN LISTS modulos)
        find_package(Qt6 REQUIRED COMPONENTS ${modulo})
        install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${modulo} RUNTIME DESTINATION .)
    endforeach()
    # The plugins, each in the folder Qt looks for it in beside the program.
    set(complementos platforms/qwindows styles/qwindowsvistastyle sqldrivers/qsqlite)
    get_target_property(core Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(prefijo "${core}/../.." ABSOLUTE)
    foreach(complemento IN LISTS complementos)
        get_filename_component(carpeta "${complemento}" DIRECTORY)
        set(dll "${prefijo}/plugins/${complemento}.dll")
        if(NOT EXISTS "${dll}")
            message(FATAL_ERROR "Qt for Windows has no ${complemento}.dll under ${prefijo}/plugins")
        endif()
        install(FILES "${dll}" DESTINATION "${carpeta}")
    endforeach()
    # The C++ runtime the program and Qt are linked against.
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                        OUTPUT_VARIABLE ruta OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${ruta}" OR NOT EXISTS "${ruta}")
            message(FATAL_ERROR "mingw-w64's ${dll} was not found (${ruta})")
        endif()
        install(FILES "${ruta}" DESTINATION .)
    endforeach()
endfunction()
