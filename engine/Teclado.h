#pragma once
// The on-screen keyboard as each layout shows it: the physical keys (TecladoFisico.h) with
// Spain's or the Latin-American captions, and the mapping from a typed character to its key.
#include "engine/ColorRGB.h"
#include "engine/Distribucion.h"
#include "engine/TecladoFisico.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace motor {

// A physical key with the captions of one layout.
struct Tecla : DatosTecla {
    std::string_view leyenda; // caption (UTF-8); empty on the Enter key's upper part, the spacer
    int puntosLeyenda;        // bold caption size in points: 14, or 12 for named keys
    // The Shift character printed at the top of the keycap (UTF-8); empty where Shift
    // shows nothing of its own, on letters, named keys and all of Spain's table.
    std::string_view leyendaMayus;
};

inline constexpr std::string_view kFuenteLeyenda = "Tahoma";
inline constexpr std::string_view kEspaciador = Fisica(TeclaFisica::Espaciador).nombre;

// Each layout's table: every item in list order, the spacer included (with its original
// width; the window sets it to 0). kTeclado is Spain's.
extern const std::array<Tecla, kNumeroTeclas> kTeclado;
extern const std::array<Tecla, kNumeroTeclas> kTecladoLatinoamerica;
const std::array<Tecla, kNumeroTeclas>& TablaTeclado(Distribucion d);

inline constexpr ColorRGB kColorTeclaDefecto{255, 226, 130};
inline constexpr ColorRGB kColorBordeTecla{51, 51, 53};
inline constexpr ColorRGB kColorAcierto{0, 255, 0}; // lime
inline constexpr ColorRGB kColorFallo{255, 0, 0};

// The finger colour of the key item named exactly `nombre`, or none for an untinted key.
std::optional<ColorRGB> TintaTecla(std::string_view nombre);

// The key item name for a typed character ("letra" + the character for most).
std::string NombreTecla(char32_t k);
// The same on a layout: Spain's is the one above; on the others it is the name of
// TeclaDeCaracter(k, d), or a name that no key has.
std::string NombreTecla(char32_t k, Distribucion d);

// The table entry whose name equals `nombre` ignoring the case of A–Z, or nullptr.
const Tecla* BuscarTecla(std::string_view nombre);
const Tecla* BuscarTecla(std::string_view nombre, Distribucion d);

// How k is typed on layout d: the key whose caption shows it, with or without Shift
// (capitals and the characters printed at the top of a keycap take Shift). A small letter
// is typed on its capital's key, an accented vowel or ü on its plain vowel's key; Backspace
// and Enter on their keys. None when no key types k.
struct Pulsacion {
    TeclaFisica tecla;
    bool mayus;
};
std::optional<Pulsacion> PulsacionDe(char32_t k, Distribucion d);

// The key that flashes for k: BuscarTecla(NombreTecla(k, d), d) without building a name.
// IndiceTecla gives its index in the table, or -1 when no key flashes.
int IndiceTecla(char32_t k, Distribucion d);
const Tecla* TeclaDeCaracter(char32_t k, Distribucion d);

// The hand that presses a key item (names as in BuscarTecla), or none for an unknown name.
std::optional<Mano> ManoTecla(std::string_view nombre);

} // namespace motor
