/*
 * Draws a rounded card showing an animal picture above a single line of name, or only the name
 * when there is no animal. Pictures come from a cache shared by every card, keyed by animal, size
 * and screen scale, and each card also keeps its last picture so it can skip the lookup. Focus,
 * checked state, hover and press each change the fill and border. Key presses are ignored so the
 * parent window handles them.
 */
#include "ui/controles/BotonAnimal.h"

#include "ui/Animales.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/Imagenes.h"
#include "ui/controles/EtiquetaRecortada.h"

#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kMargen = 8;
constexpr qreal kRedondeo = 12;
const QColor kCara{238, 246, 255};
const QColor kCaraFoco{255, 241, 189};
const QColor kBordeFoco{232, 140, 30};

// One rendering per animal, size and scale, shared by all the cards: fifty children with
// twelve animals render twelve pictures.
QImage Dibujo(const QString& animal, QSize tamano, qreal escala)
{
    // Static and never emptied: an entry lasts as long as the program, one per animal, size and
    // scale pair seen.
    static QHash<QString, QImage> dibujos;
    const QString clave = QStringLiteral("%1/%2x%3@%4")
                              .arg(animal)
                              .arg(tamano.width())
                              .arg(tamano.height())
                              .arg(escala);
    auto hallado = dibujos.constFind(clave);
    if (hallado != dibujos.constEnd())
        return *hallado;
    return *dibujos.insert(clave, imagenes::Dibujo(RutaAnimal(animal), tamano, escala));
}

} // namespace

BotonAnimal::BotonAnimal(const QString& texto, const QString& animal, QWidget* padre)
    : QAbstractButton(padre), animal_(animal), color_(kCara)
{
    setText(texto);
    // '&' in a name is a letter, not a shortcut marker.
    setAccessibleName(texto);
    // No animal, no description.
    if (!animal.isEmpty())
        setAccessibleDescription(AnimalDeId(animal).nombre);
    setFocusPolicy(Qt::StrongFocus);
    setFont(estilo::FuentePixeles("Segoe UI", 20, true));
    setCursor(Qt::PointingHandCursor);
}

void BotonAnimal::FijarColor(const QColor& color)
{
    color_ = color;
    update();
}

QRect BotonAnimal::zonaTexto() const
{
    const int margen = qRound(escala::Medida(this, kMargen));
    const QRect dentro = rect().adjusted(margen, margen, -margen, -margen);
    // With a picture, the text gets one font-height line at the bottom of the inner area; without
    // one, it can use the whole inner area.
    if (animal_.isEmpty())
        return dentro;
    const int alto = fontMetrics().height();
    return QRect(dentro.left(), dentro.bottom() + 1 - alto, dentro.width(), alto);
}

QRect BotonAnimal::zonaImagen() const
{
    if (animal_.isEmpty())
        return {};
    const int margen = qRound(escala::Medida(this, kMargen));
    const QRect texto = zonaTexto();
    // Margin 8 on a 120×140 card with a 27-pixel font puts the text top at 105, so the side is
    // min(104, 105 − 4 − 8) = 93, at x = (120 − 93) / 2 = 13; the value never drops below 0.
    const int lado = std::max(0, std::min(texto.width(), texto.top() - margen / 2 - margen));
    return QRect((width() - lado) / 2, margen, lado, lado);
}

QString BotonAnimal::textoMostrado() const
{
    // The text is folded onto one line and then cut with an ellipsis to the width of the text
    // area.
    return fontMetrics().elidedText(UnaLinea(text()), Qt::ElideRight, zonaTexto().width());
}

void BotonAnimal::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const bool foco = hasFocus();
    const qreal grosor = escala::Medida(this, foco ? 4 : 1.5);
    const QRectF marco = QRectF(rect()).adjusted(grosor / 2, grosor / 2, -grosor / 2, -grosor / 2);
    const qreal redondeo = escala::Medida(this, kRedondeo);

    QColor cara = color_;
    // Focus or checked wins over hover, and pressing darkens whichever colour was chosen.
    if (foco || isChecked())
        cara = kCaraFoco;
    else if (bajoRaton_)
        cara = color_.lighter(104);
    if (isDown())
        cara = cara.darker(108);
    QLinearGradient relleno(0, 0, 0, height());
    relleno.setColorAt(0, cara.lighter(106));
    relleno.setColorAt(1, cara.darker(104));
    QColor borde = bajoRaton_ ? QColor(194, 153, 58) : QColor(121, 143, 167);
    if (foco)
        borde = kBordeFoco;
    else if (isChecked())
        borde = estilo::kTextoDialogo;
    // A checked card without focus gets a 3-unit border; otherwise the border keeps the width set
    // above, 4 with focus and 1.5 without.
    pintor.setPen(QPen(borde, isChecked() && !foco ? escala::Medida(this, 3) : grosor));
    pintor.setBrush(relleno);
    pintor.drawRoundedRect(marco, redondeo, redondeo);

    const QRect imagen = zonaImagen();
    if (!imagen.isEmpty()) {
        const qreal escalaPantalla = devicePixelRatioF();
        // The shared cache is looked up again only when the picture's size in device pixels
        // changes, as after a resize or a move to a screen with another scale.
        if (dibujo_.size() != imagen.size() * escalaPantalla)
            dibujo_ = Dibujo(animal_, imagen.size(), escalaPantalla);
        pintor.drawImage(imagen.topLeft(), dibujo_);
    }

    pintor.setPen(estilo::kTextoDialogo);
    pintor.drawText(zonaTexto(), Qt::AlignCenter | Qt::TextSingleLine, textoMostrado());
}

// Arrows, Enter and Space mean something to the whole window (moving between cards,
// choosing): they go up to it.
void BotonAnimal::keyPressEvent(QKeyEvent* evento)
{
    // Ignored events are passed on to the parent widget.
    evento->ignore();
}

void BotonAnimal::keyReleaseEvent(QKeyEvent* evento)
{
    evento->ignore();
}

void BotonAnimal::enterEvent(QEnterEvent* evento)
{
    // Hover changes both the fill and the border, so the whole card is repainted.
    bajoRaton_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void BotonAnimal::leaveEvent(QEvent* evento)
{
    bajoRaton_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}
