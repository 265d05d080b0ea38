#pragma once
// Colours and fonts shared by the windows, so every dialog matches the main window.
#include "engine/ColorRGB.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QDialog;
class QPainter;
class QRect;
class QRectF;
class PanelDegradado;

namespace estilo {

inline QColor Qt(motor::ColorRGB c)
{
    return QColor(c.r, c.g, c.b);
}

// Background panels: a vertical gradient with a soft border.
inline const QColor kDegradadoArriba{218, 234, 253};
inline const QColor kDegradadoAbajo{255, 255, 255};
inline constexpr int kOpacidadDegradado = 200;
inline const QColor kBordePanel{197, 210, 223, 239};
inline constexpr int kGrosorBordePanel = 3;
inline constexpr int kRedondeoPanel = 5;

// Dialog labels and controls.
inline const QColor kTextoDialogo{0, 79, 117};
inline const QColor kCaraControl{175, 210, 255};

// A font sized in pixels, as the layouts give their sizes.
QFont FuentePixeles(const QString& familia, int pixeles, bool negrita = false);
// A font sized in points (the keyboard's captions).
QFont FuentePuntos(const QString& familia, int puntos, bool negrita = false);

// The keyboard focus: a dark ring, at least 6:1 against the controls' faces and the
// dialogs' background.
inline const QColor kAnilloFoco{0, 62, 140};

// The rounded light-blue plate of the dialogs' controls, ringed when focused; `factor` is
// the window's scale.
void PintarPlacaControl(QPainter& pintor, const QRectF& marco, bool foco, qreal factor);

// A focus ring along the inside of `marco` (taken out to whole pixels), rounded by
// `redondeo`: 2.5 design pixels wide, never under 2 screen pixels, so it stays plain at
// every scale.
void PintarAnilloFoco(QPainter& pintor, const QRectF& marco, qreal redondeo, qreal factor);

// The design size of the game's dialogs; the player windows are larger.
inline constexpr QSize kTamanoDialogo{651, 321};

// Makes `dialogo` one of the game's borderless dialogs, `tamano` in design pixels, and
// gives it its background panel with `imagen` (none when empty) drawn at `zona`. Its
// controls are then laid out in design pixels, and ColocarDialogo fits the whole to the
// screen.
PanelDegradado* PrepararDialogo(QDialog& dialogo, const QString& imagen, const QRect& zona,
                                QSize tamano = kTamanoDialogo);

// Maps the Windows faces the layouts name to installed look-alikes, once at start-up;
// on Windows the real faces win.
void RegistrarSustitutosFuentes();

} // namespace estilo
