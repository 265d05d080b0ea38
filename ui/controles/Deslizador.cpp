/*
 * A slider that rests only at 4, 8, 12 and 16. A press on the thumb starts a drag, and
 * mouseMoveEvent maps the pointer through ValorEnPunto and PosicionAjustada to the nearest stop. A
 * press beside the thumb, or an arrow key, moves one step through Mover. Every change ends in
 * FijarPosicion, which clamps the value, repaints, notifies accessibility and emits
 * posicionCambiada only on a real change. Pista, XDe and Mando work out the geometry from the
 * current width each time, and painting and mouse handling share them.
 */
#include "ui/controles/Deslizador.h"

#include "ui/Accesibilidad.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace deslizador {

double ValorEnPunto(double x, double anchoPista)
{
    // The mapping is linear: x = 0 gives 4, x = anchoPista gives 16, and halfway gives 10. A
    // pointer outside the track yields values outside 4–16; a zero width yields an infinite or
    // non-numeric value. PosicionAjustada deals with all of these.
    return kMinimo + x / anchoPista * (kMaximo - kMinimo);
}

int PosicionAjustada(double valor)
{
    const double cociente = valor / kPaso;
    const double abajo = std::floor(cociente);
    const double resto = cociente - abajo;
    // This rounds to the nearest step. Ties go to the even quotient: 10/4 = 2.5 gives 2, so 8;
    // 14/4 = 3.5 gives 4, so 16; 9/4 = 2.25 gives 8.
    double pasos = resto < 0.5 ? abajo : abajo + 1;
    if (resto == 0.5 && std::fmod(abajo, 2.0) == 0)
        pasos = abajo;
    const double multiplo = pasos * kPaso;
    // Any comparison with NaN is false, so this negated test also catches a non-number; a value
    // such as 0 rounds to 0 and also lands on 4.
    if (!(multiplo >= kMinimo)) // below the range, or no number at all
        return kMinimo;
    // Anything above the range, for example 20, stops at 16.
    return multiplo > kMaximo ? kMaximo : int(multiplo);
}

} // namespace deslizador

using namespace deslizador;

namespace {

constexpr double kRadioMando = 8;
// The thumb's radius, the end margins, the groove's height and the track's centre line from the
// top are all design pixels, scaled by escala::Medida.
constexpr double kMargen = 13; // room for the thumb and the widest value ("16") at the ends
constexpr double kAltoPista = 6;
constexpr double kCentroPista = 10;

} // namespace

Deslizador::Deslizador(QWidget* padre) : QWidget(padre)
{
    accesibilidad::Registrar();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(estilo::FuentePixeles("Trebuchet MS", 11, true));
}

void Deslizador::FijarPosicion(int posicion)
{
    // The value is clamped before the comparison, so setting 20 while already at 16 changes
    // nothing and emits no signal.
    posicion = std::clamp(posicion, kMinimo, kMaximo);
    if (posicion == posicion_)
        return;
    posicion_ = posicion;
    update();
    // Assistive technology is told the new value only after posicion_ holds it.
    QAccessibleValueChangeEvent cambio(this, posicion_);
    QAccessible::updateAccessibility(&cambio);
    emit posicionCambiada(posicion_);
}

void Deslizador::Mover(int posicion)
{
    // A step past either end is ignored, so pressing Right at 16 or Home at 4 emits nothing.
    if (posicion >= kMinimo && posicion <= kMaximo)
        FijarPosicion(posicion);
}

QRectF Deslizador::Pista() const
{
    const qreal margen = escala::Medida(this, kMargen);
    // The rectangle has zero height: only its left edge, its width and its top (the track's centre
    // line) are used.
    return {margen, escala::Medida(this, kCentroPista), width() - 2 * margen, 0};
}

double Deslizador::XDe(int posicion) const
{
    const QRectF pista = Pista();
    // For example, position 12 lies (12−4)/(16−4), or two thirds, of the way along the track.
    return pista.left() + pista.width() * (posicion - kMinimo) / (kMaximo - kMinimo);
}

QRectF Deslizador::Mando() const
{
    const qreal radio = escala::Medida(this, kRadioMando);
    return {XDe(posicion_) - radio, Pista().top() - radio, 2 * radio, 2 * radio};
}

