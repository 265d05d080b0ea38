/*
 * Draws a check box by hand at a size that follows the window's scale. Caja centres a box kLado
 * design pixels wide inside the widget. paintEvent fills that box with a gradient, adds a tick
 * when checked, and draws the focus ring in the kMargen room around the box. hitButton makes the
 * whole widget clickable.
 */
#include "ui/controles/Casilla.h"

#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QPainter>
#include <QPainterPath>

Casilla::Casilla(QWidget* padre) : QCheckBox(padre)
{
    setCursor(Qt::PointingHandCursor);
}

QSize Casilla::sizeHint() const
{
    // At factor 1 this is 17 + 2·4 = 25 pixels on each side, which leaves room for the ring.
    const int lado = qRound(escala::Medida(this, kLado + 2 * kMargen));
    return {lado, lado};
}

QRectF Casilla::Caja() const
{
    const qreal lado = escala::Medida(this, kLado);
    // The box stays centred even when the layout gives the widget more room than sizeHint asks
    // for.
    return {(width() - lado) / 2, (height() - lado) / 2, lado, lado};
}

bool Casilla::hitButton(const QPoint& punto) const
{
    // This replaces QCheckBox's own hit test, so a click anywhere in the widget, margin included,
    // toggles it.
    return rect().contains(punto);
}

void Casilla::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal f = escala::Factor(this);
    const QRectF caja = Caja().adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal redondeo = 3 * f;

    QLinearGradient relleno(caja.topLeft(), caja.bottomLeft());
    // While pressed, the top of the gradient takes the face colour instead of white, so the box
    // looks pushed in.
    relleno.setColorAt(0, isDown() ? estilo::kCaraControl : QColor(Qt::white));
    relleno.setColorAt(1, estilo::kCaraControl.lighter(110));
    pintor.setPen(QPen(estilo::kCaraControl.darker(160), std::max<qreal>(1, f)));
    pintor.setBrush(relleno);
    pintor.drawRoundedRect(caja, redondeo, redondeo);

    if (isChecked()) {
        QPainterPath marca;
        // The tick's points are fractions of the box, so it grows with the scale without any fixed
        // pixel offsets.
        marca.moveTo(caja.left() + caja.width() * 0.22, caja.top() + caja.height() * 0.52);
        marca.lineTo(caja.left() + caja.width() * 0.42, caja.top() + caja.height() * 0.74);
        marca.lineTo(caja.left() + caja.width() * 0.80, caja.top() + caja.height() * 0.26);
        pintor.setPen(QPen(estilo::kTextoDialogo, std::max<qreal>(2, 2.5 * f), Qt::SolidLine,
                           Qt::RoundCap, Qt::RoundJoin));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawPath(marca);
    }

    // The ring goes around the box, a little away from it, within the room left for it.
    if (hasFocus()) {
        // The ring sits half a pixel inside the margin, so it stays within the widget; at factor 1
        // it lies 3.5 pixels out from the box.
        const qreal fuera = escala::Medida(this, kMargen) - 0.5;
        estilo::PintarAnilloFoco(pintor, Caja().adjusted(-fuera, -fuera, fuera, fuera),
                                 redondeo + fuera, f);
    }
}
