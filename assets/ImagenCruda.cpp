/*
 * Turns QImages into the row-run form the header describes, and reads that form back in place from
 * a resource's bytes. Codificar writes it. Leer checks a buffer against an expected size and keeps
 * only pointers into it. Descomprimir and Completa then expand runs into pixels, relying on the
 * checks Leer made. DesdeGrande finds the stored large rendering beside an SVG path, reads it this
 * way and scales it.
 */
#include "assets/ImagenCruda.h"

#include <QList>
#include <QResource>
#include <QtEndian>

#include <algorithm>

namespace imagen_cruda {

namespace {

constexpr quint32 kMagia = 0x454C5254u; // "TRLE"
// The header's four 32-bit numbers: magic, width, height and format.
constexpr qsizetype kCabecera = 16;

// Reads pixels as 32-bit QRgb, so the image must already be in a 32-bit format; an image with no
// pixels counts as opaque.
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

QImage DesdeGrande(const QString& rutaSvg, QSize pixeles)
{
    // Only a path ending in ".svg" has a stored rendering; the resource's name swaps that suffix
    // for ".raw".
    if (!rutaSvg.endsWith(QLatin1String(".svg")) || pixeles.isEmpty())
        return {};
    const QResource recurso(rutaSvg.chopped(4) + QLatin1String(".raw"));
    // A compressed resource's data() would hold compressed bytes, which Leer cannot read in place.
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* datos = recurso.data();
    // The size comes from the header itself, so Leer checks the data against its own claim.
    const Imagen grande =
        Imagen::Leer(datos, recurso.size(), Imagen::Medida(datos, recurso.size()));
    if (grande.isNull())
        return {};
    return grande.Completa()
        .scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray Codificar(const QImage& imagen)
{
    QImage guardada = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An opaque picture is painted as a plain copy, without blending.
    if (Opaca(guardada))
        guardada = guardada.convertToFormat(QImage::Format_RGB32);
    QList<quint32> inicios, pixeles;
    QList<quint16> largos;
    for (int y = 0; y < guardada.height(); ++y) {
        inicios.append(quint32(pixeles.size()));
        const auto* fila = reinterpret_cast<const QRgb*>(guardada.constScanLine(y));
        for (int x = 0; x < guardada.width();) {
            int fin = x + 1;
            // A run stops at 0xFFFF pixels so its length fits 16 bits; a row ABBB gives pixels A,
            // B and lengths 1, 3.
            while (fin < guardada.width() && fila[fin] == fila[x] && fin - x < 0xFFFF)
                ++fin;
            pixeles.append(fila[x]);
            largos.append(quint16(fin - x));
            x = fin;
        }
    }
    // The closing index equals the total number of runs, which Leer uses to find where the pixels
    // and lengths start.
    inicios.append(quint32(pixeles.size()));

    // For a 2×1 image of one colour: starts {0, 1}, one pixel and one length, so 16 + 4·3 + 2 = 30
    // bytes.
    QByteArray datos(kCabecera + 4 * (inicios.size() + pixeles.size()) + 2 * largos.size(), '\0');
    char* escribir = datos.data();
    const auto anadir = [&escribir](auto valor) {
        qToLittleEndian(valor, escribir);
        escribir += sizeof(valor);
    };
    for (quint32 numero : {kMagia, quint32(guardada.width()), quint32(guardada.height()),
                           quint32(guardada.format())})
        anadir(numero);
    for (quint32 numero : inicios)
        anadir(numero);
    for (quint32 numero : pixeles)
        anadir(numero);
    for (quint16 largo : largos)
        anadir(largo);
    return datos;
}

quint32 Imagen::Numero(qsizetype i) const
{
    // Index 0 to height are the row starts; the run pixels begin at index pixeles_.
    return qFromLittleEndian<quint32>(datos_ + kCabecera + 4 * i);
}

QSize Imagen::Medida(const uchar* datos, qsizetype tamano)
{
    // Reads only width and height; the magic and everything else are left to Leer.
    if (datos == nullptr || tamano < kCabecera)
        return {};
    return QSize(int(qFromLittleEndian<quint32>(datos + 4)),
                 int(qFromLittleEndian<quint32>(datos + 8)));
}

Imagen Imagen::Leer(const uchar* datos, qsizetype tamano, QSize pixeles)
{
    const qsizetype alto = pixeles.height();
    // The header and all height+1 row starts must lie inside the data before any of them is read.
    if (datos == nullptr || pixeles.isEmpty() || tamano < kCabecera + 4 * (alto + 1))
        return {};
    quint32 cabecera[4];
    for (int i = 0; i < 4; ++i)
        cabecera[i] = qFromLittleEndian<quint32>(datos + 4 * i);
    Imagen imagen;
    imagen.datos_ = datos;
    imagen.tamano_ = pixeles;
    imagen.formato_ = QImage::Format(cabecera[3]);
    if (cabecera[0] != kMagia || int(cabecera[1]) != pixeles.width() ||
        int(cabecera[2]) != pixeles.height() ||
        (imagen.formato_ != QImage::Format_RGB32 &&
         imagen.formato_ != QImage::Format_ARGB32_Premultiplied))
        return {};
    // The last row start is the run count: it places the lengths and fixes the exact size the data
    // must have.
    const qsizetype tramos = imagen.Numero(alto);
    imagen.pixeles_ = alto + 1;
    imagen.largos_ = kCabecera + 4 * (imagen.pixeles_ + tramos);
    if (imagen.Numero(0) != 0 || tamano != imagen.largos_ + 2 * tramos)
        return {};
    // Every row's runs must cover it exactly: painting trusts them to stay inside.
    for (qsizetype y = 0; y < alto; ++y) {
        const qsizetype desde = imagen.Numero(y), hasta = imagen.Numero(y + 1);
        if (hasta < desde || hasta > tramos)
            return {};
        qsizetype ancho = 0;
        for (qsizetype t = desde; t < hasta; ++t) {
            const quint16 largo = qFromLittleEndian<quint16>(datos + imagen.largos_ + 2 * t);
            // A zero length would leave x where it is in Descomprimir's loop.
            if (largo == 0)
                return {};
            ancho += largo;
        }
        // Every row must add up to exactly the width, so Descomprimir never writes past a row.
        if (ancho != pixeles.width())
            return {};
    }
    return imagen;
}

void Imagen::Descomprimir(const QRect& zona, uchar* destino, qsizetype porFila) const
{
    Q_ASSERT(QRect(QPoint(), tamano_).contains(zona));
    const int desde = zona.left(), hasta = zona.left() + zona.width();
    for (int fila = 0; fila < zona.height(); ++fila) {
        auto* salida = reinterpret_cast<quint32*>(destino + fila * porFila);
        qsizetype tramo = Numero(zona.top() + fila);
        // Runs are walked from the row's first until one ends past the zone, each clipped to it.
        // With runs 3 and 1 and a zone from x 2 of width 2, the first fills output 0–1 and the
        // second 1–2.
        for (int x = 0; x < hasta; ++tramo) {
            const int fin = x + qFromLittleEndian<quint16>(datos_ + largos_ + 2 * tramo);
            if (fin > desde)
                std::fill(salida + (std::max(x, desde) - desde),
                          salida + (std::min(fin, hasta) - desde), Numero(pixeles_ + tramo));
            x = fin;
        }
    }
}

QImage Imagen::Completa() const
{
    if (isNull())
        return {};
    QImage imagen(tamano_, formato_);
    // A failed allocation leaves a null QImage, which is returned as it is.
    if (!imagen.isNull())
        Descomprimir(imagen.rect(), imagen.bits(), imagen.bytesPerLine());
    return imagen;
}

} // namespace imagen_cruda
