#pragma once
// Caps Lock, inferred from the typed letters: the toolkit gives no portable way to read it.
#include "engine/Texto.h"

namespace motor {

class DetectorBloqMayus {
public:
    // One typed character and whether Shift was held. A letter in the case that Shift
    // asks for says Caps Lock is off; in the other case, that it is on. Anything without
    // case leaves the state as it was.
    void Tecla(char32_t k, bool mayusPulsada)
    {
        if (const std::optional<bool> mayuscula = EsMayuscula(k))
            activo_ = *mayuscula != mayusPulsada;
    }
    bool activo() const { return activo_; }

private:
    bool activo_ = false;
};

} // namespace motor
