#include "ui/Escala.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace escala {

namespace {

constexpr char kFactor[] = "escalaFactor";
constexpr char kZona[] = "escalaZonaDiseno";
constexpr char kFuente[] = "escalaFuenteDiseno";

int Redondear(qreal valor)
{
    return int(std::lround(valor));
}

void AplicarControl(QWidget* control, qreal factor, QPoint origen)
{
    if (!control->property(kZona).isValid()) {
        // Never scaled: it is at its design already, and at factor 1 it stays so. (Most
        // windows open at factor 1; this keeps their start as cheap as before.)
        if (factor == 1 && origen.isNull())
            return;
        control->setProperty(kZona, control->geometry());
        control->setProperty(kFuente, control->font());
    }
    control->setProperty(kFactor, factor);
    control->setGeometry(Mapear(control->property(kZona).toRect(), factor, origen));
    const QFont fuente = Fuente(control->property(kFuente).value<QFont>(), factor);
    if (fuente != control->font())
        control->setFont(fuente);
    // A font's rounded pixel size and its letters' widths grow faster than the factor now
    // and then: a label on one line keeps room for its whole text.
    if (auto* etiqueta = qobject_cast<QLabel*>(control); etiqueta && !etiqueta->wordWrap()) {
        const QSize necesita = etiqueta->sizeHint();
        if (necesita.width() > control->width() || necesita.height() > control->height())
            control->resize(control->size().expandedTo(necesita));
    }
    for (QObject* hijo : control->children()) {
        auto* widget = qobject_cast<QWidget*>(hijo);
        if (widget && !widget->isWindow())
            AplicarControl(widget, factor, {});
    }
}

} // namespace

QRect Mapear(const QRect& diseno, qreal factor, QPoint origen)
{
    if (factor == 1)
        return diseno.translated(origen);
    const int izquierda = Redondear(diseno.x() * factor);
    const int arriba = Redondear(diseno.y() * factor);
    const int derecha = Redondear((diseno.x() + diseno.width()) * factor);
    const int abajo = Redondear((diseno.y() + diseno.height()) * factor);
    return QRect(izquierda, arriba, derecha - izquierda, abajo - arriba).translated(origen);
}

qreal Factor(const QWidget* control)
{
    const QVariant factor = control ? control->property(kFactor) : QVariant();
    return factor.isValid() ? factor.toReal() : 1;
}

QFont Fuente(const QFont& diseno, qreal factor)
{
    if (factor == 1)
        return diseno;
    QFont fuente = diseno;
    if (diseno.pixelSize() > 0)
        fuente.setPixelSize(std::max(1, Redondear(diseno.pixelSize() * factor)));
    else
        fuente.setPointSizeF(diseno.pointSizeF() * factor);
    return fuente;
}

void Aplicar(QWidget* raiz, qreal factor, QPoint origen)
{
    raiz->setProperty(kFactor, factor);
    raiz->window()->setProperty(kFactor, factor);
    for (QObject* hijo : raiz->children()) {
        auto* widget = qobject_cast<QWidget*>(hijo);
        if (widget && !widget->isWindow())
            AplicarControl(widget, factor, origen);
    }
}

} // namespace escala
