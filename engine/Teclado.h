#pragma once
// The on-screen keyboard: the key tables the window draws (Spain's and the Latin-American
// one), the finger colours, and the mapping from a typed character to its key.
#include "ColorRGB.h"
#include "Distribucion.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace motor {

struct Tecla {
    std::string_view nombre;  // item name, e.g. "letraA"
    std::string_view leyenda; // caption (UTF-8), empty for the Enter key's upper part
    int x, y, ancho, alto;    // pixels inside the keyboard list
    int puntosLeyenda;        // bold caption size in points: 14, or 12 for named keys
    // The Shift character printed at the top of the keycap (UTF-8); empty where Shift
    // shows nothing of its own, on letters, named keys and all of Spain's table.
    std::string_view leyendaMayus{};
};

inline constexpr std::size_t kNumeroTeclas = 54;
inline constexpr std::string_view kFuenteLeyenda = "Tahoma";
inline constexpr std::string_view kEspaciador = "ButtonBarItem1"; // width 0, never drawn

// Items in list order, the spacer included (with its original width; the window sets it to 0).
extern const std::array<Tecla, kNumeroTeclas> kTeclado;
// The Latin-American keyboard: the same items, names, positions and sizes in the same order;
// only the captions differ, as each physical key types on that layout.
extern const std::array<Tecla, kNumeroTeclas> kTecladoLatinoamerica;

// The key table of a layout: kTeclado for Spain.
const std::array<Tecla, kNumeroTeclas>& TablaTeclado(Distribucion d);

inline constexpr ColorRGB kColorTeclaDefecto{255, 226, 130};
inline constexpr ColorRGB kColorBordeTecla{51, 51, 53};
inline constexpr ColorRGB kColorAcierto{0, 255, 0}; // lime
inline constexpr ColorRGB kColorFallo{255, 0, 0};

inline constexpr ColorRGB colorAnular{124, 176, 220};
inline constexpr ColorRGB colorAnularBase{0, 96, 185};
inline constexpr ColorRGB colorCorazon{255, 255, 160};
inline constexpr ColorRGB colorCorazonBase{255, 255, 0};
inline constexpr ColorRGB colorIndiceIzq{255, 128, 128};
inline constexpr ColorRGB colorIndiceIzqBase{255, 0, 0};
inline constexpr ColorRGB colorIndiceDer{128, 255, 128};
inline constexpr ColorRGB colorIndiceDerBase{0, 254, 6};
inline constexpr ColorRGB colorMeniqueBase{255, 189, 0};

// The finger colour of a key item, or none for a key that keeps the default fill.
std::optional<ColorRGB> TintaTecla(std::string_view nombre);

// The key item name for a typed character ("letra" + the character for most).
std::string NombreTecla(char32_t k);
// The same on a layout: Spain's is the one above; on the Latin-American layout it is the
// physical key that types k with or without Shift (ñ/Ñ: the Ñ key, an accented vowel or ü:
// its plain vowel's key), or a name that no key has.
std::string NombreTecla(char32_t k, Distribucion d);

// The table entry whose name equals `nombre` ignoring the case of A–Z, or nullptr.
const Tecla* BuscarTecla(std::string_view nombre);
const Tecla* BuscarTecla(std::string_view nombre, Distribucion d);

// BuscarTecla(NombreTecla(k, d), d) without building a name: the key that flashes for k.
// IndiceTecla gives its index in the table, or -1 when no key flashes.
int IndiceTecla(char32_t k, Distribucion d);
const Tecla* TeclaDeCaracter(char32_t k, Distribucion d);

enum class Mano { Izquierda, Derecha };

// The hand that presses a key item (names as in BuscarTecla), or none for an unknown name.
// The split is the usual one, between 5/6, T/Y, G/H and B/N.
std::optional<Mano> ManoTecla(std::string_view nombre);

} // namespace motor
