#include "ui/Imagenes.h"

#include "assets/ImagenCruda.h"

#include <QResource>

#include <cstdint>

namespace imagenes {

namespace {

// The picture rendered at build time for exactly this size in device pixels, or a null
// image.
QImage Rasterizada(const QString& rutaSvg, QSize pixeles)
{
    QString ruta = rutaSvg;
    if (!ruta.endsWith(QLatin1String(".svg")))
        return {};
    ruta.chop(4);
    const QResource recurso(
        QStringLiteral("%1-%2x%3.raw").arg(ruta).arg(pixeles.width()).arg(pixeles.height()));
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* datos = recurso.data();
    // The program's data never goes away, so an aligned picture is used where it lies;
    // otherwise it is copied once into memory that is.
    if (reinterpret_cast<std::uintptr_t>(datos) % alignof(quint32) == 0)
        return imagen_cruda::Leer(datos, recurso.size(), pixeles);
    const QByteArray alineados(reinterpret_cast<const char*>(datos), recurso.size());
    return imagen_cruda::Leer(reinterpret_cast<const uchar*>(alineados.constData()),
                              alineados.size(), pixeles)
        .copy();
}

} // namespace

QImage DibujoSvg(const QString& rutaSvg, QSize tamano, qreal escala)
{
    QImage imagen = imagen_cruda::RenderizarSvg(rutaSvg, tamano * escala);
    imagen.setDevicePixelRatio(escala);
    return imagen;
}

QImage Dibujo(const QString& rutaSvg, QSize tamano, qreal escala)
{
    QImage imagen = Rasterizada(rutaSvg, tamano * escala);
    if (imagen.isNull())
        return DibujoSvg(rutaSvg, tamano, escala);
    imagen.setDevicePixelRatio(escala);
    return imagen;
}

} // namespace imagenes
