#pragma once
// What a screen reader learns of the self-drawn widgets: the slider is a slider with a value
// it can read and set, the word label is text.
namespace accesibilidad {

// Installs the factory that describes them; once, whoever asks first.
void Registrar();

} // namespace accesibilidad
