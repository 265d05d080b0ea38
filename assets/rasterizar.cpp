// Build tool: renders an SVG once, at the size the program draws it, into a raw image the
// program can paint without parsing or rendering anything at start-up (see ImagenCruda.h).
//
//   rasterizar IMAGE.svg WIDTHxHEIGHT OUT.raw
#include "ImagenCruda.h"

#include <QFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    int ancho = 0, alto = 0;
    if (argc != 4 || std::sscanf(argv[2], "%dx%d", &ancho, &alto) != 2 || ancho <= 0 || alto <= 0) {
        std::fprintf(stderr, "usage: rasterizar IMAGE.svg WIDTHxHEIGHT OUT.raw\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    if (!QSvgRenderer(svg).isValid()) {
        std::fprintf(stderr, "rasterizar: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    const QByteArray datos =
        imagen_cruda::Codificar(imagen_cruda::RenderizarSvg(svg, QSize(ancho, alto)));

    QFile salida(QString::fromLocal8Bit(argv[3]));
    if (!salida.open(QIODevice::WriteOnly) || salida.write(datos) != datos.size()) {
        std::fprintf(stderr, "rasterizar: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
