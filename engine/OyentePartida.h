#pragma once
// What happens in a game, told to whoever listens besides the window: sound, saved progress,
// the course. The window's own interface (VistaPractica) stays as it is; listeners only hear,
// they never steer the game. Each call comes after the engine has updated its state and the
// view, and none may call back into the engine's game operations.
#include "engine/Estadisticas.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace motor {

// One key typed.
struct EventoTecla {
    char32_t tecla = 0;               // the character typed
    std::optional<char32_t> esperado; // the one that was due; none when no word is on screen
    bool acierto = false;             // tecla == esperado
    bool terminaPalabra = false;      // the right key that completes the word
    // Since the previous key of this game; 0 at its first.
    std::chrono::milliseconds desdeAnterior{0};
};

class OyentePartida {
public:
    virtual ~OyentePartida() = default;

    // A new game begins; its first word follows with PalabraNueva.
    virtual void PartidaEmpezada() {}
    // A word appeared on screen (as shown: folded when accents are left out).
    virtual void PalabraNueva(std::u32string_view /*palabra*/) {}
    virtual void TeclaPulsada(const EventoTecla& /*pulsacion*/) {}
    // The word's last key was right; `numero` counts finished words of this game from 1.
    virtual void PalabraTerminada(std::u32string_view /*palabra*/, int /*numero*/) {}
    // The last tile went: this comes just before the congratulation is shown.
    virtual void PartidaTerminada(const ResumenPartida& /*resumen*/) {}
};

} // namespace motor
