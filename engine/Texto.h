#pragma once
// Character-level text helpers. Engine texts are UTF-32 so that lengths, positions and
// comparisons count characters, never bytes; the window receives UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace motor {

// Folds á é í ó ú (and capitals) to plain vowels; ñ, Ñ and ü stay.
std::u32string QuitarTildes(std::u32string_view texto);

// A vowel with its accent taken apart: "á" is "a" with an acute accent, "Ü" is "U" with a
// diaeresis. Every other character is itself with none.
enum class Acento { Ninguno, Agudo, Dieresis };
struct LetraConAcento {
    char32_t base;
    Acento acento;
};
LetraConAcento SepararAcento(char32_t c);

// Maps A–Z to a–z and leaves every other character (Á, Ñ …) unchanged.
char32_t MinusculaAscii(char32_t c);

// True for a capital letter, false for a small one, none for a character without two
// cases. Covers Latin-1 and Latin Extended-A (a–z, ñ, accented vowels, ü, ç, ł …); ß, ĸ,
// ŉ and ſ have no capital of their own there and count as without case.
std::optional<bool> EsMayuscula(char32_t c);

// True when both texts are equal once A–Z are lower-cased.
bool IgualesSinMayusculasAscii(std::string_view a, std::string_view b);

// Appends c as UTF-8. Code points that UTF-8 cannot carry (lone surrogates, values past
// U+10FFFF) become U+FFFD, so any typed value yields valid text.
void AnadirUtf8(std::string& destino, char32_t c);
std::string Utf8(std::u32string_view texto);

} // namespace motor
