#pragma once
// The three practice settings that turn the word bank into a selection.
#include <string>
#include <vector>

namespace motor {

struct AjustesPractica {
    std::string letraFiltro; // empty: any initial letter; else one capital "A"–"Z"
    int maxLetras = 16;      // entries longer than this many characters are left out
    bool sinTildes = false;  // fold accented vowels in the selected copies
};

// The selection under the given settings: copies of the bank's entries in stored order,
// duplicates kept. The letter test is made on the unfolded entry.
std::vector<std::u32string> FiltrarBanco(const AjustesPractica& ajustes);

} // namespace motor
