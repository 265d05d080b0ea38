// The Latin-American keyboard: what each key types without and with Shift. The key right
// of P is the accent dead key, and with Shift the diaeresis.
#include "engine/ComponerTeclado.h"

namespace motor {

const std::array<Tecla, kNumeroTeclas> kTecladoLatinoamerica = ComponerTeclado({
    {"|1234567890'¿", "°!\"#$%&/()=?¡"},
    {"QWERTYUIOP´+", "          ¨*"},
    {"ASDFGHJKLÑ{", "          ["},
    {"ZXCVBNM,.-", "       ;:_"},
});

} // namespace motor
