#include "ui/controles/PanelDegradado.h"

#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/Imagenes.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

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
    if (fondo_ == Fondo::Opaco && rutaImagen_.isEmpty()) {
        // A window background is repainted in small pieces behind the controls that change.
        // Away from the edges it is the gradient alone, drawn in place; the strips along the
        // edges, with the border and the rounded corners, are drawn once and copied. That is
        // as fast as copying a window-sized pixmap, without keeping one.
        const QRect parte = evento->rect();
        pintor.fillRect(parte, Degradado(palette().color(QPalette::Window)));
        const qreal escala = devicePixelRatioF();
        for (const Tira& tira : Tiras()) {
            const QRect trozo = tira.zona & parte;
            if (!trozo.isEmpty())
                pintor.drawPixmap(trozo, tira.dibujo,
                                  QRectF((trozo.topLeft() - tira.zona.topLeft()) * escala,
                                         trozo.size() * escala));
        }
        return;
    }
    pintor.drawPixmap(evento->rect(), Dibujo(),
                      QRectF(evento->rect().topLeft() * devicePixelRatioF(),
                             evento->rect().size() * devicePixelRatioF()));
}

const std::array<PanelDegradado::Tira, 4>& PanelDegradado::Tiras() const
{
    const qreal escala = devicePixelRatioF();
    const qreal factor = escala::Factor(this);
    if (tamanoTiras_ == size() && escalaTiras_ == escala && factorTiras_ == factor)
        return tiras_;
    tamanoTiras_ = size();
    escalaTiras_ = escala;
    factorTiras_ = factor;
    // Wide enough to hold the border and the rounded corners.
    const int m = std::min({int(std::ceil((estilo::kGrosorBordePanel + redondeo_) * factor)),
                            width() / 2, height() / 2});
    const std::array zonas{QRect(0, 0, width(), m), QRect(0, height() - m, width(), m),
                           QRect(0, m, m, height() - 2 * m),
                           QRect(width() - m, m, m, height() - 2 * m)};
    for (std::size_t i = 0; i < zonas.size(); ++i) {
        QPixmap dibujo(zonas[i].size() * escala);
        dibujo.setDevicePixelRatio(escala);
        dibujo.fill(palette().color(QPalette::Window));
        if (!dibujo.isNull()) {
            QPainter pintor(&dibujo);
            pintor.translate(-zonas[i].topLeft());
            Dibujar(pintor);
        }
        tiras_[i] = {zonas[i], dibujo};
    }
    return tiras_;
}

QLinearGradient PanelDegradado::Degradado(const std::optional<QColor>& debajo) const
{
    QColor arriba = estilo::kDegradadoArriba;
    QColor abajo = estilo::kDegradadoAbajo;
    arriba.setAlpha(estilo::kOpacidadDegradado);
    abajo.setAlpha(estilo::kOpacidadDegradado);
    if (debajo) {
        // Blended over the colour beneath once here, the gradient fills in a single pass.
        const auto sobre = [&](const QColor& c) {
            const qreal a = c.alphaF();
            return QColor::fromRgbF(float(c.redF() * a + debajo->redF() * (1 - a)),
                                    float(c.greenF() * a + debajo->greenF() * (1 - a)),
                                    float(c.blueF() * a + debajo->blueF() * (1 - a)));
        };
        arriba = sobre(arriba);
        abajo = sobre(abajo);
    }
    QLinearGradient degradado(0, 0, 0, height());
    degradado.setColorAt(0, arriba);
    degradado.setColorAt(1, abajo);
    return degradado;
}

void PanelDegradado::Dibujar(QPainter& pintor) const
{
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal grosor = escala::Medida(this, estilo::kGrosorBordePanel);
    const qreal redondeo = escala::Medida(this, redondeo_);
    const qreal mitadBorde = grosor / 2;
    const QRectF marco = QRectF(rect()).adjusted(mitadBorde, mitadBorde, -mitadBorde, -mitadBorde);
    QPainterPath forma;
    forma.addRoundedRect(marco, redondeo, redondeo);
    pintor.fillPath(forma, Degradado());
    pintor.setPen(QPen(estilo::kBordePanel, grosor));
    pintor.drawPath(forma);
}

// A tile or a panel with a picture is drawn once per size and scale and then only copied:
// identical tiles share one pixmap, and the picture is not rendered again.
QPixmap PanelDegradado::Dibujo() const
{
    const qreal escala = devicePixelRatioF();
    const qreal factor = escala::Factor(this);
    const QString clave = QStringLiteral("panel:%1x%2:%3:%8:%4:%5:%6:%7")
                              .arg(width())
                              .arg(height())
                              .arg(escala)
                              .arg(int(fondo_))
                              .arg(redondeo_)
                              .arg(rutaImagen_)
                              .arg(zonaImagen_.x() * 10000 + zonaImagen_.y())
                              .arg(factor);
    QPixmap dibujo;
    if (QPixmapCache::find(clave, &dibujo))
        return dibujo;

    dibujo = QPixmap(size() * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(fondo_ == Fondo::Opaco ? palette().color(QPalette::Window) : Qt::transparent);

    QPainter pintor(&dibujo);
    Dibujar(pintor);

    if (!rutaImagen_.isEmpty()) {
        const QRect zona = escala::Mapear(zonaImagen_, factor);
        pintor.drawImage(zona.topLeft(), imagenes::Dibujo(rutaImagen_, zona.size(), escala));
    }
    pintor.end();
    QPixmapCache::insert(clave, dibujo);
    return dibujo;
}
