#pragma once
// Choosing the words of a course game. About half of them practise the child's weakest
// open key, the focus; the rest are drawn at random from the level.
//
// The focus is the open key of lowest confidence among the weak ones (ties: the key that
// came first), but never the previous game's focus, so it rotates. Focus words all differ:
// a key with too few words (k, w) gives each of them once and hands the rest of the focus
// half on to the next weakest key, and so on; what no weak key fills is drawn at random.
// A game never shows a word twice when the level has enough words (every level has 40).
#include "engine/Camino.h"
#include "engine/ConfianzaTeclas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

inline constexpr int kPalabrasFoco = kPalabrasPartidaCamino / 2;

struct PartidaCamino {
    std::vector<std::u32string> palabras; // kPalabrasPartidaCamino, in the order to show
    std::string foco;                     // the key most words practise; empty: none weak
};

// `teclas`: the child's records (missing keys count as never typed); `objetivoMs`: the
// keystroke time of the child's target (TiempoObjetivoMs); `semilla` makes the draw.
PartidaCamino ElegirPartidaCamino(int nivel, Distribucion d,
                                  const std::vector<EstadisticaTecla>& teclas,
                                  std::string_view focoAnterior, double objetivoMs,
                                  std::uint64_t semilla);

// "Practicar estas teclas": a game on `nivel` whose every word has at least one of the
// given keys, each word once before any comes again; the level's words at random when
// none of its words has them.
std::vector<std::u32string> ElegirPalabrasParaTeclas(int nivel, Distribucion d,
                                                     const std::vector<std::string_view>& teclas,
                                                     std::uint64_t semilla);

} // namespace motor
