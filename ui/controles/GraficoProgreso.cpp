/*
 * Plots each saved game's words per minute and hit percentage as two lines over a shared grid.
 * FijarPartidas stores the games, picks a rounded axis top in maximo_, and invalidates the cached
 * grouping. Agrupar runs lazily, from paintEvent or the point accessors. It merges consecutive
 * games into at most one group per 3 pixels of plotting width and caches the averaged points until
 * the widget's size changes. paintEvent draws the sheet, titles, axis labels, game numbers and
 * dates, then the min–max bands and the lines. resumen supplies the accessible name.
 */
#include "ui/controles/GraficoProgreso.h"

#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Room round the values, in design pixels: the axes' numbers and titles.
constexpr qreal kIzquierda = 44;
// The margins are in design pixels and are multiplied by escala::Factor wherever they are used.
constexpr qreal kDerecha = 52;
constexpr qreal kArriba = 30;
constexpr qreal kAbajo = 44;
// One group of games per this many pixels of width, at most.
constexpr qreal kPixelesPorGrupo = 3;
// Up to this many groups each gets a dot, so one game or a few still show.
constexpr int kMaxPuntosVisibles = 40;
// With 4 divisions the right axis reads 0, 25, 50, 75 and 100 %.
constexpr int kDivisiones = 4; // the value axes' steps; 25 % each on the right

const QColor kRejilla{197, 210, 223};
const QColor kTinta = estilo::kTextoDialogo;

// NaN and infinities become 0; any other value is clamped into 0..tope, so a negative value also
// becomes 0.
double Valor(double v, double tope)
{
    return std::isfinite(v) ? std::clamp(v, 0.0, tope) : 0.0;
}

// The step of the words-per-minute axis: a round number, four of which reach `maximo`.
double Paso(double maximo)
{
    // The bases are tried for 1, then 10, then 100, and so on. For example, a maximum of 30 skips
    // 2 to 7.5 and takes 8, giving an axis top of 32. A maximum of 37 finds no base at 1 and takes
    // 10, giving 40. A maximum of 0 takes 2, giving 8.
    static constexpr double kBases[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 8};
    for (double potencia = 1;; potencia *= 10) {
        for (const double base : kBases) {
            const double paso = base * potencia;
            // Whole numbers only: 1.5 and the like wait for the tens.
            if (paso >= 2 && paso == std::floor(paso) && kDivisiones * paso >= maximo)
                return paso;
        }
    }
}

// Every step of 1, 2 or 5 times a power of ten such that about `cabida` labels fit.
int PasoPartidas(int partidas, int cabida)
{
    for (int potencia = 1;; potencia *= 10) {
        for (const int base : {1, 2, 5}) {
            // The division is integral: with 120 games and room for 10 labels, 120/10 = 12 is not
            // below 10 but 120/20 = 6 is, so the step is 20. A room of 0 or less counts as 1, and
            // 0 games give a step of 1.
            if (partidas / (base * potencia) < std::max(cabida, 1))
                return base * potencia;
        }
    }
}

QString Fecha(const QDateTime& fecha)
{
    if (!fecha.isValid())
        return {};
    // The Spanish locale is fixed, so month names come out in Spanish whatever the system
    // language; an invalid date gives an empty string.
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(fecha.date(), "d MMM yyyy");
}

} // namespace

GraficoProgreso::GraficoProgreso(QWidget* padre) : QWidget(padre)
{
    setFont(estilo::FuentePixeles("Segoe UI", 13));
    setAccessibleDescription(
        QStringLiteral("Gráfica de las palabras por minuto y el % de aciertos de cada partida"));
    // Starting from an empty list sets maximo_ to 4·2 = 8 and gives the chart its accessible name
    // before any data arrives.
    FijarPartidas({});
}

void GraficoProgreso::FijarPartidas(const QList<PuntoPartida>& partidas)
{
    partidas_ = partidas;
    double mayor = 0;
    for (const PuntoPartida& p : partidas_)
        mayor = std::max(mayor, Valor(p.palabrasPorMinuto, 1e9));
    // maximo_ is always four times a whole step, so every grid label maximo_·k/4 is a whole
    // number.
    maximo_ = kDivisiones * Paso(mayor);
    // An empty size never equals size(), so the next Agrupar rebuilds even when the new data
    // arrives at an unchanged size.
    tamanoAgrupado_ = {};
    setAccessibleName(resumen());
    update();
}

