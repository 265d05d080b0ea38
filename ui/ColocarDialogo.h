#pragma once
// Where a game's dialog goes: over its owner, at its owner's scale, whole on the screen.
#include "ui/Estilo.h"

#include <QSize>

class QDialog;

// Scales `dialogo`, designed at `tamano`, by its owner's factor (less where the work area
// is smaller) and centres it on the work area of the owner's screen (the whole screen in
// full screen).
void ColocarDialogo(QDialog& dialogo, QSize tamano = estilo::kTamanoDialogo);
