/*
 * Paints a glossy rounded push button and makes Enter click it while it has the focus. The
 * constructor gives it no focus policy, so the keyboard reaches it only when the program hands it
 * the focus. The enter and leave events set bajoRaton_ and ask for a repaint. paintEvent then
 * reads bajoRaton_, isDown, isEnabled and hasFocus afresh on each paint to choose the gradient,
 * the rim colour, the text colour and the ring.
 */
#include "ui/controles/BotonBrillante.h"

#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

BotonBrillante::BotonBrillante(const QString& texto, QWidget* padre) : QAbstractButton(padre)
{
    setText(texto);
    // With Qt::NoFocus, neither Tab nor a click moves the focus here; a caller may set another
    // policy afterwards.
    setFocusPolicy(Qt::NoFocus);
    setFont(estilo::FuentePixeles("Trebuchet MS", 13));
    setCursor(Qt::PointingHandCursor);
}

QSize BotonBrillante::sizeHint() const
{
    // The width is the text's width plus 12 pixels on each side, measured with mnemonics shown so
    // the '&' itself adds no width. The height is a fixed 25 and does not follow the scale.
    return {fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 24, 25};
}

void BotonBrillante::enterEvent(QEnterEvent* evento)
{
    bajoRaton_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void BotonBrillante::leaveEvent(QEvent* evento)
{
    bajoRaton_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}

void BotonBrillante::keyPressEvent(QKeyEvent* evento)
{
    // One click per press of Enter: auto-repeats are dropped, so holding the key down does not
    // fire again and again. Space and every other key go on to QAbstractButton.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        !evento->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(evento);
}

void BotonBrillante::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel rim on pixel centres, so it stays crisp and is not cut
    // off at the widget's edges.
    const QRectF marco = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath forma;
    const qreal redondeo = escala::Medida(this, 3);
    forma.addRoundedRect(marco, redondeo, redondeo);

    // Glass look: a light upper half over a deeper lower half, brighter when pointed at
    // and darker while pressed.
    QColor claro(252, 253, 255);
    QColor medio(221, 235, 252);
    QColor oscuro(193, 217, 247);
    // Pressed is tested before pointed at, so a button held down under the mouse shows the pressed
    // colours.
    if (isDown()) {
        claro = QColor(214, 232, 252);
        medio = QColor(176, 208, 246);
        oscuro = QColor(150, 192, 240);
    } else if (bajoRaton_) {
        claro = QColor(255, 253, 240);
        medio = QColor(255, 239, 186);
        oscuro = QColor(255, 219, 117);
    }
    QLinearGradient relleno(0, 0, 0, height());
    relleno.setColorAt(0, claro);
    // The stops at 0.49 and 0.5 make a hard edge halfway down, which is the glass line. The lower
    // half then fades from oscuro back to medio at the bottom.
    relleno.setColorAt(0.49, medio);
    relleno.setColorAt(0.5, oscuro);
    relleno.setColorAt(1, medio);
    pintor.fillPath(forma, relleno);
    pintor.setPen(QPen(bajoRaton_ ? QColor(194, 153, 58) : QColor(121, 143, 167), 1));
    pintor.drawPath(forma);

    // A mnemonic ("&Finalizar") is underlined where the platform's style underlines them.
    int alineacion = Qt::AlignCenter | Qt::TextShowMnemonic;
    // When the style does not underline shortcuts, TextHideMnemonic drops the underline, and the
    // '&' is still not drawn.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        alineacion |= Qt::TextHideMnemonic;
    pintor.setPen(isEnabled() ? QColor(21, 66, 139) : QColor(140, 150, 165));
    pintor.drawText(rect(), alineacion, text());

    // The ring is painted last so that it lies over the rim.
    if (hasFocus())
        estilo::PintarAnilloFoco(pintor, marco, redondeo, escala::Factor(this));
}