void Deslizador::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(evento);
    const double x = evento->position().x();
    const QRectF mando = Mando();
    // Only the thumb's horizontal extent is tested, so a press above or below it in the same
    // column still starts a drag. Any other press moves one step towards the pointer.
    if (x >= mando.left() && x <= mando.right())
        arrastrando_ = true;
    else
        Mover(posicion_ + (x < mando.left() ? -kPaso : kPaso));
}

void Deslizador::mouseMoveEvent(QMouseEvent* evento)
{
    if (!arrastrando_)
        return;
    const QRectF pista = Pista();
    // Each move snaps to the nearest stop; FijarPosicion emits only when that stop changes, not on
    // every pixel.
    FijarPosicion(
        PosicionAjustada(ValorEnPunto(evento->position().x() - pista.left(), pista.width())));
}

void Deslizador::mouseReleaseEvent(QMouseEvent* evento)
{
    // Only the left button's release ends a drag, matching the only button that starts one.
    if (evento->button() == Qt::LeftButton)
        arrastrando_ = false;
}

void Deslizador::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Right:
    // Up acts like Right, and Down like Left, so either pair of arrows moves the value.
    case Qt::Key_Up: Mover(posicion_ + kPaso); break;
    case Qt::Key_Left:
    case Qt::Key_Down: Mover(posicion_ - kPaso); break;
    case Qt::Key_Home: Mover(kMinimo); break;
    case Qt::Key_End: Mover(kMaximo); break;
    // Unhandled keys go on to QWidget, so Tab and the window's own keys keep working.
    default: return QWidget::keyPressEvent(evento);
    }
}

void Deslizador::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor cara = estilo::kCaraControl;
    const QColor tinta = estilo::kTextoDialogo;

    // Face: a soft rounded plate, lighter at the top; a stronger rim while it has the focus.
    const QRectF marco = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    estilo::PintarPlacaControl(pintor, marco, hasFocus(), escala::Factor(this));

    // Track: white groove, filled from the minimum up to the thumb.
    const QRectF pista = Pista();
    const qreal alto = escala::Medida(this, kAltoPista);
    const QRectF surco(pista.left(), pista.top() - alto / 2, pista.width(), alto);
    pintor.setPen(QPen(cara.darker(150), 1));
    pintor.setBrush(Qt::white);
    pintor.drawRoundedRect(surco, alto / 2, alto / 2);
    // The blue fill runs from the groove's start to the thumb's centre; at 4 it has zero width.
    const QRectF lleno(surco.left(), surco.top(), XDe(posicion_) - surco.left(), surco.height());
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(64, 136, 214));
    pintor.drawRoundedRect(lleno, alto / 2, alto / 2);

    // The values, under the places where the thumb can rest; the current one stands out.
    const qreal mitadCaja = escala::Medida(this, 12);
    // The value labels start just below the thumb's bottom edge: the track's centre plus the
    // radius.
    const qreal bajoMando = escala::Medida(this, kCentroPista + kRadioMando);
    for (int valor = kMinimo; valor <= kMaximo; valor += kPaso) {
        const QRectF caja(XDe(valor) - mitadCaja, bajoMando, 2 * mitadCaja, height() - bajoMando);
        pintor.setPen(valor == posicion_ ? tinta
                                         : QColor(tinta.red(), tinta.green(), tinta.blue(), 150));
        pintor.drawText(caja, Qt::AlignHCenter | Qt::AlignTop, QString::number(valor));
    }

    // Thumb: a glossy white knob with a blue rim.
    const QRectF mando = Mando();
    // The highlight's centre is moved up and left by (2, 3) scaled pixels, and its radius reaches
    // past the rim, which gives the glossy look.
    QRadialGradient brillo(mando.center() - escala::Medida(this, 1) * QPointF(2, 3),
                           mando.width() / 2 * 1.4);
    brillo.setColorAt(0, Qt::white);
    brillo.setColorAt(1, QColor(214, 232, 252));
    pintor.setPen(QPen(QColor(44, 110, 190), 1.5));
    pintor.setBrush(brillo);
    // The ellipse is inset by half the 1.5-pixel pen, so the rim stays inside Mando's rectangle.
    pintor.drawEllipse(mando.adjusted(0.75, 0.75, -0.75, -0.75));
}