QString GraficoProgreso::resumen() const
{
    if (partidas_.isEmpty())
        return QStringLiteral("Todavía no hay partidas guardadas");
    const PuntoPartida& ultima = partidas_.back();
    // Words are rounded to the nearest, but hits are floored, so 99.6 % reads as 99 % and only a
    // perfect game says 100 %.
    const long palabras = std::lround(Valor(ultima.palabrasPorMinuto, 1e9));
    const int aciertos = int(std::floor(Valor(ultima.porcentajeAciertos, 100)));
    const QString cifras = QStringLiteral("%1 %2 por minuto, %3 % de aciertos")
                               .arg(palabras)
                               .arg(palabras == 1 ? "palabra" : "palabras")
                               .arg(aciertos);
    if (partidas_.size() == 1)
        return QStringLiteral("1 partida: ") + cifras;
    return QStringLiteral("%1 partidas; última: ").arg(partidas_.size()) + cifras;
}

QRectF GraficoProgreso::zonaDatos() const
{
    const qreal f = escala::Factor(this);
    return QRectF(rect()).adjusted(kIzquierda * f, kArriba * f, -kDerecha * f, -kAbajo * f);
}

QPointF GraficoProgreso::Punto(double indice, double valor, double tope) const
{
    const QRectF zona = zonaDatos();
    const qsizetype n = partidas_.size();
    // Points are spread by index from the left edge to the right edge, and one game sits in the
    // centre. Fractional indices place group midpoints between games.
    const double x =
        n <= 1 ? zona.center().x() : zona.left() + zona.width() * indice / double(n - 1);
    // y is measured up from the bottom; a value beyond tope is clamped so the point stays on the
    // sheet.
    const double y = zona.bottom() - zona.height() * Valor(valor, tope) / tope;
    return {x, y};
}

const QList<QPointF>& GraficoProgreso::puntosPalabras() const
{
    Agrupar();
    return puntosPalabras_;
}

const QList<QPointF>& GraficoProgreso::puntosAciertos() const
{
    Agrupar();
    return puntosAciertos_;
}

void GraficoProgreso::Agrupar() const
{
    // The cache is keyed only on the widget's size, which is why FijarPartidas and resizeEvent
    // clear tamanoAgrupado_.
    if (tamanoAgrupado_ == size())
        return;
    tamanoAgrupado_ = size();
    grupos_.clear();
    puntosPalabras_.clear();
    puntosAciertos_.clear();
    const qint64 n = partidas_.size();
    if (n == 0)
        return;
    // At 3 pixels per group a 300-pixel plot holds at most 100 groups; a very narrow plot still
    // gets 1.
    const qint64 cabida = std::max<qint64>(1, qint64(zonaDatos().width() / kPixelesPorGrupo));
    const qint64 numeroGrupos = std::min(n, cabida);
    grupos_.reserve(numeroGrupos);
    for (qint64 g = 0; g < numeroGrupos; ++g) {
        // This integer split covers every game once, in order. For example, 250 games in 100
        // groups gives group 0 = games 0–1 and group 1 = games 2–4, so each group holds 2 or 3
        // games. No group is empty, because numeroGrupos ≤ n.
        const qint64 desde = g * n / numeroGrupos;
        const qint64 hasta = (g + 1) * n / numeroGrupos; // past the last
        // The index is the midpoint of the group's first and last game, e.g. 0.5 for games 0 and
        // 1. The starting minima and maxima (1e300/0 and 100/0) give way to the first game's
        // values.
        Grupo grupo{(desde + hasta - 1) / 2.0, 0, 0, 1e300, 0, 100, 0};
        for (qint64 i = desde; i < hasta; ++i) {
            // Words are clamped to maximo_, so averages and bands stay inside the axis.
            const double palabras = Valor(partidas_[i].palabrasPorMinuto, maximo_);
            const double aciertos = Valor(partidas_[i].porcentajeAciertos, 100);
            grupo.palabras += palabras;
            grupo.aciertos += aciertos;
            grupo.minPalabras = std::min(grupo.minPalabras, palabras);
            grupo.maxPalabras = std::max(grupo.maxPalabras, palabras);
            grupo.minAciertos = std::min(grupo.minAciertos, aciertos);
            grupo.maxAciertos = std::max(grupo.maxAciertos, aciertos);
        }
        grupo.palabras /= double(hasta - desde);
        grupo.aciertos /= double(hasta - desde);
        grupos_.append(grupo);
        // The points are converted to pixels at the current size, which is why a resize has to
        // rebuild them.
        puntosPalabras_.append(Punto(grupo.indice, grupo.palabras, maximo_));
        puntosAciertos_.append(Punto(grupo.indice, grupo.aciertos, 100));
    }
}

