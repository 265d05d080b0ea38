/*
 * Paints a rounded panel: a translucent vertical gradient, a border and an optional SVG, drawn
 * once into a pixmap kept in QPixmapCache. The cache key holds the size, scale, background kind,
 * rounding and image, so panels that match share one pixmap. FijarImagen only changes the fields
 * and asks for a repaint.
 */
#include "PanelDegradado.h"

#include "Estilo.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>

PanelDegradado::PanelDegradado(QWidget* padre, Fondo fondo, int redondeo)
    : QWidget(padre), fondo_(fondo), redondeo_(redondeo)
{
    // Tiles let the picture beneath show through; backgrounds paint every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, fondo_ == Fondo::Opaco);
}

void PanelDegradado::FijarImagen(const QString& ruta, const QRect& zona)
{
    rutaImagen_ = ruta;
    zonaImagen_ = zona;
    update();
}

void PanelDegradado::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    // Only the exposed rectangle is copied. The source is in device pixels, so an exposed 30x40
    // area at (10, 20) on scale 2 reads 60x80 from (20, 40).
    pintor.drawPixmap(evento->rect(), Dibujo(),
                      QRectF(evento->rect().topLeft() * devicePixelRatioF(),
                             evento->rect().size() * devicePixelRatioF()));
}

// The panel is drawn once per size and scale and then only copied: identical tiles share
// one pixmap, and a repaint after a key press costs a blit.
QPixmap PanelDegradado::Dibujo() const
{
    const qreal escala = devicePixelRatioF();
    const QString clave = QStringLiteral("panel:%1x%2:%3:%4:%5:%6:%7")
                              .arg(width())
                              .arg(height())
                              .arg(escala)
                              .arg(int(fondo_))
                              .arg(redondeo_)
                              .arg(rutaImagen_)
                              .arg(zonaImagen_.x() * 10000 + zonaImagen_.y());
    QPixmap dibujo;
    // The cache may drop entries at any time; on a miss the panel is simply drawn again.
    if (QPixmapCache::find(clave, &dibujo))
        return dibujo;

    dibujo = QPixmap(size() * escala);
    dibujo.setDevicePixelRatio(escala);
    // An opaque background starts from the window colour, because the translucent gradient blends
    // over it and WA_OpaquePaintEvent promises every pixel.
    dibujo.fill(fondo_ == Fondo::Opaco ? palette().color(QPalette::Window) : Qt::transparent);

    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal mitadBorde = estilo::kGrosorBordePanel / 2.0;
    // The outline is inset by half its width so the stroke stays inside the pixmap instead of
    // being clipped at the edges.
    const QRectF marco = QRectF(rect()).adjusted(mitadBorde, mitadBorde, -mitadBorde, -mitadBorde);

    QColor arriba = estilo::kDegradadoArriba;
    QColor abajo = estilo::kDegradadoAbajo;
    arriba.setAlpha(estilo::kOpacidadDegradado);
    abajo.setAlpha(estilo::kOpacidadDegradado);
    // The gradient spans the full height in logical coordinates, since the painter already applies
    // the pixmap's pixel ratio.
    QLinearGradient degradado(0, 0, 0, height());
    degradado.setColorAt(0, arriba);
    degradado.setColorAt(1, abajo);

    QPainterPath forma;
    forma.addRoundedRect(marco, redondeo_, redondeo_);
    pintor.fillPath(forma, degradado);
    pintor.setPen(QPen(estilo::kBordePanel, estilo::kGrosorBordePanel));
    pintor.drawPath(forma);

    if (!rutaImagen_.isEmpty()) {
        QSvgRenderer imagen(rutaImagen_);
        // The picture is drawn last, over the gradient and the border.
        imagen.render(&pintor, zonaImagen_);
    }
    pintor.end();
    QPixmapCache::insert(clave, dibujo);
    return dibujo;
}
