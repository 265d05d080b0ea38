#include "Texto.h"

namespace motor {

std::u32string QuitarTildes(std::u32string_view texto)
{
    std::u32string resultado(texto);
    for (char32_t& c : resultado) {
        switch (c) {
        case U'á': c = U'a'; break;
        case U'é': c = U'e'; break;
        case U'í': c = U'i'; break;
        case U'ó': c = U'o'; break;
        case U'ú': c = U'u'; break;
        case U'Á': c = U'A'; break;
        case U'É': c = U'E'; break;
        case U'Í': c = U'I'; break;
        case U'Ó': c = U'O'; break;
        case U'Ú': c = U'U'; break;
        default: break;
        }
    }
    return resultado;
}

char32_t MinusculaAscii(char32_t c)
{
    return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

bool IgualesSinMayusculasAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (MinusculaAscii(static_cast<unsigned char>(a[i])) !=
            MinusculaAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

void AnadirUtf8(std::string& destino, char32_t c)
{
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8(std::u32string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size() * 2);
    for (char32_t c : texto)
        AnadirUtf8(resultado, c);
    return resultado;
}

} // namespace motor
