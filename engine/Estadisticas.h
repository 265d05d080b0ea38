#pragma once
// How a game goes: right and wrong keys, the keys missed most and the typing time of the
// finished words. Kept in memory only, for the progress line and the final summary.
#include "TecladoFisico.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace motor {

// Gives the current time; only differences between two readings matter.
using Reloj = std::function<std::chrono::milliseconds()>;

// The default clock: a steady one, so that changing the system time changes nothing.
std::chrono::milliseconds RelojEstable();

struct ResumenPartida {
    int palabras = 0;                             // finished words
    std::chrono::milliseconds tiempo{};           // sum of their times, first key to last key
    int palabrasPorMinuto = 0;                    // rounded to nearest; 0 when no time went by
    std::optional<int> porcentajeAciertos;        // rounded down; none when no key was counted
    std::vector<std::string_view> teclasFalladas; // up to three key names, missed most first
};

class Estadisticas {
public:
    explicit Estadisticas(Reloj reloj);

    // Forgets everything: a new game.
    void Reiniciar();
    // A key typed while a character was expected: right, or wrong with the index (in the
    // key table) of the key that would have been right, -1 when it has none.
    void Acierto();
    void Fallo(int indiceTeclaEsperada);
    // The word's last key was typed: its time, from its first key, is added.
    void PalabraTerminada();

    int palabrasTerminadas() const { return palabras_; }
    std::optional<int> porcentajeAciertos() const;
    ResumenPartida Resumen() const;

private:
    void EmpezarPalabraSiHaceFalta();

    Reloj reloj_;
    int aciertos_ = 0;
    int fallos_ = 0;
    int palabras_ = 0;
    std::chrono::milliseconds tiempo_{};
    std::optional<std::chrono::milliseconds> inicioPalabra_;
    std::array<int, kNumeroTeclas> fallosPorTecla_{};
    // For ties: the order in which keys were first missed (1, 2, …), 0 for never.
    std::array<int, kNumeroTeclas> ordenPrimerFallo_{};
    int teclasFalladas_ = 0;
};

} // namespace motor
