#include "ui/controles/ImagenSvg.h"

#include "ui/Escala.h"
#include "ui/Imagenes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImagenSvg::ImagenSvg(const QString& ruta, QWidget* padre, const QRect& zona)
    : QWidget(padre), ruta_(ruta), zona_(zona)
{
}

QRect ImagenSvg::Zona() const
{
    return zona_.isEmpty() ? rect() : escala::Mapear(zona_, escala::Factor(this));
}

void ImagenSvg::Preparar()
{
    const QRect zona = Zona();
    const qreal escala = devicePixelRatioF();
    if (dibujo_.size() == zona.size() * escala && dibujo_.devicePixelRatio() == escala)
        return;
    dibujo_ = imagenes::Dibujo(ruta_, zona.size(), escala);
    // An opaque picture over the whole widget hides what lies beneath: nothing there is
    // painted.
    setAttribute(Qt::WA_OpaquePaintEvent, zona == rect() && !dibujo_.hasAlphaChannel());
}

void ImagenSvg::resizeEvent(QResizeEvent*)
{
    Preparar();
}

void ImagenSvg::paintEvent(QPaintEvent* evento)
{
    Preparar();
    const QRect zona = Zona();
    const qreal escala = devicePixelRatioF();
    // Only the part asked for: a tile uncovered over the picture repaints a small piece.
    const QRect parte = evento->rect() & zona;
    if (!parte.isEmpty())
        QPainter(this).drawImage(
            parte, dibujo_,
            QRectF((parte.topLeft() - zona.topLeft()) * escala, parte.size() * escala));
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
