#pragma once
// What a screen reader learns of the self-drawn widgets: the slider is a slider with a value
// it can read and set, the word label is text, the gear is a button, the progress bar a
// progress bar, the status bar a status bar; pictures that only decorate are left out.
class QString;
class QWidget;

namespace accesibilidad {

// Installs the factory that describes them; once, whoever asks first. Call it before any
// of these widgets is made known to a screen reader.
void Registrar();

// Leaves a purely decorative widget (and what it holds) out of what screen readers find.
void Decorativo(QWidget& widget);
bool EsDecorativo(const QWidget& widget);

// Tells screen readers what a focused widget now shows, and they speak it: the word to type
// on the on-screen keyboard ("Escribe: casa"), the item chosen in the letter list. Nothing
// where the widget has no focus or no reader listens.
void Anunciar(QWidget& widget, const QString& texto);

// The key that does what a click on `widget` does, told to screen readers ("F2").
void Atajo(QWidget& widget, const QString& tecla);

} // namespace accesibilidad
