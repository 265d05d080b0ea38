#pragma once
// How a layout is written: what its character keys type, row by row. Only the files that
// define a layout's table include this; the table is built while compiling.
#include "engine/Teclado.h"

#include <array>
#include <string_view>

namespace motor {

// One row of a layout: its character keys from the left, as their keycaps show them
// (letters as capitals: a letter key types its small letter without Shift and its capital
// with it), and what they type with Shift, a space where Shift types nothing of its own.
// A layout without Shift characters shows one character on each keycap.
struct FilaLeyendas {
    std::string_view sinMayus;
    std::string_view conMayus = {};
};

namespace detalle {

// Keys named by a word keep their caption on every layout; the Enter key's upper part and
// the spacer show none. Every other key types a character.
struct LeyendaFija {
    TeclaFisica tecla;
    std::string_view texto;
};
inline constexpr std::array kLeyendasFijas{
    LeyendaFija{TeclaFisica::Borrar, "Borrar"},   LeyendaFija{TeclaFisica::Tabulador, "Tab"},
    LeyendaFija{TeclaFisica::IntroArriba, ""},    LeyendaFija{TeclaFisica::BloqMayus, "Bloq."},
    LeyendaFija{TeclaFisica::Intro, "Intro"},     LeyendaFija{TeclaFisica::Espaciador, ""},
    LeyendaFija{TeclaFisica::MayusIzq, "Mayús."}, LeyendaFija{TeclaFisica::MayusDer, "Mayús"},
};

// The first character of a UTF-8 text, taken off it.
consteval std::string_view TomarCaracter(std::string_view& texto)
{
    if (texto.empty())
        throw "a row of the layout has fewer characters than keys";
    const auto inicial = static_cast<unsigned char>(texto.front());
    const std::size_t largo = inicial < 0x80 ? 1 : inicial < 0xE0 ? 2 : inicial < 0xF0 ? 3 : 4;
    const std::string_view caracter = texto.substr(0, largo);
    texto.remove_prefix(caracter.size());
    return caracter;
}

} // namespace detalle

// The table of a layout: every physical key with its captions.
consteval std::array<Tecla, kNumeroTeclas> ComponerTeclado(const FilaLeyendas (&filas)[4])
{
    std::array<FilaLeyendas, 4> resto{filas[0], filas[1], filas[2], filas[3]};
    std::array<Tecla, kNumeroTeclas> tabla{};
    for (std::size_t i = 0; i < kNumeroTeclas; ++i) {
        Tecla& tecla = tabla[i];
        static_cast<DatosTecla&>(tecla) = kTeclasFisicas[i];
        tecla.puntosLeyenda = 14;
        bool fija = false;
        for (const detalle::LeyendaFija& leyenda : detalle::kLeyendasFijas) {
            if (leyenda.tecla == tecla.id) {
                fija = true;
                tecla.leyenda = leyenda.texto;
                if (!leyenda.texto.empty())
                    tecla.puntosLeyenda = 12;
            }
        }
        if (fija)
            continue;
        FilaLeyendas& fila = resto[static_cast<std::size_t>(tecla.fila)];
        tecla.leyenda = detalle::TomarCaracter(fila.sinMayus);
        const bool conMayus = !filas[static_cast<std::size_t>(tecla.fila)].conMayus.empty();
        if (conMayus) {
            const std::string_view mayus = detalle::TomarCaracter(fila.conMayus);
            tecla.leyendaMayus = mayus == " " ? std::string_view() : mayus;
        }
    }
    for (const FilaLeyendas& fila : resto) {
        if (!fila.sinMayus.empty() || !fila.conMayus.empty())
            throw "a row of the layout has more characters than keys";
    }
    return tabla;
}

} // namespace motor
