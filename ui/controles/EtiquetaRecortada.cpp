/*
 * Keeps the full text in completo_ and shows an elided one-line copy of it. Recortar rebuilds that
 * copy whenever the text, the size or the font changes, because the cut point depends on both the
 * width and the font.
 */
#include "ui/controles/EtiquetaRecortada.h"

#include <QEvent>

QString UnaLinea(const QString& texto)
{
    QString linea = texto;
    for (QChar& c : linea) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        // Each of these characters is replaced one for one, so the text keeps its length; all
        // other characters stay as they are.
        case QChar::Separator_Paragraph: c = u' '; break;
        default: break;
        }
    }
    return linea;
}

EtiquetaRecortada::EtiquetaRecortada(QWidget* padre) : QLabel(padre)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The label keeps the size it was given, whatever the text.
    setMinimumWidth(1);
}

void EtiquetaRecortada::FijarTexto(const QString& texto)
{
    completo_ = texto;
    // The accessible name takes the full text, not the elided one.
    setAccessibleName(texto);
    Recortar();
}

void EtiquetaRecortada::Recortar()
{
    // The text is elided to contentsRect's width, so the label's margins are left out.
    setText(fontMetrics().elidedText(UnaLinea(completo_), Qt::ElideRight, contentsRect().width()));
}

void EtiquetaRecortada::resizeEvent(QResizeEvent* evento)
{
    QLabel::resizeEvent(evento);
    Recortar();
}

void EtiquetaRecortada::changeEvent(QEvent* evento)
{
    QLabel::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        Recortar();
}
