#include "Imagenes.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdint>

namespace imagenes {

namespace {

constexpr quint32 kMagia = 0x53415254u; // "TRAS"
constexpr qsizetype kCabecera = 16;

// The picture rendered at build time for exactly this size in device pixels, or a null
// image. The raw file is a 16-byte header (magic, width, height, QImage format) and rows.
QImage Rasterizada(const QString& rutaSvg, QSize pixeles)
{
    QString ruta = rutaSvg;
    if (!ruta.endsWith(QLatin1String(".svg")))
        return {};
    ruta.chop(4);
    const QResource recurso(
        QStringLiteral("%1-%2x%3.raw").arg(ruta).arg(pixeles.width()).arg(pixeles.height()));
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression ||
        recurso.size() < kCabecera)
        return {};
    const uchar* datos = recurso.data();
    quint32 cabecera[4];
    for (int i = 0; i < 4; ++i)
        cabecera[i] = qFromLittleEndian<quint32>(datos + 4 * i);
    const auto formato = QImage::Format(cabecera[3]);
    const qsizetype porFila = qsizetype(pixeles.width()) * 4;
    if (cabecera[0] != kMagia || int(cabecera[1]) != pixeles.width() ||
        int(cabecera[2]) != pixeles.height() ||
        (formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32_Premultiplied) ||
        recurso.size() != kCabecera + porFila * pixeles.height())
        return {};
    const uchar* filas = datos + kCabecera;
    const QImage vista(filas, pixeles.width(), pixeles.height(), porFila, formato);
    // The program's data never goes away, so an aligned picture is used where it lies;
    // otherwise it is copied once.
    return reinterpret_cast<std::uintptr_t>(filas) % alignof(quint32) == 0 ? vista : vista.copy();
}

} // namespace

QImage DibujoSvg(const QString& rutaSvg, QSize tamano, qreal escala)
{
    QImage imagen(tamano * escala, QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return imagen;
    imagen.fill(Qt::transparent);
    {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(rutaSvg).render(&pintor, QRectF(QPointF(0, 0), imagen.size()));
    }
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
