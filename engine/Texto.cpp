/*
 * Character helpers over UTF-32 code points: folding acute accents, splitting accented vowels into
 * base and mark, lower-casing A–Z only, telling capitals from small letters over Latin-1 and Latin
 * Extended-A, and encoding as UTF-8. Each function handles one code point at a time and keeps no
 * state; Utf8 is AnadirUtf8 over a whole text, and IgualesSinMayusculasAscii compares bytes
 * through MinusculaAscii.
 */
#include "engine/Texto.h"

namespace motor {

std::u32string QuitarTildes(std::u32string_view texto)
{
    std::u32string resultado(texto);
    // Characters are replaced one for one in the copy, so the result has the same length and
    // positions as texto.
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

LetraConAcento SepararAcento(char32_t c)
{
    switch (c) {
    case U'á': return {U'a', Acento::Agudo};
    case U'é': return {U'e', Acento::Agudo};
    case U'í': return {U'i', Acento::Agudo};
    case U'ó': return {U'o', Acento::Agudo};
    case U'ú': return {U'u', Acento::Agudo};
    case U'Á': return {U'A', Acento::Agudo};
    case U'É': return {U'E', Acento::Agudo};
    case U'Í': return {U'I', Acento::Agudo};
    case U'Ó': return {U'O', Acento::Agudo};
    case U'Ú': return {U'U', Acento::Agudo};
    // Unlike QuitarTildes, which keeps ü, this splits it into u and a diaeresis.
    case U'ü': return {U'u', Acento::Dieresis};
    case U'Ü': return {U'U', Acento::Dieresis};
    default: return {c, Acento::Ninguno};
    }
}

char32_t MinusculaAscii(char32_t c)
{
    return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

std::optional<bool> EsMayuscula(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return true;
    if (c >= U'a' && c <= U'z')
        return false;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // À … Þ but ×
        return true;
    if (c >= 0xE0 && c <= 0xFF && c != 0xF7) // à … ÿ but ÷ (ÿ's capital is U+0178)
        return false;
    // Latin Extended-A pairs capital and small letter side by side; the parity of the
    // capital changes twice, after ĸ and after ŉ, which have no capital.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0;
    // Here capitals sit on odd code points: Ł is U+0141, odd, so true; ł is U+0142, even, so
    // false.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1;
    // Ÿ lies between the two runs and its small letter ÿ is U+00FF, so it is taken on its own.
    if (c == 0x178) // Ÿ
        return true;
    // Digits, punctuation, ß (U+00DF) and anything past U+017E land here.
    return std::nullopt;
}

bool IgualesSinMayusculasAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast through unsigned char turns bytes from 0x80 up into 128–255 rather than
        // negative values; MinusculaAscii leaves those unchanged, so multi-byte characters must
        // match exactly.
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
    // Twice the character count is exact for two-byte letters such as á or ñ; longer characters
    // make the string grow.
    resultado.reserve(texto.size() * 2);
    for (char32_t c : texto)
        AnadirUtf8(resultado, c);
    return resultado;
}

} // namespace motor
