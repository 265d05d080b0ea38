// Build tool: renders an SVG once, at the size the program draws it, into a raw image the
// program can paint without parsing or rendering anything at start-up.
//
//   rasterizar IMAGE.svg WIDTHxHEIGHT OUT.raw
//
// OUT.raw holds a 16-byte header (the magic "TRAS", width, height and QImage format as
// 32-bit little-endian numbers) followed by the pixel rows, tightly packed.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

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

int main(int argc, char* argv[])
{
    int ancho = 0, alto = 0;
    if (argc != 4 || std::sscanf(argv[2], "%dx%d", &ancho, &alto) != 2 || ancho <= 0 || alto <= 0) {
        std::fprintf(stderr, "usage: rasterizar IMAGE.svg WIDTHxHEIGHT OUT.raw\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "rasterizar: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        svg.render(&pintor, QRectF(0, 0, ancho, alto));
    }
    // An opaque picture is painted as a plain copy, without blending.
    if (Opaca(imagen))
        imagen = imagen.convertToFormat(QImage::Format_RGB32);

    QByteArray datos(16, '\0');
    const quint32 cabecera[4] = {0x53415254u /* "TRAS" */, quint32(ancho), quint32(alto),
                                 quint32(imagen.format())};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(cabecera[i], datos.data() + 4 * i);
    const qsizetype porFila = qsizetype(ancho) * 4;
    for (int y = 0; y < alto; ++y)
        datos.append(reinterpret_cast<const char*>(imagen.constScanLine(y)), porFila);

    QFile salida(QString::fromLocal8Bit(argv[3]));
    if (!salida.open(QIODevice::WriteOnly) || salida.write(datos) != datos.size()) {
        std::fprintf(stderr, "rasterizar: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