void GraficoProgreso::resizeEvent(QResizeEvent* evento)
{
    // Only the cache is reset here; the grouping is rebuilt at the next paint, at the new width.
    tamanoAgrupado_ = {};
    QWidget::resizeEvent(evento);
}

void GraficoProgreso::paintEvent(QPaintEvent*)
{
    // Grouping runs first, so grupos_ and both point lists match the size being painted.
    Agrupar();
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal f = escala::Factor(this);
    const QRectF zona = zonaDatos();
    const QFontMetricsF medidas(font());
    const qreal renglon = medidas.height();

    // A white sheet behind the values.
    pintor.setPen(QPen(kRejilla, 1 * f));
    // Alpha 200 lets the background beneath show faintly through the sheet.
    pintor.setBrush(QColor(255, 255, 255, 200));
    pintor.drawRoundedRect(zona, 4 * f, 4 * f);

    // The axes' titles, in their lines' colours, each over its own axis.
    QFont titulo = font();
    titulo.setBold(true);
    pintor.setFont(titulo);
    const qreal muestra = 14 * f;
    // This is the vertical middle for the title swatches, set 2 scaled pixels above the centre of
    // the top margin.
    const qreal medioTitulo = kArriba * f / 2 - 2 * f;
    const QRectF tituloIzquierda(0, 0, width() / 2.0, kArriba * f - 4 * f);
    pintor.fillRect(QRectF(2 * f, medioTitulo - 2 * f, muestra, 4 * f), kColorPalabras);
    pintor.setPen(kColorPalabras.darker(120));
    pintor.drawText(tituloIzquierda.adjusted(muestra + 8 * f, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Palabras por minuto"));
    const QString textoAciertos = QStringLiteral("% de aciertos");
    const qreal anchoAciertos = QFontMetricsF(titulo).horizontalAdvance(textoAciertos);
    // The right swatch is placed just left of the right-aligned title: the widget's width minus a
    // 2-pixel edge, the text's width, an 8-pixel gap and the swatch itself.
    pintor.fillRect(QRectF(width() - 2 * f - anchoAciertos - 8 * f - muestra, medioTitulo - 2 * f,
                           muestra, 4 * f),
                    kColorAciertos);
    pintor.setPen(kColorAciertos.darker(130));
    pintor.drawText(QRectF(width() / 2.0, 0, width() / 2.0 - 2 * f, kArriba * f - 4 * f),
                    Qt::AlignRight | Qt::AlignVCenter, textoAciertos);
    pintor.setFont(font());

    // The value axes share their grid lines: four steps each.
    for (int k = 0; k <= kDivisiones; ++k) {
        const qreal y = zona.bottom() - zona.height() * k / kDivisiones;
        // k = 0 and k = 4 fall on the sheet's own edges, so only the three inner levels get dashed
        // lines; every level still gets its labels.
        if (k > 0 && k < kDivisiones) {
            pintor.setPen(QPen(kRejilla, 1 * f, Qt::DashLine));
            pintor.drawLine(QPointF(zona.left(), y), QPointF(zona.right(), y));
        }
        pintor.setPen(kColorPalabras.darker(120));
        pintor.drawText(QRectF(0, y - renglon / 2, kIzquierda * f - 6 * f, renglon),
                        Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(std::lround(maximo_ * k / kDivisiones)));
        pintor.setPen(kColorAciertos.darker(130));
        pintor.drawText(QRectF(zona.right() + 6 * f, y - renglon / 2, kDerecha * f, renglon),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("%1 %").arg(100 * k / kDivisiones));
    }

    const qsizetype n = partidas_.size();
    // The games' numbers under the values, and their dates and title below.
    pintor.setPen(kTinta);
    const QRectF filaNumeros(zona.left(), zona.bottom() + 2 * f, zona.width(), renglon);
    const QRectF filaTitulo(0, filaNumeros.bottom() + 2 * f, width(), renglon);
    QString tituloPartidas = QStringLiteral("Partidas");
    // A single game has no axis ends to carry dates, so its date goes into the title instead.
    if (n == 1 && partidas_.front().fecha.isValid())
        tituloPartidas += QStringLiteral(" (%1)").arg(Fecha(partidas_.front().fecha));
    pintor.drawText(filaTitulo, Qt::AlignHCenter | Qt::AlignVCenter, tituloPartidas);
    // With no games, a message fills the plot and painting stops before the numbers, bands and
    // lines.
    if (n == 0) {
        QFont grande = font();
        grande.setPixelSize(qRound(18 * f));
        pintor.setFont(grande);
        pintor.drawText(zona, Qt::AlignCenter | Qt::TextWordWrap,
                        QStringLiteral("Todavía no hay partidas guardadas.\n"
                                       "¡Juega una y aparecerá aquí!"));
        return;
    }
    // The dates of the first and the last game under the ends of the axis.
    if (n > 1) {
        // The first date is left-aligned at the plot's left edge, and the last is right-aligned at
        // the plot's right edge.
        pintor.drawText(filaTitulo.adjusted(zona.left(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        Fecha(partidas_.front().fecha));
        pintor.drawText(filaTitulo.adjusted(0, 0, -(width() - zona.right()), 0),
                        Qt::AlignRight | Qt::AlignVCenter, Fecha(partidas_.back().fecha));
    }
    // Numbers well apart: about one per 40 pixels more than the widest takes.
    const qreal anchoNumero = medidas.horizontalAdvance(QString::number(n)) + 12 * f;
    // The room passed in is how many labels fit across the plot at a label's width plus 40 scaled
    // pixels each.
    const int paso = PasoPartidas(int(n), int(zona.width() / (anchoNumero + 40 * f)));
    qreal ultimaX = -1e9;
    const auto numero = [&](qsizetype partida) {
        // Game numbers start at 1 and indices at 0, so game k sits at index k−1. The tope of 1
        // only serves to get x.
        const qreal x = Punto(double(partida - 1), 0, 1).x();
        // A label closer than one label width to the last one drawn is skipped. For example, with
        // a step of 2, game 2 may be dropped after game 1.
        if (x - ultimaX < anchoNumero)
            return;
        ultimaX = x;
        pintor.drawLine(QPointF(x, zona.bottom()), QPointF(x, zona.bottom() + 3 * f));
        pintor.drawText(QRectF(x - anchoNumero / 2, filaNumeros.top(), anchoNumero, renglon),
                        Qt::AlignHCenter | Qt::AlignTop, QString::number(partida));
    };
    // Game 1 is always labelled first, then every multiple of the step.
    numero(1);
    for (qsizetype partida = paso; partida <= n; partida += paso)
        numero(partida);

    // A band from the lowest to the highest game of each group, where groups hold several.
    const bool bandas = grupos_.size() < n;
    const auto linea = [&](const QList<QPointF>& puntos, const QColor& color, double Grupo::*minimo,
                           double Grupo::*maximo, double tope) {
        if (bandas) {
            QPainterPath banda;
            for (qsizetype g = 0; g < grupos_.size(); ++g) {
                const QPointF p = Punto(grupos_[g].indice, grupos_[g].*maximo, tope);
                // The band's outline runs left to right along the maxima, then back along the
                // minima, and closes into one filled area.
                g == 0 ? banda.moveTo(p) : banda.lineTo(p);
            }
            for (qsizetype g = grupos_.size() - 1; g >= 0; --g)
                banda.lineTo(Punto(grupos_[g].indice, grupos_[g].*minimo, tope));
            banda.closeSubpath();
            QColor claro = color;
            claro.setAlpha(45);
            pintor.fillPath(banda, claro);
        }
        pintor.setPen(QPen(color, 2.5 * f, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawPolyline(puntos.constData(), int(puntos.size()));
        // Above 40 points the dots would crowd together, so only the line is drawn.
        if (puntos.size() <= kMaxPuntosVisibles) {
            // Larger where there is no line to follow.
            const qreal radio = (puntos.size() <= 2 ? 7 : 4.5) * f;
            pintor.setBrush(color);
            pintor.setPen(QPen(Qt::white, 1.5 * f));
            for (const QPointF& p : puntos)
                pintor.drawEllipse(p, radio, radio);
        }
    };
    // The hits are drawn first, so the words-per-minute line and its dots lie on top where the two
    // cross.
    linea(puntosAciertos_, kColorAciertos, &Grupo::minAciertos, &Grupo::maxAciertos, 100);
    linea(puntosPalabras_, kColorPalabras, &Grupo::minPalabras, &Grupo::maxPalabras, maximo_);
}
