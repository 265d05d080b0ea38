#pragma once
// The physical keyboard, the same on every layout: each key item with its rectangle, its
// row and the finger that presses it. A key's tint, its hand and the Mayús key to hold
// with it follow from the finger.
#include "engine/ColorRGB.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace motor {

// The keyboard list's items in its order, row by row from the left, named after the
// captions of Spain's keyboard. The Enter key is two items, `IntroArriba` and `Intro`;
// `Espaciador` is no key at all (the window gives it width 0).
// clang-format off
enum class TeclaFisica : std::uint8_t {
    Barra, Uno, Dos, Tres, Cuatro, Cinco, Seis, Siete, Ocho, Nueve, Cero,
        InterrogacionAbrir, InterrogacionCerrar, Borrar,
    Tabulador, Q, W, E, R, T, Y, U, I, O, P, CorcheteAbrir, CorcheteCerrar, IntroArriba,
    BloqMayus, A, S, D, F, G, H, J, K, L, NN, Tilde, Intro, Espaciador,
    MayusIzq, Z, X, C, V, B, N, M, Coma, Punto, Raya, MayusDer,
};
// clang-format on
inline constexpr std::size_t kNumeroTeclas = 54;

enum class Fila : std::uint8_t { Numeros, Superior, Central, Inferior };

// From the left little finger to the right one. No thumbs: there is no space bar.
enum class Dedo : std::uint8_t {
    MeniqueIzq,
    AnularIzq,
    CorazonIzq,
    IndiceIzq,
    IndiceDer,
    CorazonDer,
    AnularDer,
    MeniqueDer,
};
inline constexpr std::size_t kNumeroDedos = 8;

enum class Mano : std::uint8_t { Izquierda, Derecha };

struct DatosTecla {
    TeclaFisica id;
    std::string_view nombre; // the item's name, e.g. "letraA"
    int x, y, ancho, alto;   // pixels inside the keyboard list
    Fila fila;
    Dedo dedo;
};

namespace detalle {
// Every key is 40 px high; the rows start at Y 2, 47, 92 and 137.
constexpr DatosTecla Datos(TeclaFisica id, std::string_view nombre, Fila fila, int x, int ancho,
                           Dedo dedo)
{
    return {id, nombre, x, 2 + 45 * static_cast<int>(fila), ancho, 40, fila, dedo};
}
} // namespace detalle

// Indexed by TeclaFisica. The spacer lies in the right little finger's zone, so that every
// item has a hand.
inline constexpr std::array<DatosTecla, kNumeroTeclas> kTeclasFisicas = [] {
    using enum TeclaFisica;
    using enum Fila;
    using enum Dedo;
    constexpr auto t = detalle::Datos;
    // clang-format off
    return std::array{
        t(Barra,               "letraBarra",               Numeros,    2,  40, MeniqueIzq),
        t(Uno,                 "letra1",                   Numeros,   47,  40, MeniqueIzq),
        t(Dos,                 "letra2",                   Numeros,   92,  40, AnularIzq),
        t(Tres,                "letra3",                   Numeros,  137,  40, CorazonIzq),
        t(Cuatro,              "letra4",                   Numeros,  182,  40, IndiceIzq),
        t(Cinco,               "letra5",                   Numeros,  227,  40, IndiceIzq),
        t(Seis,                "letra6",                   Numeros,  272,  40, IndiceDer),
        t(Siete,               "letra7",                   Numeros,  317,  40, IndiceDer),
        t(Ocho,                "letra8",                   Numeros,  362,  40, CorazonDer),
        t(Nueve,               "letra9",                   Numeros,  407,  40, AnularDer),
        t(Cero,                "letra0",                   Numeros,  452,  40, MeniqueDer),
        t(InterrogacionAbrir,  "letraInterrogacionAbrir",  Numeros,  497,  40, MeniqueDer),
        t(InterrogacionCerrar, "letraInterrogacionCerrar", Numeros,  542,  40, MeniqueDer),
        t(Borrar,              "letraBackSpace",           Numeros,  587,  90, MeniqueDer),

        t(Tabulador,           "letraTabulador",           Superior,   2,  60, MeniqueIzq),
        t(Q,                   "letraQ",                   Superior,  67,  40, MeniqueIzq),
        t(W,                   "letraW",                   Superior, 112,  40, AnularIzq),
        t(E,                   "letraE",                   Superior, 157,  40, CorazonIzq),
        t(R,                   "letraR",                   Superior, 202,  40, IndiceIzq),
        t(T,                   "letraT",                   Superior, 247,  40, IndiceIzq),
        t(Y,                   "letraY",                   Superior, 292,  40, IndiceDer),
        t(U,                   "letraU",                   Superior, 337,  40, IndiceDer),
        t(I,                   "letraI",                   Superior, 382,  40, CorazonDer),
        t(O,                   "letraO",                   Superior, 427,  40, AnularDer),
        t(P,                   "letraP",                   Superior, 472,  40, MeniqueDer),
        t(CorcheteAbrir,       "letraCorcheteAbrir",       Superior, 517,  40, MeniqueDer),
        t(CorcheteCerrar,      "letraCorcheteCerrar",      Superior, 562,  40, MeniqueDer),
        t(IntroArriba,         "letra",                    Superior, 607,  70, MeniqueDer),

        t(BloqMayus,           "letraBloqMayusculas",      Central,    2,  80, MeniqueIzq),
        t(A,                   "letraA",                   Central,   87,  40, MeniqueIzq),
        t(S,                   "letraS",                   Central,  132,  40, AnularIzq),
        t(D,                   "letraD",                   Central,  177,  40, CorazonIzq),
        t(F,                   "letraF",                   Central,  222,  40, IndiceIzq),
        t(G,                   "letraG",                   Central,  267,  40, IndiceIzq),
        t(H,                   "letraH",                   Central,  312,  40, IndiceDer),
        t(J,                   "letraJ",                   Central,  357,  40, IndiceDer),
        t(K,                   "letraK",                   Central,  402,  40, CorazonDer),
        t(L,                   "letraL",                   Central,  447,  40, AnularDer),
        t(NN,                  "letraNN",                  Central,  492,  40, MeniqueDer),
        t(Tilde,               "letraTilde",               Central,  537,  40, MeniqueDer),
        t(Intro,               "letraIntro",               Central,  582,  95, MeniqueDer),
        t(Espaciador,          "ButtonBarItem1",           Central,  682,  22, MeniqueDer),

        t(MayusIzq,            "letraShift1",              Inferior,   2,  95, MeniqueIzq),
        t(Z,                   "letraZ",                   Inferior, 102,  40, MeniqueIzq),
        t(X,                   "letraX",                   Inferior, 147,  40, AnularIzq),
        t(C,                   "letraC",                   Inferior, 192,  40, CorazonIzq),
        t(V,                   "letraV",                   Inferior, 237,  40, IndiceIzq),
        t(B,                   "letraB",                   Inferior, 282,  40, IndiceIzq),
        t(N,                   "letraN",                   Inferior, 327,  40, IndiceDer),
        t(M,                   "letraM",                   Inferior, 372,  40, IndiceDer),
        t(Coma,                "letraComa",                Inferior, 417,  40, CorazonDer),
        t(Punto,               "letraPunto",               Inferior, 462,  40, AnularDer),
        t(Raya,                "letraRaya",                Inferior, 507,  40, MeniqueDer),
        t(MayusDer,            "letraShift2",              Inferior, 552, 125, MeniqueDer),
    };
    // clang-format on
}();
static_assert([] {
    for (std::size_t i = 0; i < kNumeroTeclas; ++i) {
        if (kTeclasFisicas[i].id != static_cast<TeclaFisica>(i))
            return false;
    }
    return true;
}());

