#include "ui/controles/EtiquetaMarcado.h"

#include "ui/Accesibilidad.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// The largest glyphs, in device pixels, that Qt's raster engine takes from its glyph cache.
constexpr int kMayorGlifoEnCache = 64;

// Value of `atributo="..."` inside a tag's text, or an empty view.
QStringView Atributo(QStringView etiqueta, QStringView atributo)
{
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
    QList<QColor> colores{colorBase};
    auto anadirTexto = [&](QStringView texto) {
        if (texto.isEmpty())
            return;
        if (!parrafo.tramos.isEmpty() && parrafo.tramos.back().color == colores.back())
            parrafo.tramos.back().texto += texto;
        else
            parrafo.tramos.append({texto.toString(), colores.back()});
    };

    qsizetype i = 0;
    while (i < marcado.size()) {
        const qsizetype abre = marcado.indexOf(u'<', i);
        const qsizetype cierra = abre < 0 ? -1 : marcado.indexOf(u'>', abre);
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
            colores.append(color.isValid() ? color : colores.back());
        } else if (EsEtiqueta(etiqueta, u"/FONT")) {
            if (colores.size() > 1)
                colores.removeLast();
        }
        i = cierra + 1;
    }
    return parrafo;
}

EtiquetaMarcado::EtiquetaMarcado(QWidget* padre) : QWidget(padre)
{
    accesibilidad::Registrar();
}

void EtiquetaMarcado::FijarMarcado(const QString& marcado)
{
    if (marcado == marcado_)
        return;
    marcado_ = marcado;
    parrafo_ = LeerMarcado(marcado_, palette().color(QPalette::WindowText));
    Maquetar();
    // Only the old and the new text need repainting, not the whole strip.
    const QRect zona = ZonaTexto();
    update(zonaPintada_.united(zona));
    zonaPintada_ = zona;
}

void EtiquetaMarcado::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::PaletteChange) {
        parrafo_ = LeerMarcado(marcado_, palette().color(QPalette::WindowText));
        lineaValida_ = false;
        Maquetar();
        zonaPintada_ = rect();
        update();
    }
    QWidget::changeEvent(evento);
}

void EtiquetaMarcado::Maquetar()
{
    const QString plano = parrafo_.TextoPlano();
    if (lineaValida_ && plano == linea_.text())
        return;
    // The font as a painter on this widget resolves it.
    const QFont fuente(font(), this);
    const QFontMetrics medidas(fuente);
    altoLinea_ = medidas.height();
    // A little slack on both sides for glyphs that overhang their advance (italics, "j").
    holgura_ = medidas.maxWidth() / 4 + 2;
    linea_.setFont(fuente);
    linea_.setText(plano);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::NoWrap);
    linea_.setTextOption(opcion);
    linea_.beginLayout();
    QTextLine linea = linea_.createLine();
    if (linea.isValid())
        linea.setLineWidth(0); // no wrapping: the line takes its natural width
    linea_.endLayout();
    anchoTexto_ = linea.isValid() ? linea.naturalTextWidth() : 0;
    glifos_ = linea_.glyphRuns();
    // Large type is drawn as outlines, not from the glyph cache, and an outline costs its
    // whole length even where it is clipped away: there each run of colour draws only the
    // glyphs of its own characters (and their neighbours, for overhangs and ligatures).
    glifosPorCaracter_.clear();
    if (QFontInfo(fuente).pixelSize() * devicePixelRatioF() > kMayorGlifoEnCache) {
        for (qsizetype i = 0; i < plano.size(); ++i)
            glifosPorCaracter_.push_back(linea_.glyphRuns(int(i), 1));
    }
    bordes_.clear();
    for (qsizetype i = 0; i <= plano.size(); ++i)
        bordes_.push_back(linea.isValid() ? linea.cursorToX(int(i)) : 0);
    lineaValida_ = true;
}

QRect EtiquetaMarcado::ZonaTexto() const
{
    const int ancho = qCeil(anchoTexto_);
    int x = 0;
    if (parrafo_.alineacion & Qt::AlignHCenter)
        x = (width() - ancho) / 2;
    else if (parrafo_.alineacion & Qt::AlignRight)
        x = width() - ancho;
    return QRect(x - holgura_, (height() - altoLinea_) / 2, ancho + 2 * holgura_, altoLinea_);
}

void EtiquetaMarcado::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QRect zona = ZonaTexto();
    const QPointF origen(zona.left() + holgura_, zona.top());
    // Each run of colour draws the whole word clipped to its own characters: the word keeps
    // the positions it was shaped with, and a key press reshapes nothing.
    qsizetype desde = 0;
    for (qsizetype i = 0; i < parrafo_.tramos.size(); ++i) {
        const TramoMarcado& tramo = parrafo_.tramos[i];
        const qsizetype hasta = std::min(desde + tramo.texto.size(), qsizetype(bordes_.size()) - 1);
        if (parrafo_.tramos.size() > 1) {
            // The outer edges stay open so that overhanging glyphs keep their ends.
            const int izquierda = i == 0 ? zona.left() : qRound(origen.x() + bordes_[desde]);
            const int derecha = i + 1 == parrafo_.tramos.size()
                                    ? zona.right() + 1
                                    : qRound(origen.x() + bordes_[hasta]);
            pintor.setClipRect(QRect(izquierda, zona.top(), derecha - izquierda, zona.height()));
        }
        pintor.setPen(tramo.color);
        if (glifosPorCaracter_.empty()) {
            for (const QGlyphRun& glifos : glifos_)
                pintor.drawGlyphRun(origen, glifos);
        } else {
            const qsizetype primero = std::max<qsizetype>(desde - 1, 0);
            const qsizetype ultimo =
                std::min<qsizetype>(hasta + 1, qsizetype(glifosPorCaracter_.size()));
            for (qsizetype c = primero; c < ultimo; ++c) {
                for (const QGlyphRun& glifos : glifosPorCaracter_[std::size_t(c)])
                    pintor.drawGlyphRun(origen, glifos);
            }
        }
        desde = hasta;
    }
}
