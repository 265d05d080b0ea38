#include "engine/Teclado.h"

#include "engine/Texto.h"

namespace motor {

namespace {

// In the order of kDistribuciones.
constexpr std::array kTablas{&kTeclado, &kTecladoLatinoamerica};
static_assert(kTablas.size() == kDistribuciones.size());

} // namespace

const std::array<Tecla, kNumeroTeclas>& TablaTeclado(Distribucion d)
{
    const auto i = static_cast<std::size_t>(d);
    return i < kTablas.size() ? *kTablas[i] : kTeclado;
}

std::optional<ColorRGB> TintaTecla(std::string_view nombre)
{
    for (const DatosTecla& tecla : kTeclasFisicas) {
        if (tecla.nombre == nombre)
            return TintaTecla(tecla.id);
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

std::string NombreTecla(char32_t k, Distribucion d)
{
    if (d == Distribucion::Espana)
        return NombreTecla(k);
    if (const Tecla* tecla = TeclaDeCaracter(k, d))
        return std::string(tecla->nombre);
    // As on Spain's keyboard: a name that no item has.
    std::string nombre = "letra";
    AnadirUtf8(nombre, k);
    return nombre;
}

const Tecla* BuscarTecla(std::string_view nombre)
{
    return BuscarTecla(nombre, Distribucion::Espana);
}

const Tecla* BuscarTecla(std::string_view nombre, Distribucion d)
{
    for (const Tecla& tecla : TablaTeclado(d)) {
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
    return ManoTecla(tecla->id);
}

} // namespace motor
