// Build tool: renders an SVG once, at the size the program draws it, into a file that needs
// no SVG rendering to show.
//
//   rasterizar IMAGE.svg WIDTHxHEIGHT OUT.raw       the program's stored form (ImagenCruda.h)
//   rasterizar IMAGE.svg WIDTHxHEIGHT OUT.png       a PNG, as the desktop's icon theme wants
//   rasterizar IMAGE.svg SIZE[,SIZE...] OUT.ico     a Windows icon, one PNG image per size
//
// Sizes in an icon are square, written N or NxN, from 1 to 256.
#include "assets/ImagenCruda.h"

#include <QBuffer>
#include <QFile>
#include <QList>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

// "WxH" (or "N" when `cuadrado` allows it) as a size, or an empty size.
QSize LeerTamano(const QString& texto, bool cuadrado)
{
    const QStringList partes = texto.split(u'x');
    if (partes.size() > 2 || (partes.size() == 1 && !cuadrado))
        return {};
    bool bienAncho = false, bienAlto = false;
    const int ancho = partes.first().toInt(&bienAncho);
    const int alto = partes.last().toInt(&bienAlto);
    if (!bienAncho || !bienAlto || ancho <= 0 || alto <= 0)
        return {};
    return {ancho, alto};
}

QByteArray Png(const QImage& imagen)
{
    QByteArray datos;
    QBuffer bufer(&datos);
    bufer.open(QIODevice::WriteOnly);
    return imagen.save(&bufer, "PNG") ? datos : QByteArray();
}

void Anadir16(QByteArray& datos, quint16 valor)
{
    char bytes[2];
    qToLittleEndian(valor, bytes);
    datos.append(bytes, 2);
}

void Anadir32(QByteArray& datos, quint32 valor)
{
    char bytes[4];
    qToLittleEndian(valor, bytes);
    datos.append(bytes, 4);
}

// An icon directory followed by its images, each stored as a whole PNG file, which every
// Windows since Vista reads at any size.
QByteArray Ico(const QList<QImage>& imagenes)
{
    constexpr quint32 kDirectorio = 6, kEntrada = 16;
    QByteArray directorio, cuerpo;
    Anadir16(directorio, 0); // reserved
    Anadir16(directorio, 1); // an icon, not a cursor
    Anadir16(directorio, quint16(imagenes.size()));
    quint32 desplazamiento = kDirectorio + kEntrada * quint32(imagenes.size());
    for (const QImage& imagen : imagenes) {
        const QByteArray png = Png(imagen);
        if (png.isEmpty())
            return {};
        // A byte holds the width and height; 0 stands for 256.
        directorio.append(char(imagen.width() % 256));
        directorio.append(char(imagen.height() % 256));
        directorio.append(char(0)); // no palette
        directorio.append(char(0)); // reserved
        Anadir16(directorio, 1);    // colour planes
        Anadir16(directorio, 32);   // bits per pixel
        Anadir32(directorio, quint32(png.size()));
        Anadir32(directorio, desplazamiento);
        desplazamiento += quint32(png.size());
        cuerpo += png;
    }
    return directorio + cuerpo;
}

int Uso()
{
    std::fprintf(stderr, "usage: rasterizar IMAGE.svg WIDTHxHEIGHT OUT.raw|OUT.png\n"
                         "       rasterizar IMAGE.svg SIZE[,SIZE...] OUT.ico\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return Uso();
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString tamanos = QString::fromLocal8Bit(argv[2]);
    const QString ruta = QString::fromLocal8Bit(argv[3]);
    const bool icono = ruta.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);

    QList<QSize> medidas;
    for (const QString& texto : tamanos.split(u',')) {
        const QSize medida = LeerTamano(texto, icono);
        if (medida.isEmpty() ||
            (icono && (medida.width() != medida.height() || medida.width() > 256)))
            return Uso();
        medidas.append(medida);
    }
    if (!icono && medidas.size() != 1)
        return Uso();
    if (!QSvgRenderer(svg).isValid()) {
        std::fprintf(stderr, "rasterizar: cannot read the picture %s\n", argv[1]);
        return 1;
    }

    QByteArray datos;
    if (icono) {
        QList<QImage> imagenes;
        for (const QSize& medida : medidas)
            imagenes.append(imagen_cruda::RenderizarSvg(svg, medida));
        datos = Ico(imagenes);
    } else if (ruta.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        datos = Png(imagen_cruda::RenderizarSvg(svg, medidas.first()));
    } else {
        datos = imagen_cruda::Codificar(imagen_cruda::RenderizarSvg(svg, medidas.first()));
    }

    QFile salida(ruta);
    if (datos.isEmpty() || !salida.open(QIODevice::WriteOnly) ||
        salida.write(datos) != datos.size()) {
        std::fprintf(stderr, "rasterizar: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
