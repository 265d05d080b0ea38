#pragma once
// The three practice settings that turn the word bank into a selection.
#include <cstdint>
#include <string>
#include <vector>

namespace motor {

struct AjustesPractica {
    std::string letraFiltro; // empty: any initial letter; else one capital "A"–"Z"
    int maxLetras = 16;      // entries longer than this many characters are left out
    bool sinTildes = false;  // fold accented vowels in the selected copies
};

// The selection under the given settings, as positions in the word bank in stored order
// (duplicates kept). Keeping positions instead of copies makes a rebuild allocation-free;
// folding is applied when a word is taken. The letter test is made on the unfolded entry.
std::vector<std::uint16_t> FiltrarBanco(const AjustesPractica& ajustes);

} // namespace motor
