#pragma once
// What the engine asks of the window. Each call is carried out before it returns.
#include "engine/ColorRGB.h"

#include <optional>
#include <string>
#include <string_view>

namespace motor {

class VistaPractica {
public:
    virtual ~VistaPractica() = default;

    // Replaces the word label's content by the markup (UTF-8).
    virtual void MostrarMarcado(const std::string& marcado) = 0;
    // Sets the progress bar, 0–25.
    virtual void FijarProgreso(int posicion) = 0;
    // Shows or hides the covering tile 1–24.
    virtual void VerPanel(int numero, bool visible) = 0;
    // Colours the caption of a key; no colour means the system's window-text colour.
    virtual void ColorearTecla(std::string_view nombre, std::optional<ColorRGB> color) = 0;
    // Enables the 500 ms flash timer; a running timer keeps its period.
    virtual void ActivarTemporizador() = 0;
    // Shows the congratulation modally; on return the window has either started a new
    // game or closed itself.
    virtual void MostrarMensaje(const std::string& texto) = 0;
};

} // namespace motor
