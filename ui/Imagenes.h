#pragma once
// The pictures of the resources, ready to paint. Those the windows show on an ordinary
// screen were rendered when the program was built and are painted straight from its data;
// any other size or scale renders the SVG on the spot.
#include <QImage>
#include <QSize>
#include <QString>

namespace imagenes {

// `rutaSvg` is a picture's resource path (":/imagenes/x.svg"); `tamano` is in logical
// pixels and the image has `escala` as its device pixel ratio.
QImage Dibujo(const QString& rutaSvg, QSize tamano, qreal escala);

// The same picture rendered from the SVG now, whatever was prepared at build time.
QImage DibujoSvg(const QString& rutaSvg, QSize tamano, qreal escala);

} // namespace imagenes
