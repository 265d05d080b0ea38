/*
 * Looks up a raw image prepared at build time, named after the SVG path and the device size, and
 * falls back to rendering the SVG.
 */
#include "ui/Imagenes.h"

#include <QResource>

namespace imagenes {

imagen_cruda::Imagen Preparada(const QString& rutaSvg, QSize pixeles)
{
    QString ruta = rutaSvg;
    if (!ruta.endsWith(QLatin1String(".svg")))
        return {};
    // For example, ":/imagenes/x.svg" at 64x64 device pixels becomes ":/imagenes/x-64x64.raw".
    ruta.chop(4);
    const QResource recurso(
        QStringLiteral("%1-%2x%3.raw").arg(ruta).arg(pixeles.width()).arg(pixeles.height()));
    // A compressed resource's data() holds compressed bytes, not pixels, so it is refused.
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return imagen_cruda::Imagen::Leer(recurso.data(), recurso.size(), pixeles);
}

QImage DibujoSvg(const QString& rutaSvg, QSize tamano, qreal escala)
{
    QImage imagen = imagen_cruda::RenderizarSvg(rutaSvg, tamano * escala);
    imagen.setDevicePixelRatio(escala);
    return imagen;
}

QImage Dibujo(const QString& rutaSvg, QSize tamano, qreal escala)
{
    QImage imagen = Preparada(rutaSvg, tamano * escala).Completa();
    if (imagen.isNull())
        return DibujoSvg(rutaSvg, tamano, escala);
    imagen.setDevicePixelRatio(escala);
    return imagen;
}

} // namespace imagenes
