#pragma once
// Where a window of the game goes on a screen, and at what factor: the decisions alone,
// free of any window, so that every kind of screen can be tried in a table.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

struct AjusteVentana {
    qreal factor = 1; // design pixels → window pixels
    QRect cliente;    // the client area, in the screen's logical pixels
    QPoint origen;    // the design's top left inside the client area
    friend bool operator==(const AjusteVentana&, const AjusteVentana&) = default;
};

// A window whose client area is `diseno` and whose frame adds `marco`, in the work area
// `area`: at its design size where that fits, otherwise shrunk uniformly to the largest
// size that fits with its frame. Centred, and never with its title bar above the area.
AjusteVentana AjustarVentana(QSize diseno, const QRect& area, const QMargins& marco);

// Full screen: the client area is the whole screen and the design grows or shrinks
// uniformly to the largest size that fits, centred in it.
AjusteVentana AjustarPantallaCompleta(QSize diseno, const QRect& pantalla);

// A frameless dialog of `diseno` at the owner's `factor`, smaller where the work area
// is smaller, centred on that area.
AjusteVentana AjusteDeDialogo(QSize diseno, qreal factor, const QRect& area);
