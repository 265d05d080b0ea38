/*
 * A bar that fills a blue gradient in proportion to posicion over maximo, then draws a grey frame,
 * and reports each change of value to accessibility.
 */
#include "ui/controles/BarraProgreso.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

BarraProgreso::BarraProgreso(int maximo, QWidget* padre) : QWidget(padre), maximo_(maximo) {}

void BarraProgreso::FijarPosicion(int posicion)
{
    // An unchanged value after clamping neither repaints nor sends an accessibility event.
    posicion = std::clamp(posicion, 0, maximo_);
    if (posicion == posicion_)
        return;
    posicion_ = posicion;
    update();
    QAccessibleValueChangeEvent cambio(this, posicion_);
    QAccessible::updateAccessibility(&cambio);
}

int BarraProgreso::LargoRelleno() const
{
    // 200 pixels wide at 1 of 3 gives 66.67, rounded to 67.
    return int(std::lround(double(width()) * posicion_ / maximo_));
}

void BarraProgreso::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const int largo = LargoRelleno();
    if (largo > 0) {
        QLinearGradient azul(0, 0, 0, height());
        azul.setColorAt(0, QColor(92, 160, 238));
        azul.setColorAt(0.5, QColor(38, 110, 214));
        azul.setColorAt(1, QColor(20, 82, 186));
        pintor.fillRect(0, 0, largo, height(), azul);
    }
    pintor.setPen(QColor(160, 160, 160));
    pintor.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom lines fall inside the widget.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
