// From a typed character to its key on either layout.
#include "Teclado.h"

#include "Texto.h"

#include <cstdint>

namespace motor {

namespace {

// The character a key's caption shows for k: captions show capitals, and an accented
// vowel is typed on its plain vowel's key.
char32_t CaracterDeLeyenda(char32_t k)
{
    k = SepararAcento(k).base;
    if (k >= U'a' && k <= U'z')
        return k - U'a' + U'A';
    return k == U'ñ' ? U'Ñ' : k;
}

std::string NombreTeclaLatinoamerica(char32_t k)
{
    switch (k) {
    case 8: return "letraBackSpace";
    case 13: return "letraIntro";
    default: break;
    }
    std::string caracter;
    AnadirUtf8(caracter, CaracterDeLeyenda(k));
    for (const Tecla& tecla : kTecladoLatinoamerica) {
        if (tecla.leyenda == caracter || tecla.leyendaMayus == caracter)
            return std::string(tecla.nombre);
    }
    // As on Spain's keyboard: a name that no item has.
    std::string nombre = "letra";
    AnadirUtf8(nombre, k);
    return nombre;
}

// Every character that has a key lies below U+0100 on both layouts (Spain's names past it
// are "letra" + non-ASCII bytes, and no Latin-American caption lies past it), so a table of
// 256 entries per layout answers IndiceTecla without building names on every key.
constexpr char32_t kCaracteresConTecla = 0x100;

struct IndicesPorCaracter {
    std::array<std::int8_t, kCaracteresConTecla> espana{};
    std::array<std::int8_t, kCaracteresConTecla> latinoamerica{};
};

std::array<std::int8_t, kCaracteresConTecla> Indices(Distribucion d)
{
    std::array<std::int8_t, kCaracteresConTecla> indices{};
    const Tecla* primera = TablaTeclado(d).data();
    for (char32_t k = 0; k < kCaracteresConTecla; ++k) {
        const Tecla* tecla = BuscarTecla(NombreTecla(k, d), d);
        indices[k] = static_cast<std::int8_t>(tecla ? tecla - primera : -1);
    }
    return indices;
}

const IndicesPorCaracter& Indices()
{
    static const IndicesPorCaracter indices{Indices(Distribucion::Espana),
                                            Indices(Distribucion::Latinoamerica)};
    return indices;
}

} // namespace

const std::array<Tecla, kNumeroTeclas>& TablaTeclado(Distribucion d)
{
    return d == Distribucion::Latinoamerica ? kTecladoLatinoamerica : kTeclado;
}

std::string NombreTecla(char32_t k, Distribucion d)
{
    return d == Distribucion::Latinoamerica ? NombreTeclaLatinoamerica(k) : NombreTecla(k);
}

const Tecla* BuscarTecla(std::string_view nombre, Distribucion d)
{
    for (const Tecla& tecla : TablaTeclado(d)) {
        if (IgualesSinMayusculasAscii(tecla.nombre, nombre))
            return &tecla;
    }
    return nullptr;
}

int IndiceTecla(char32_t k, Distribucion d)
{
    if (k >= kCaracteresConTecla)
        return -1;
    const IndicesPorCaracter& indices = Indices();
    return d == Distribucion::Latinoamerica ? indices.latinoamerica[k] : indices.espana[k];
}

const Tecla* TeclaDeCaracter(char32_t k, Distribucion d)
{
    const int i = IndiceTecla(k, d);
    return i < 0 ? nullptr : &TablaTeclado(d)[static_cast<std::size_t>(i)];
}

} // namespace motor
