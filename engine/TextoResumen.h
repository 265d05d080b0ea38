#pragma once
// The texts that show how a game goes (UTF-8): the status bar's line and the final summary.
#include "engine/Estadisticas.h"

#include <optional>
#include <string>

namespace motor {

// "24 palabras en 3:12 · 8 palabras por minuto · 96 % de aciertos", the game's time as
// minutes and seconds; the accuracy part is left out when no key was counted. A negative
// time or rate, which Estadisticas never gives, shows as 0.
std::string TextoResumen(const ResumenPartida& resumen);

// "Palabra 5 de 24 · 96 % de aciertos", or "Palabra 1 de 24" before any counted key.
std::string TextoProgreso(int palabra, int de, std::optional<int> porcentaje);

} // namespace motor
