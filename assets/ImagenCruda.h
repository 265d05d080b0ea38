#pragma once
// The pictures prepared at build time, shared by the tool that writes them and the windows
// that read them. Drawn pictures have long runs of one colour, so each row is stored as
// runs: the program's data then holds a fifth of the pixels' size, and showing a picture
// reads only that. The stored form, in 32-bit little-endian numbers unless said otherwise:
//   - the magic "TRLE", width, height and QImage format;
//   - for each row, and once more at the end, the index of the row's first run;
//   - each run's pixel, then each run's length (16-bit).
// Opaque pictures are stored as RGB32, the others as premultiplied ARGB32.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace imagen_cruda {

// The SVG at `ruta` (a file or a resource) rendered, antialiased, to fill `pixeles`. Where
// the toolkit has no SVG module, this is DesdeGrande().
QImage RenderizarSvg(const QString& ruta, QSize pixeles);

// The picture's large rendering stored at build time ("x.svg" → the resource "x.raw" beside
// it) scaled smoothly to `pixeles`; a null image when there is none.
QImage DesdeGrande(const QString& rutaSvg, QSize pixeles);

// `imagen` in the stored form, as RGB32 when every pixel is opaque.
QByteArray Codificar(const QImage& imagen);

// A stored picture, read where it lies: the data must outlive it.
class Imagen {
public:
    Imagen() = default;

    // The picture stored in `datos` when it is well formed and exactly `pixeles` in size;
    // otherwise a null one.
    static Imagen Leer(const uchar* datos, qsizetype tamano, QSize pixeles);
    // The size its header gives, before anything is checked; empty when there is no header.
    static QSize Medida(const uchar* datos, qsizetype tamano);

    bool isNull() const { return datos_ == nullptr; }
    QSize size() const { return tamano_; }
    QImage::Format format() const { return formato_; }

    // The pixels of `zona` (inside the picture) written to `destino`, whose rows lie
    // `porFila` bytes apart and hold at least `zona.width()` pixels.
    void Descomprimir(const QRect& zona, uchar* destino, qsizetype porFila) const;
    // The whole picture, in an image of its own.
    QImage Completa() const;

private:
    quint32 Numero(qsizetype i) const; // the i-th 32-bit number after the header

    const uchar* datos_ = nullptr;
    QSize tamano_;
    QImage::Format formato_ = QImage::Format_Invalid;
    qsizetype pixeles_ = 0; // where the runs' pixels start, in 32-bit numbers
    qsizetype largos_ = 0;  // where the runs' lengths start, in bytes
};

} // namespace imagen_cruda
