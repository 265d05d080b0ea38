#include "assets/ImagenCruda.h"

namespace imagen_cruda {

// A toolkit without its SVG module: every picture was rendered at build time at three times
// its largest designed size, and scaling that down stays sharp at every common scale. A
// picture that has none is left transparent, as an unreadable SVG would be.
QImage RenderizarSvg(const QString& ruta, QSize pixeles)
{
    QImage imagen = DesdeGrande(ruta, pixeles);
    if (imagen.isNull()) {
        imagen = QImage(pixeles, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
    }
    return imagen;
}

} // namespace imagen_cruda
