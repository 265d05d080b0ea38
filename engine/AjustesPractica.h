#pragma once
// The three practice settings that turn the word bank into a selection.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

// The longest length the settings offer: with it every bank entry qualifies.
inline constexpr int kMaximoLetras = 16;

struct AjustesPractica {
    std::string letraFiltro;       // empty: any initial letter; else one capital "A"–"Z"
    int maxLetras = kMaximoLetras; // entries longer than this many characters are left out
    bool sinTildes = false;        // fold accented vowels in the selected copies
};

// The selection under the given settings, as positions in the word bank in stored order
// (duplicates kept). Keeping positions instead of copies makes a rebuild allocation-free;
// folding is applied when a word is taken. The letter test is made on the unfolded entry.
std::vector<std::uint16_t> FiltrarBanco(const AjustesPractica& ajustes);
// The same rule on any list of at most 65,536 words (a list of one's own).
std::vector<std::uint16_t> FiltrarPalabras(std::span<const std::u32string_view> palabras,
                                           const AjustesPractica& ajustes);

} // namespace motor
