#include "assets/ImagenCruda.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace imagen_cruda {

namespace {

constexpr quint32 kMagia = 0x53415254u; // "TRAS"
constexpr qsizetype kCabecera = 16;

bool Opaca(const QImage& imagen)
{
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            if (qAlpha(fila[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

QImage RenderizarSvg(const QString& ruta, QSize pixeles)
{
    QImage imagen(pixeles, QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return imagen;
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(ruta).render(&pintor, QRectF(QPointF(0, 0), pixeles));
    return imagen;
}

QByteArray Codificar(const QImage& imagen)
{
    QImage guardada = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An opaque picture is painted as a plain copy, without blending.
    if (Opaca(guardada))
        guardada = guardada.convertToFormat(QImage::Format_RGB32);
    QByteArray datos(kCabecera, '\0');
    const quint32 cabecera[4] = {kMagia, quint32(guardada.width()), quint32(guardada.height()),
                                 quint32(guardada.format())};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(cabecera[i], datos.data() + 4 * i);
    const qsizetype porFila = qsizetype(guardada.width()) * 4;
    for (int y = 0; y < guardada.height(); ++y)
        datos.append(reinterpret_cast<const char*>(guardada.constScanLine(y)), porFila);
    return datos;
}

QImage Leer(const uchar* datos, qsizetype tamano, QSize pixeles)
{
    if (datos == nullptr || tamano < kCabecera)
        return {};
    quint32 cabecera[4];
    for (int i = 0; i < 4; ++i)
        cabecera[i] = qFromLittleEndian<quint32>(datos + 4 * i);
    const auto formato = QImage::Format(cabecera[3]);
    const qsizetype porFila = qsizetype(pixeles.width()) * 4;
    if (cabecera[0] != kMagia || int(cabecera[1]) != pixeles.width() ||
        int(cabecera[2]) != pixeles.height() ||
        (formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32_Premultiplied) ||
        tamano != kCabecera + porFila * pixeles.height())
        return {};
    return QImage(datos + kCabecera, pixeles.width(), pixeles.height(), porFila, formato);
}

} // namespace imagen_cruda
