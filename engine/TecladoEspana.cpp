// Spain's keyboard as the game has always drawn it: one character on each keycap and no
// Shift characters, so a key types what its caption shows.
#include "engine/ComponerTeclado.h"

namespace motor {

const std::array<Tecla, kNumeroTeclas> kTeclado = ComponerTeclado({
    {"\\1234567890¿?"},
    {"QWERTYUIOP[]"},
    {"ASDFGHJKLÑ´"},
    {"ZXCVBNM,.-"},
});

} // namespace motor
