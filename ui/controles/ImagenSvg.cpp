/*
 * Paints a resource picture into a zone of the widget and rebuilds it only when the zone's pixel
 * size or the device scale changes. Preparar, run on resize and again before each paint, takes the
 * picture prepared at build time for that pixel size when there is one, and otherwise renders the
 * SVG into a QImage. paintEvent draws only the part of the zone it is asked for, unpacking
 * prepared pixels band by band. A left press followed by a left release inside the widget emits
 * pulsada.
 */
#include "ui/controles/ImagenSvg.h"

#include "ui/Escala.h"
#include "ui/Imagenes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

ImagenSvg::ImagenSvg(const QString& ruta, QWidget* padre, const QRect& zona)
    : QWidget(padre), ruta_(ruta), zona_(zona)
{
}

QRect ImagenSvg::Zona() const
{
    return zona_.isEmpty() ? rect() : escala::Mapear(zona_, escala::Factor(this));
}

void ImagenSvg::Preparar()
{
    const QRect zona = Zona();
    const qreal escala = devicePixelRatioF();
    // Device pixels the picture must fill: a 200×100 zone at scale 1.5 needs 300×150.
    const QSize pixeles = zona.size() * escala;
    // Reused only when the scale matches and the held image, prepared or rendered, already has
    // that pixel size; escalaPreparada_ starting at 0 forces the first preparation.
    if (escalaPreparada_ == escala &&
        (preparada_.isNull() ? dibujo_.size() : preparada_.size()) == pixeles)
        return;
    escalaPreparada_ = escala;
    preparada_ = imagenes::Preparada(ruta_, pixeles);
    dibujo_ = preparada_.isNull() ? imagenes::DibujoSvg(ruta_, zona.size(), escala) : QImage();
    // A prepared picture counts as opaque only in Format_RGB32.
    const bool transparente = preparada_.isNull() ? dibujo_.hasAlphaChannel()
                                                  : preparada_.format() != QImage::Format_RGB32;
    // An opaque picture over the whole widget hides what lies beneath: nothing there is
    // painted.
    setAttribute(Qt::WA_OpaquePaintEvent, zona == rect() && !transparente);
}

void ImagenSvg::resizeEvent(QResizeEvent*)
{
    Preparar();
}

void ImagenSvg::paintEvent(QPaintEvent* evento)
{
    Preparar();
    const QRect zona = Zona();
    const qreal escala = devicePixelRatioF();
    // Only the part asked for: a tile uncovered over the picture repaints a small piece.
    const QRect parte = evento->rect() & zona;
    if (parte.isEmpty())
        return;
    // The source rectangle in device pixels: with the zone at (10,10), a part at (20,30) of 40×20
    // and scale 2, it is (20,40) of 80×40.
    const QRectF origen((parte.topLeft() - zona.topLeft()) * escala, parte.size() * escala);
    QPainter pintor(this);
    if (preparada_.isNull()) {
        pintor.drawImage(parte, dibujo_, origen);
        return;
    }
    // The prepared picture is unpacked a band of rows at a time into a small image: the
    // whole picture never sits in memory.
    constexpr int kFilasBanda = 16;
    // Widened to whole pixels, then clipped to the picture so no rows or columns outside it are
    // unpacked.
    const QRect pixeles = origen.toAlignedRect() & QRect(QPoint(), preparada_.size());
    QImage banda(pixeles.width(), std::min(kFilasBanda, pixeles.height()), preparada_.format());
    if (banda.isNull())
        return;
    banda.setDevicePixelRatio(escala);
    for (int y = pixeles.top(); y <= pixeles.bottom(); y += banda.height()) {
        // The last band may be shorter: 40 rows go as 16, 16 and 8.
        const int filas = std::min(banda.height(), pixeles.bottom() + 1 - y);
        preparada_.Descomprimir(QRect(pixeles.left(), y, pixeles.width(), filas), banda.bits(),
                                banda.bytesPerLine());
        // The band's top left goes back to widget coordinates by dividing by the scale, and only
        // the rows just unpacked are drawn.
        pintor.drawImage(QPointF(zona.topLeft()) + QPointF(pixeles.left(), y) / escala, banda,
                         QRectF(0, 0, pixeles.width(), filas));
    }
}

void ImagenSvg::mousePressEvent(QMouseEvent* evento)
{
    pulsando_ = evento->button() == Qt::LeftButton;
}

void ImagenSvg::mouseReleaseEvent(QMouseEvent* evento)
{
    // The release counts as a click only after a left press and inside the whole widget, not just
    // the zone.
    const bool clic = pulsando_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    pulsando_ = false;
    if (clic)
        emit pulsada();
}
