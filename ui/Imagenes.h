#pragma once
// The pictures of the resources, ready to paint. Those the windows show on an ordinary
// screen, or at 200 %, were rendered when the program was built and are read from its data;
// any other size or scale renders the SVG on the spot.
#include "assets/ImagenCruda.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace imagenes {

// `rutaSvg` is a picture's resource path (":/imagenes/x.svg"); `tamano` is in logical
// pixels and the image has `escala` as its device pixel ratio.
QImage Dibujo(const QString& rutaSvg, QSize tamano, qreal escala);

// The picture prepared at build time for exactly `pixeles` (device pixels), read where it lies
// in the program's data; a null one when none was.
imagen_cruda::Imagen Preparada(const QString& rutaSvg, QSize pixeles);

// The same picture rendered from the SVG now, whatever was prepared at build time.
QImage DibujoSvg(const QString& rutaSvg, QSize tamano, qreal escala);

} // namespace imagenes
