#include "AjustesPractica.h"

#include "BancoPalabras.h"
#include "Texto.h"

namespace motor {

std::vector<std::u32string> FiltrarBanco(const AjustesPractica& ajustes)
{
    // The filter is one ASCII character compared with the entry's first character;
    // a longer or non-ASCII filter can match nothing, exactly as a text comparison would.
    const bool hayLetra = !ajustes.letraFiltro.empty();
    const char32_t letra = hayLetra && ajustes.letraFiltro.size() == 1
                               ? MinusculaAscii(static_cast<unsigned char>(ajustes.letraFiltro[0]))
                               : U'\0';

    std::vector<std::u32string> seleccion;
    seleccion.reserve(hayLetra ? 128 : kTamanoBanco);
    for (std::u32string_view entrada : kBancoPalabras) {
        if (hayLetra && (letra == U'\0' || MinusculaAscii(entrada.front()) != letra))
            continue;
        if (ajustes.maxLetras < 0 || entrada.size() > static_cast<std::size_t>(ajustes.maxLetras))
            continue;
        seleccion.push_back(ajustes.sinTildes ? QuitarTildes(entrada) : std::u32string(entrada));
    }
    return seleccion;
}

} // namespace motor
