/*
 * Shows one SVG resource inside the widget and turns a left click into pulsada. paintEvent renders
 * the SVG only when the zone size or the device pixel ratio changes; otherwise it copies the
 * cached pixmap. pulsando_ links a press to its release.
 */
#include "ImagenSvg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

ImagenSvg::ImagenSvg(const QString& ruta, QWidget* padre, const QRect& zona)
    : QWidget(padre), ruta_(ruta), zona_(zona)
{
}

void ImagenSvg::paintEvent(QPaintEvent*)
{
    const QRect zona = zona_.isEmpty() ? rect() : zona_;
    const qreal escala = devicePixelRatioF();
    // Example: a 40x30 zone at scale 2 needs an 80x60 pixmap.
    if (dibujo_.size() != zona.size() * escala || dibujo_.devicePixelRatio() != escala) {
        dibujo_ = QPixmap(zona.size() * escala);
        dibujo_.setDevicePixelRatio(escala);
        dibujo_.fill(Qt::transparent);
        QPainter lienzo(&dibujo_);
        lienzo.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(ruta_).render(&lienzo, QRectF(QPointF(0, 0), zona.size()));
    }
    QPainter(this).drawPixmap(zona.topLeft(), dibujo_);
}

void ImagenSvg::mousePressEvent(QMouseEvent* evento)
{
    pulsando_ = evento->button() == Qt::LeftButton;
}

void ImagenSvg::mouseReleaseEvent(QMouseEvent* evento)
{
    const bool clic = pulsando_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    pulsando_ = false;
    if (clic)
        emit pulsada();
}
