#include "engine/AjustesPractica.h"

#include "engine/BancoPalabras.h"
#include "engine/Texto.h"

#include <algorithm>

namespace motor {

std::vector<std::uint16_t> FiltrarBanco(const AjustesPractica& ajustes)
{
    return FiltrarPalabras(kBancoPalabras, ajustes);
}

std::vector<std::uint16_t> FiltrarPalabras(std::span<const std::u32string_view> palabras,
                                           const AjustesPractica& ajustes)
{
    // The filter is one ASCII character compared with the entry's first character;
    // a longer or non-ASCII filter can match nothing, exactly as a text comparison would.
    const bool hayLetra = !ajustes.letraFiltro.empty();
    const char32_t letra = hayLetra && ajustes.letraFiltro.size() == 1
                               ? MinusculaAscii(static_cast<unsigned char>(ajustes.letraFiltro[0]))
                               : U'\0';

    std::vector<std::uint16_t> seleccion;
    seleccion.reserve(hayLetra ? 128 : palabras.size());
    const std::size_t total = std::min<std::size_t>(palabras.size(), 65536);
    for (std::size_t i = 0; i < total; ++i) {
        const std::u32string_view entrada = palabras[i];
        if (entrada.empty())
            continue;
        if (hayLetra && (letra == U'\0' || MinusculaAscii(entrada.front()) != letra))
            continue;
        if (ajustes.maxLetras < 0 || entrada.size() > static_cast<std::size_t>(ajustes.maxLetras))
            continue;
        seleccion.push_back(static_cast<std::uint16_t>(i));
    }
    return seleccion;
}

} // namespace motor
