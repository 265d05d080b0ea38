/*
 * Turns a design size and a screen area into a factor and a client rectangle, with no window
 * involved. Each entry point gets a uniform factor from FactorQueCabe, scales the design with
 * Escalado and places it with Centrado. Windowed placement never grows past the design, full
 * screen may grow, and dialogs never go above their owner's factor.
 */
#include "ui/AjusteVentana.h"

#include <algorithm>
#include <cmath>

namespace {

QSize Escalado(QSize diseno, qreal factor)
{
    return {int(std::lround(diseno.width() * factor)), int(std::lround(diseno.height() * factor))};
}

qreal FactorQueCabe(QSize diseno, QSize hueco)
{
    // An empty design would divide by zero here, so it keeps factor 1.
    if (diseno.isEmpty())
        return 1;
    return std::min(qreal(hueco.width()) / diseno.width(), qreal(hueco.height()) / diseno.height());
}

// Top left of `tamano` centred in `area`, kept inside it from the top left.
QPoint Centrado(QSize tamano, const QRect& area)
{
    // When the content is wider or taller than the area, max(0, …) pins it to the area's top left
    // instead of pushing it above or left of the area.
    return {area.x() + std::max(0, (area.width() - tamano.width()) / 2),
            area.y() + std::max(0, (area.height() - tamano.height()) / 2)};
}

} // namespace

AjusteVentana AjustarVentana(QSize diseno, const QRect& area, const QMargins& marco)
{
    const QSize hueco = area.size().shrunkBy(marco);
    // Example: design 800x600 in a hueco of 1000x500 gives min(1.25, 0.833) = 0.833. The upper
    // bound of 1 keeps the window from ever growing, and 0.1 is the floor.
    const qreal factor = std::clamp(FactorQueCabe(diseno, hueco), qreal(0.1), qreal(1));
    const QSize cliente = Escalado(diseno, factor);
    // The frame-grown rectangle is what gets centred; stepping in by the frame's left and top then
    // gives the client area.
    const QPoint esquinaMarco = Centrado(cliente.grownBy(marco), area);
    return {factor, QRect(esquinaMarco + QPoint(marco.left(), marco.top()), cliente), {}};
}

AjusteVentana AjustarPantallaCompleta(QSize diseno, const QRect& pantalla)
{
    // Unlike AjustarVentana there is no cap at 1, so a small design grows to fill a large screen.
    const qreal factor = std::max(FactorQueCabe(diseno, pantalla.size()), qreal(0.1));
    const QSize contenido = Escalado(diseno, factor);
    // origen is relative to the client area, which is the whole screen, not in screen coordinates.
    return {factor, pantalla, Centrado(contenido, QRect(QPoint(0, 0), pantalla.size()))};
}

AjusteVentana AjusteDeDialogo(QSize diseno, qreal factor, const QRect& area)
{
    // The result stays at or below the owner's factor, shrinks to what the area fits, and never
    // goes under 0.1.
    factor = std::clamp(std::min(factor, FactorQueCabe(diseno, area.size())), qreal(0.1), factor);
    const QSize tamano = Escalado(diseno, factor);
    return {factor, QRect(Centrado(tamano, area), tamano), {}};
}
