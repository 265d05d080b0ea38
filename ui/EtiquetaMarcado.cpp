/*
 * Turns the markup into a paragraph of coloured runs and paints them side by side on one line.
 * LeerMarcado walks the text from tag to tag and keeps a stack of FONT colours; the top of the
 * stack colours each run. The widget reads the markup again whenever the markup, the font or the
 * palette changes, and it paints from the rectangle ZonaTexto gives. zonaPintada_ remembers the
 * last text area, so a new text repaints only the old area and the new one.
 */
#include "EtiquetaMarcado.h"

#include <QEvent>
#include <QPainter>

namespace {

// Value of `atributo="..."` inside a tag's text, or an empty view.
QStringView Atributo(QStringView etiqueta, QStringView atributo)
{
    // A match counts only when it starts the tag or follows whitespace, and is followed directly
    // by = and a quote, so "xcolor=" and "color =" are passed over. For `FONT color="#008000"` and
    // "color": i is 5, j is 10, the quote is at 11, and the value is sliced from 12 up to the
    // closing quote.
    qsizetype desde = 0;
    while (true) {
        const qsizetype i = etiqueta.indexOf(atributo, desde, Qt::CaseInsensitive);
        if (i < 0)
            return {};
        qsizetype j = i + atributo.size();
        const bool empiezaPalabra = i == 0 || etiqueta[i - 1].isSpace();
        if (empiezaPalabra && j + 1 < etiqueta.size() && etiqueta[j] == u'=') {
            const QChar comilla = etiqueta[j + 1];
            if (comilla == u'"' || comilla == u'\'') {
                const qsizetype fin = etiqueta.indexOf(comilla, j + 2);
                if (fin > 0)
                    return etiqueta.sliced(j + 2, fin - j - 2);
            }
        }
        // The next search resumes after this name, so it cannot find the same match again.
        desde = j;
    }
}

Qt::Alignment Alineacion(QStringView valor)
{
    if (valor.compare(u"center", Qt::CaseInsensitive) == 0)
        return Qt::AlignHCenter;
    if (valor.compare(u"right", Qt::CaseInsensitive) == 0)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// True for the bare name or for the name followed by whitespace: "P" and "P align=x" match, "PRE"
// does not.
bool EsEtiqueta(QStringView etiqueta, QStringView nombre)
{
    return etiqueta.startsWith(nombre, Qt::CaseInsensitive) &&
           (etiqueta.size() == nombre.size() || etiqueta[nombre.size()].isSpace());
}

} // namespace

QString ParrafoMarcado::TextoPlano() const
{
    QString texto;
    for (const TramoMarcado& tramo : tramos)
        texto += tramo.texto;
    return texto;
}

ParrafoMarcado LeerMarcado(QStringView marcado, const QColor& colorBase)
{
    ParrafoMarcado parrafo;
    // The colour stack starts with colorBase at the bottom, and that entry is never popped, so
    // text after a stray </FONT> keeps the base colour.
    QList<QColor> colores{colorBase};
    auto anadirTexto = [&](QStringView texto) {
        if (texto.isEmpty())
            return;
        // Text in the same colour as the last run joins that run, so two FONT tags of one colour
        // around "ca" and "sa" give a single run "casa".
        if (!parrafo.tramos.isEmpty() && parrafo.tramos.back().color == colores.back())
            parrafo.tramos.back().texto += texto;
        else
            parrafo.tramos.append({texto.toString(), colores.back()});
    };

    qsizetype i = 0;
    while (i < marcado.size()) {
        const qsizetype abre = marcado.indexOf(u'<', i);
        const qsizetype cierra = abre < 0 ? -1 : marcado.indexOf(u'>', abre);
        // When no '<' is left, or a '<' has no '>' after it, the rest of the text, '<' included,
        // becomes plain text.
        if (abre < 0 || cierra < 0) {
            anadirTexto(marcado.sliced(i));
            break;
        }
        anadirTexto(marcado.sliced(i, abre - i));
        const QStringView etiqueta = marcado.sliced(abre + 1, cierra - abre - 1).trimmed();
        if (EsEtiqueta(etiqueta, u"P")) {
            parrafo.alineacion = Alineacion(Atributo(etiqueta, u"align"));
        } else if (EsEtiqueta(etiqueta, u"FONT")) {
            const QColor color = QColor::fromString(Atributo(etiqueta, u"color"));
            // A colour that cannot be read repeats the current one, so its </FONT> still pops
            // exactly one level.
            colores.append(color.isValid() ? color : colores.back());
        } else if (EsEtiqueta(etiqueta, u"/FONT")) {
            if (colores.size() > 1)
                colores.removeLast();
        }
        i = cierra + 1;
    }
    return parrafo;
}

EtiquetaMarcado::EtiquetaMarcado(QWidget* padre) : QWidget(padre) {}

void EtiquetaMarcado::FijarMarcado(const QString& marcado)
{
    if (marcado == marcado_)
        return;
    marcado_ = marcado;
    // The base colour comes from the palette, which is why changeEvent reads the markup again.
    parrafo_ = LeerMarcado(marcado_, palette().color(QPalette::WindowText));
    // Only the old and the new text need repainting, not the whole strip.
    const QRect zona = ZonaTexto();
    update(zonaPintada_.united(zona));
    zonaPintada_ = zona;
}

void EtiquetaMarcado::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::PaletteChange) {
        parrafo_ = LeerMarcado(marcado_, palette().color(QPalette::WindowText));
        // After a font or palette change the whole widget counts as painted, so the next new text
        // repaints all of it too.
        zonaPintada_ = rect();
        update();
    }
    QWidget::changeEvent(evento);
}

QRect EtiquetaMarcado::ZonaTexto() const
{
    const QFontMetrics medidas = fontMetrics();
    const int ancho = medidas.horizontalAdvance(parrafo_.TextoPlano());
    const int alto = medidas.height();
    // Example: a widget 200 wide with a text advance of 80, centred, gives x = 60. With maxWidth
    // 20 the slack is 7, so the rectangle starts at 53 and is 94 wide.
    int x = 0;
    if (parrafo_.alineacion & Qt::AlignHCenter)
        x = (width() - ancho) / 2;
    else if (parrafo_.alineacion & Qt::AlignRight)
        x = width() - ancho;
    // A little slack on both sides for glyphs that overhang their advance (italics, "j").
    const int holgura = medidas.maxWidth() / 4 + 2;
    return QRect(x - holgura, (height() - alto) / 2, ancho + 2 * holgura, alto);
}

void EtiquetaMarcado::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setFont(font());
    const QRect zona = ZonaTexto();
    // This is the same slack ZonaTexto adds, taken back off so the first run starts at the aligned
    // x and not at the slack's edge.
    const int holgura = fontMetrics().maxWidth() / 4 + 2;
    QPointF punto(zona.left() + holgura, zona.top() + fontMetrics().ascent());
    for (const TramoMarcado& tramo : parrafo_.tramos) {
        pintor.setPen(tramo.color);
        pintor.drawText(punto, tramo.texto);
        // Each run starts where the previous run's advance ends.
        punto.rx() += fontMetrics().horizontalAdvance(tramo.texto);
    }
}
