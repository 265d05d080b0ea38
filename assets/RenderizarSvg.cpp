/*
 * Renders the SVG at `ruta` antialiased into a transparent premultiplied image of exactly
 * `pixeles`, so an unreadable file yields a fully transparent image.
 */
#include "assets/ImagenCruda.h"

#include <QPainter>
#include <QSvgRenderer>

namespace imagen_cruda {

QImage RenderizarSvg(const QString& ruta, QSize pixeles)
{
    QImage imagen(pixeles, QImage::Format_ARGB32_Premultiplied);
    // A size that cannot allocate, such as zero or negative, comes back as a null image before any
    // painter touches it.
    if (imagen.isNull())
        return imagen;
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(ruta).render(&pintor, QRectF(QPointF(0, 0), pixeles));
    return imagen;
}

} // namespace imagen_cruda
