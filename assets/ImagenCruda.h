#pragma once
// The pictures prepared at build time, shared by the tool that writes them and the windows
// that read them: a 16-byte header (the magic "TRAS", width, height and QImage format as
// 32-bit little-endian numbers) followed by the pixel rows, four bytes a pixel, tightly
// packed. Opaque pictures are stored as RGB32, the others as premultiplied ARGB32.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace imagen_cruda {

// The SVG at `ruta` (a file or a resource) rendered, antialiased, to fill `pixeles`.
QImage RenderizarSvg(const QString& ruta, QSize pixeles);

// `imagen` in the stored form, as RGB32 when every pixel is opaque.
QByteArray Codificar(const QImage& imagen);

// The picture stored in `datos` when it is well formed and exactly `pixeles` in size, or a
// null image. The image refers to `datos` without copying it, so `datos` must outlive it
// and be 4-byte aligned.
QImage Leer(const uchar* datos, qsizetype tamano, QSize pixeles);

} // namespace imagen_cruda