constexpr const DatosTecla& Fisica(TeclaFisica tecla)
{
    return kTeclasFisicas[static_cast<std::size_t>(tecla)];
}

constexpr Mano ManoDeDedo(Dedo dedo)
{
    return dedo <= Dedo::IndiceIzq ? Mano::Izquierda : Mano::Derecha;
}

// The fingers part the rows between 5 and 6, T and Y, G and H, B and N.
constexpr Mano ManoTecla(TeclaFisica tecla)
{
    return ManoDeDedo(Fisica(tecla).dedo);
}

// The key where a finger rests: A S D F and J K L Ñ.
constexpr TeclaFisica TeclaBase(Dedo dedo)
{
    using enum TeclaFisica;
    constexpr std::array<TeclaFisica, kNumeroDedos> kBases{A, S, D, F, J, K, L, NN};
    return kBases[static_cast<std::size_t>(dedo)];
}

// The Mayús key of the other hand, held while this key is pressed.
constexpr TeclaFisica MayusOpuesta(TeclaFisica tecla)
{
    return ManoTecla(tecla) == Mano::Izquierda ? TeclaFisica::MayusDer : TeclaFisica::MayusIzq;
}

inline constexpr ColorRGB colorAnular{124, 176, 220};
inline constexpr ColorRGB colorAnularBase{0, 96, 185};
inline constexpr ColorRGB colorCorazon{255, 255, 160};
inline constexpr ColorRGB colorCorazonBase{255, 255, 0};
inline constexpr ColorRGB colorIndiceIzq{255, 128, 128};
inline constexpr ColorRGB colorIndiceIzqBase{255, 0, 0};
inline constexpr ColorRGB colorIndiceDer{128, 255, 128};
inline constexpr ColorRGB colorIndiceDerBase{0, 254, 6};
inline constexpr ColorRGB colorMeniqueBase{255, 189, 0};

// A key's tint, from its finger: full on the key where the finger rests, lighter on the
// keys it reaches to. The little fingers tint their resting keys only; none: the key keeps
// the default fill.
constexpr std::optional<ColorRGB> TintaTecla(TeclaFisica tecla)
{
    const Dedo dedo = Fisica(tecla).dedo;
    const bool base = TeclaBase(dedo) == tecla;
    switch (dedo) {
    case Dedo::MeniqueIzq:
    case Dedo::MeniqueDer:
        if (base)
            return colorMeniqueBase;
        return std::nullopt;
    case Dedo::AnularIzq:
    case Dedo::AnularDer: return base ? colorAnularBase : colorAnular;
    case Dedo::CorazonIzq:
    case Dedo::CorazonDer: return base ? colorCorazonBase : colorCorazon;
    case Dedo::IndiceIzq: return base ? colorIndiceIzqBase : colorIndiceIzq;
    case Dedo::IndiceDer: return base ? colorIndiceDerBase : colorIndiceDer;
    }
    return std::nullopt;
}

} // namespace motor
