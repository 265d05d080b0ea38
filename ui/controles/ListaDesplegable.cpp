#include "ui/controles/ListaDesplegable.h"

#include "ui/Accesibilidad.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

ListaDesplegable::ListaDesplegable(QWidget* padre) : QComboBox(padre)
{
    accesibilidad::Registrar();
    const QFont fuente = estilo::FuentePixeles("Trebuchet MS", 15);
    setFont(fuente);
    setCursor(Qt::PointingHandCursor);
    // A list of ten rows with a scroll bar, rather than all 27 stacked over the dialog:
    // some styles show every item unless the popup is asked to be a plain list.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(10);
    view()->setFont(fuente);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: white;"
                                         " color: rgb(0, 79, 117);"
                                         " selection-background-color: rgb(175, 210, 255);"
                                         " selection-color: rgb(0, 40, 70); outline: 0; }"));
    view()->installEventFilter(this);
    // With the list closed, a screen reader hears the item each key picks.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!view()->isVisible())
            accesibilidad::Anunciar(*this, currentText());
    });
}

// The list that drops down is a window of its own: it follows the control's font.
void ListaDesplegable::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange)
        view()->setFont(font());
    QComboBox::changeEvent(evento);
}

void ListaDesplegable::keyPressEvent(QKeyEvent* evento)
{
    if (!ElegirLetra(*evento))
        QComboBox::keyPressEvent(evento);
}

// A letter goes straight to the item carrying it ("w" to "Letra W"), as a player would
// expect; the items' texts all start alike, so the usual search could not.
bool ListaDesplegable::ElegirLetra(const QKeyEvent& evento)
{
    const QString texto = evento.text().toUpper();
    if (texto.size() != 1 || texto[0] < QLatin1Char('A') || texto[0] > QLatin1Char('Z') ||
        (evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int indice = findData(texto);
    if (indice < 0)
        return false;
    setCurrentIndex(indice);
    emit activated(indice);
    emit textActivated(itemText(indice));
    return true;
}

// With the list open the keys go to it, and its own search would move the highlight by
// the items' first letters ("l" to "Letra A"): a letter picks its item as with the list
// closed, and the list closes as on any choice.
bool ListaDesplegable::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == view() && evento->type() == QEvent::KeyPress &&
        ElegirLetra(*static_cast<QKeyEvent*>(evento))) {
        hidePopup();
        return true;
    }
    return QComboBox::eventFilter(objeto, evento);
}

QRect ListaDesplegable::ZonaTexto() const
{
    const qreal f = escala::Factor(this);
    return rect().adjusted(qRound(10 * f), 0, -height() - qRound(4 * f), 0);
}

void ListaDesplegable::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor cara = estilo::kCaraControl;
    const QColor tinta = estilo::kTextoDialogo;

    const QRectF marco = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    estilo::PintarPlacaControl(pintor, marco, hasFocus(), escala::Factor(this));

    // The chevron, in a lighter well at the right end.
    const qreal f = escala::Factor(this);
    const qreal anchoBoton = height();
    const QRectF boton(width() - anchoBoton, 0, anchoBoton, height());
    pintor.setPen(QPen(cara.darker(125), 1));
    pintor.drawLine(QPointF(boton.left(), 5 * f), QPointF(boton.left(), height() - 5 * f));
    QPainterPath flecha;
    const QPointF centro = boton.center() + QPointF(0, 1) * f;
    flecha.moveTo(centro + QPointF(-5, -3) * f);
    flecha.lineTo(centro + QPointF(0, 2) * f);
    flecha.lineTo(centro + QPointF(5, -3) * f);
    pintor.setPen(QPen(tinta, 2 * f, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPath(flecha);

    pintor.setPen(tinta);
    pintor.setFont(font());
    const QRect zonaTexto = ZonaTexto();
    pintor.drawText(zonaTexto, Qt::AlignLeft | Qt::AlignVCenter,
                    fontMetrics().elidedText(currentText(), Qt::ElideRight, zonaTexto.width()));
}
