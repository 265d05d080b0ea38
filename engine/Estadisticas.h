#pragma once
// How a game goes: right and wrong keys, the keys missed most and the game's time. Kept in
// memory only, for the progress line and the final summary.
#include "engine/TecladoFisico.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace motor {

// Gives the current time; only differences between two readings matter. A reading earlier
// than the one before counts as no time at all.
using Reloj = std::function<std::chrono::milliseconds()>;

// The default clock: a steady one, so that changing the system time changes nothing.
std::chrono::milliseconds RelojEstable();

// The longest pause between two keys that the game's time counts: a child who leaves the
// computer does not spoil the figures.
inline constexpr std::chrono::milliseconds kPausaMaxima{10000};

struct ResumenPartida {
    int palabras = 0; // finished words
    // The game's time: from its first counted key to its last, across words and the gaps
    // between them, each pause between two keys counted as at most kPausaMaxima. Never
    // negative; it stops growing at the largest count instead of overflowing.
    std::chrono::milliseconds tiempo{};
    // Finished words per minute of `tiempo`, rounded to nearest; 0 when no time went by, and
    // never more than the largest int.
    int palabrasPorMinuto = 0;
    std::optional<int> porcentajeAciertos;        // rounded down; none when no key was counted
    std::vector<std::string_view> teclasFalladas; // up to three key names, missed most first
};

class Estadisticas {
public:
    explicit Estadisticas(Reloj reloj);

    // Forgets everything: a new game.
    void Reiniciar();
    // A key typed while a character was expected: right, or wrong with the index (in the
    // key table) of the key that would have been right, -1 when it has none. Either one
    // moves the game's time on to now.
    void Acierto();
    void Fallo(int indiceTeclaEsperada);
    // The word's last key was typed (and counted): one more finished word.
    void PalabraTerminada();

    int palabrasTerminadas() const { return palabras_; }
    std::optional<int> porcentajeAciertos() const;
    ResumenPartida Resumen() const;

private:
    void ContarTiempo();

    Reloj reloj_;
    int aciertos_ = 0;
    int fallos_ = 0;
    int palabras_ = 0;
    std::chrono::milliseconds tiempo_{};
    std::optional<std::chrono::milliseconds> ultimaTecla_; // none before the first key
    std::array<int, kNumeroTeclas> fallosPorTecla_{};
    // For ties: the order in which keys were first missed (1, 2, …), 0 for never.
    std::array<int, kNumeroTeclas> ordenPrimerFallo_{};
    int teclasFalladas_ = 0;
};

} // namespace motor
