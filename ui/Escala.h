#pragma once
// One factor per window maps the layouts' design pixels to the window's own pixels, so a
// window that would not fit its screen shrinks as a whole. Windows lay out their controls
// in design pixels as usual and then call Aplicar; the self-drawn controls scale the few
// sizes they draw by hand with Factor(this). At factor 1 nothing moves by a pixel.
#include <QFont>
#include <QPoint>
#include <QRect>

class QWidget;

namespace escala {

// `diseno` at `factor`, shifted by `origen`. Edges are rounded, not sizes, so areas that
// touch in the design still touch.
QRect Mapear(const QRect& diseno, qreal factor, QPoint origen = {});

// The factor of the window that `control` lies in (1 until one was applied).
qreal Factor(const QWidget* control);

// A length of the design in the pixels of `control`'s window.
inline qreal Medida(const QWidget* control, qreal diseno)
{
    return diseno * Factor(control);
}

// A font of the design at `factor`: pixel sizes are rounded to whole pixels, point sizes
// kept fractional.
QFont Fuente(const QFont& diseno, qreal factor);

// Lays out `raiz`'s controls (not other windows) at `factor`: geometry and fonts. The
// first call takes their current geometry and fonts as the design; later calls map that
// design again. `origen` shifts `raiz`'s direct children (a design centred in full screen).
void Aplicar(QWidget* raiz, qreal factor, QPoint origen = {});

} // namespace escala
