#include "Teclado.h"

#include "Texto.h"

#include <algorithm>

namespace motor {

const std::array<Tecla, kNumeroTeclas> kTeclado = {
    Tecla{"letraBarra", "\\", 2, 2, 40, 40, 14},
    Tecla{"letra1", "1", 47, 2, 40, 40, 14},
    Tecla{"letra2", "2", 92, 2, 40, 40, 14},
    Tecla{"letra3", "3", 137, 2, 40, 40, 14},
    Tecla{"letra4", "4", 182, 2, 40, 40, 14},
    Tecla{"letra5", "5", 227, 2, 40, 40, 14},
    Tecla{"letra6", "6", 272, 2, 40, 40, 14},
    Tecla{"letra7", "7", 317, 2, 40, 40, 14},
    Tecla{"letra8", "8", 362, 2, 40, 40, 14},
    Tecla{"letra9", "9", 407, 2, 40, 40, 14},
    Tecla{"letra0", "0", 452, 2, 40, 40, 14},
    Tecla{"letraInterrogacionAbrir", "¿", 497, 2, 40, 40, 14},
    Tecla{"letraInterrogacionCerrar", "?", 542, 2, 40, 40, 14},
    Tecla{"letraBackSpace", "Borrar", 587, 2, 90, 40, 12},
    Tecla{"letraTabulador", "Tab", 2, 47, 60, 40, 12},
    Tecla{"letraQ", "Q", 67, 47, 40, 40, 14},
    Tecla{"letraW", "W", 112, 47, 40, 40, 14},
    Tecla{"letraE", "E", 157, 47, 40, 40, 14},
    Tecla{"letraR", "R", 202, 47, 40, 40, 14},
    Tecla{"letraT", "T", 247, 47, 40, 40, 14},
    Tecla{"letraY", "Y", 292, 47, 40, 40, 14},
    Tecla{"letraU", "U", 337, 47, 40, 40, 14},
    Tecla{"letraI", "I", 382, 47, 40, 40, 14},
    Tecla{"letraO", "O", 427, 47, 40, 40, 14},
    Tecla{"letraP", "P", 472, 47, 40, 40, 14},
    Tecla{"letraCorcheteAbrir", "[", 517, 47, 40, 40, 14},
    Tecla{"letraCorcheteCerrar", "]", 562, 47, 40, 40, 14},
    Tecla{"letra", "", 607, 47, 70, 40, 14},
    Tecla{"letraBloqMayusculas", "Bloq.", 2, 92, 80, 40, 12},
    Tecla{"letraA", "A", 87, 92, 40, 40, 14},
    Tecla{"letraS", "S", 132, 92, 40, 40, 14},
    Tecla{"letraD", "D", 177, 92, 40, 40, 14},
    Tecla{"letraF", "F", 222, 92, 40, 40, 14},
    Tecla{"letraG", "G", 267, 92, 40, 40, 14},
    Tecla{"letraH", "H", 312, 92, 40, 40, 14},
    Tecla{"letraJ", "J", 357, 92, 40, 40, 14},
    Tecla{"letraK", "K", 402, 92, 40, 40, 14},
    Tecla{"letraL", "L", 447, 92, 40, 40, 14},
    Tecla{"letraNN", "Ñ", 492, 92, 40, 40, 14},
    Tecla{"letraTilde", "´", 537, 92, 40, 40, 14},
    Tecla{"letraIntro", "Intro", 582, 92, 95, 40, 12},
    Tecla{"ButtonBarItem1", "", 682, 92, 22, 40, 14},
    Tecla{"letraShift1", "Mayús.", 2, 137, 95, 40, 12},
    Tecla{"letraZ", "Z", 102, 137, 40, 40, 14},
    Tecla{"letraX", "X", 147, 137, 40, 40, 14},
    Tecla{"letraC", "C", 192, 137, 40, 40, 14},
    Tecla{"letraV", "V", 237, 137, 40, 40, 14},
    Tecla{"letraB", "B", 282, 137, 40, 40, 14},
    Tecla{"letraN", "N", 327, 137, 40, 40, 14},
    Tecla{"letraM", "M", 372, 137, 40, 40, 14},
    Tecla{"letraComa", ",", 417, 137, 40, 40, 14},
    Tecla{"letraPunto", ".", 462, 137, 40, 40, 14},
    Tecla{"letraRaya", "-", 507, 137, 40, 40, 14},
    Tecla{"letraShift2", "Mayús", 552, 137, 125, 40, 12},
};

namespace {

struct Tinta {
    std::string_view nombre;
    ColorRGB color;
};

constexpr std::array kTintas = {
    Tinta{"letra2", colorAnular},      Tinta{"letraW", colorAnular},
    Tinta{"letraX", colorAnular},      Tinta{"letra9", colorAnular},
    Tinta{"letraO", colorAnular},      Tinta{"letraPunto", colorAnular},
    Tinta{"letraS", colorAnularBase},  Tinta{"letraL", colorAnularBase},
    Tinta{"letra3", colorCorazon},     Tinta{"letraE", colorCorazon},
    Tinta{"letraC", colorCorazon},     Tinta{"letra8", colorCorazon},
    Tinta{"letraI", colorCorazon},     Tinta{"letraComa", colorCorazon},
    Tinta{"letraD", colorCorazonBase}, Tinta{"letraK", colorCorazonBase},
    Tinta{"letra4", colorIndiceIzq},   Tinta{"letra5", colorIndiceIzq},
    Tinta{"letraR", colorIndiceIzq},   Tinta{"letraT", colorIndiceIzq},
    Tinta{"letraG", colorIndiceIzq},   Tinta{"letraV", colorIndiceIzq},
    Tinta{"letraB", colorIndiceIzq},   Tinta{"letraF", colorIndiceIzqBase},
    Tinta{"letra6", colorIndiceDer},   Tinta{"letra7", colorIndiceDer},
    Tinta{"letraY", colorIndiceDer},   Tinta{"letraU", colorIndiceDer},
    Tinta{"letraH", colorIndiceDer},   Tinta{"letraN", colorIndiceDer},
    Tinta{"letraM", colorIndiceDer},   Tinta{"letraJ", colorIndiceDerBase},
    Tinta{"letraA", colorMeniqueBase}, Tinta{"letraNN", colorMeniqueBase},
};

} // namespace

std::optional<ColorRGB> TintaTecla(std::string_view nombre)
{
    for (const Tinta& tinta : kTintas) {
        if (tinta.nombre == nombre)
            return tinta.color;
    }
    return std::nullopt;
}

std::string NombreTecla(char32_t k)
{
    switch (k) {
    case U'.': return "letraPunto";
    case U',': return "letraComa";
    case U'-': return "letraRaya";
    case U'[': return "letraCorcheteAbrir";
    case U']': return "letraCorcheteCerrar";
    case U'¿': return "letraInterrogacionAbrir";
    case U'?': return "letraInterrogacionCerrar";
    case U'\\': return "letraBarra";
    case 8: return "letraBackSpace";
    case 13: return "letraIntro";
    // Keys that a Spanish keyboard has but a plain "letra" + character would miss:
    // Ñ has its own key, accented vowels are typed on the vowel's key after the accent key.
    case U'ñ':
    case U'Ñ': return "letraNN";
    case U'´': return "letraTilde";
    default: break;
    }
    std::string nombre = "letra";
    const LetraConAcento letra = SepararAcento(k);
    if (letra.acento != Acento::Ninguno)
        nombre += char(MinusculaAscii(letra.base) - U'a' + U'A');
    else
        AnadirUtf8(nombre, k);
    return nombre;
}

const Tecla* BuscarTecla(std::string_view nombre)
{
    for (const Tecla& tecla : kTeclado) {
        if (IgualesSinMayusculasAscii(tecla.nombre, nombre))
            return &tecla;
    }
    return nullptr;
}

std::optional<Mano> ManoTecla(std::string_view nombre)
{
    const Tecla* tecla = BuscarTecla(nombre);
    if (tecla == nullptr)
        return std::nullopt;
    // Each row's first six items, up to 5, T, G and B, are the left hand's.
    const auto inicioFila = std::find_if(kTeclado.begin(), kTeclado.end(),
                                         [&](const Tecla& t) { return t.y == tecla->y; });
    return tecla - &*inicioFila < 6 ? Mano::Izquierda : Mano::Derecha;
}

} // namespace motor
