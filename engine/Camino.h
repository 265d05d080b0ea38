#pragma once
// "Mi camino": the course that brings in the keyboard a few keys at a time, in real words.
// A level opens keys; its words are the course's words typeable with the keys open so far
// (a capital takes the other hand's Mayús, an accented vowel the accent key, as the hint
// shows them). Keys are the on-screen item names ("letraF", "letraTilde", "letraShift2").
#include "engine/Distribucion.h"
#include "engine/Estadisticas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

// A step of the course that is not a character: both Mayús keys at once.
inline constexpr char32_t kPasoMayus = U'⇧';

// The order in which keys come, the same on both layouts (only the accent key's place
// differs). First the index fingers on the home row, then the other fingers' home keys,
// then the vowels and frequent consonants (letters of at least 0.5 % of the course's
// letters) in the order that makes the most new words typeable at each step, then the
// accent, ñ and Mayús, and last the rare letters, again by words gained. k and ñ are home
// keys but rare letters, so they wait. The table that justifies it: tabla_camino.
inline constexpr std::u32string_view kOrdenCamino = U"fjalsdeonmtrcipbuvgh´ñ⇧zqyxkw";

// What each level adds. Level 1 is the home row with e: fewer keys give fewer than 40 real
// words, and the course never makes up letter strings.
inline constexpr std::array<std::u32string_view, 14> kNivelesCamino = {
    U"fjalsde", U"on", U"mt", U"rc", U"ip", U"bu", U"vg",
    U"h",       U"´",  U"ñ",  U"⇧",  U"zq", U"yx", U"kw",
};
inline constexpr int kNumeroNiveles = static_cast<int>(kNivelesCamino.size());
inline constexpr int kPalabrasPartidaCamino = 24;

// Bit i stands for item i of the layout's key table (54 items).
using MascaraTeclas = std::uint64_t;
static_assert(kNumeroTeclas <= 64);

// The key items a step brings on layout d: a letter's key, the accent key, or both Mayús.
std::vector<std::string_view> TeclasPaso(char32_t paso, Distribucion d);
// The keys level `nivel` (1 to kNumeroNiveles) adds, in order; empty outside that range.
std::vector<std::string_view> TeclasNuevas(int nivel, Distribucion d);
// Every key open at `nivel`: its own and those of the levels before it.
MascaraTeclas MascaraNivel(int nivel, Distribucion d);
// The keys that typing the word takes on d, or none when some character has no key.
std::optional<MascaraTeclas> MascaraPalabra(std::u32string_view palabra, Distribucion d);
// The key's bit, or 0 for a name that no item of d has.
MascaraTeclas MascaraTecla(std::string_view nombre, Distribucion d);

struct PalabraCamino {
    std::u32string_view texto;
    MascaraTeclas teclas; // what typing it takes
};

// The level's words: all the course's words typeable with its keys, in list order. Empty
// outside 1 to kNumeroNiveles.
const std::vector<PalabraCamino>& PalabrasNivel(int nivel, Distribucion d);

// The level's new keys as the path labels them: "R U", "´", "Ñ", "Mayús".
std::string LeyendaNivel(int nivel);

// The final dialog of a won level, naming the keys the next level brings:
// "¡Nivel 4 superado! Nuevas teclas: R U". After the last level it says the path is done.
std::string TextoNivelSuperado(int nivel);

// A child's thresholds; a teacher may set both per child.
struct MetasNivel {
    int porcentajeAciertos = 90;
    int palabrasPorMinuto = 5;
};

// A whole game reached both thresholds.
bool NivelSuperado(const ResumenPartida& resumen, const MetasNivel& metas);

// The open level after a game on `nivelJugado`: one more when that was the open level and
// the game passed; 1 to kNumeroNiveles + 1, where kNumeroNiveles + 1 means all are won.
int NivelAbiertoTras(int nivelJugado, int nivelAbierto, const ResumenPartida& resumen,
                     const MetasNivel& metas);

} // namespace motor
