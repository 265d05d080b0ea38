// From a typed character to its key on any layout, read off the layout's captions.
#include "engine/Teclado.h"

#include "engine/Texto.h"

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

// Every character that has a key lies below U+0100 on every layout, so a table of 256
// entries per layout answers on every typed key without building or comparing texts.
constexpr char32_t kCaracteresConTecla = 0x100;

struct Entrada {
    std::int8_t tecla = -1; // index in the layout's table, -1: no key
    bool mayus = false;
};
using Entradas = std::array<Entrada, kCaracteresConTecla>;

Entradas Construir(Distribucion d)
{
    Entradas entradas{};
    for (char32_t k = 0; k < kCaracteresConTecla; ++k) {
        std::string leyenda, propio;
        AnadirUtf8(leyenda, CaracterDeLeyenda(k));
        AnadirUtf8(propio, k);
        // The first key from the top left that shows it, with Shift or without.
        for (const Tecla& tecla : TablaTeclado(d)) {
            if (tecla.leyenda == leyenda || tecla.leyendaMayus == leyenda) {
                entradas[k] = {static_cast<std::int8_t>(tecla.id),
                               EsMayuscula(k) == true || tecla.leyendaMayus == propio};
                break;
            }
        }
    }
    // The control characters of the two named keys that type one.
    entradas[8] = {static_cast<std::int8_t>(TeclaFisica::Borrar), false};
    entradas[13] = {static_cast<std::int8_t>(TeclaFisica::Intro), false};
    return entradas;
}

const Entrada& Buscar(char32_t k, Distribucion d)
{
    static const std::array<Entradas, kDistribuciones.size()> porDistribucion = [] {
        std::array<Entradas, kDistribuciones.size()> tablas;
        for (Distribucion distribucion : kDistribuciones)
            tablas[static_cast<std::size_t>(distribucion)] = Construir(distribucion);
        return tablas;
    }();
    static constexpr Entrada kNinguna;
    const auto distribucion = static_cast<std::size_t>(d);
    if (k >= kCaracteresConTecla || distribucion >= porDistribucion.size())
        return kNinguna;
    return porDistribucion[distribucion][k];
}

} // namespace

std::optional<Pulsacion> PulsacionDe(char32_t k, Distribucion d)
{
    const Entrada& entrada = Buscar(k, d);
    if (entrada.tecla < 0)
        return std::nullopt;
    return Pulsacion{static_cast<TeclaFisica>(entrada.tecla), entrada.mayus};
}

int IndiceTecla(char32_t k, Distribucion d)
{
    return Buscar(k, d).tecla;
}

const Tecla* TeclaDeCaracter(char32_t k, Distribucion d)
{
    const int i = IndiceTecla(k, d);
    return i < 0 ? nullptr : &TablaTeclado(d)[static_cast<std::size_t>(i)];
}

} // namespace motor
