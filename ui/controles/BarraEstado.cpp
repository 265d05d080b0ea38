/*
 * Paints a status bar whose panels are laid out from the right edge leftwards: the clock, then the
 * progress, then the sound speaker and the player's name, which take no width when absent, and the
 * notice, which fills what is left. The gradient strip and its separator lines are rendered into a
 * cached pixmap. A repaint copies the requested part of that pixmap and draws the texts whose
 * panels it touches. A one-shot precise timer rearms itself just past each second to update the
 * clock, and a second one-shot timer lets progress changes arriving close together cost a single
 * repaint. Clicks on the speaker or the name panel emit signals.
 */
#include "ui/controles/BarraEstado.h"

#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
const QColor kArriba{239, 246, 253};
const QColor kAbajo{199, 218, 240};
const QColor kTexto{31, 57, 115};
const QColor kBorde{121, 143, 167};
const QColor kTextoAviso{170, 30, 0};
constexpr int kAnchoReloj = 80;
constexpr int kAnchoProgreso = 250;
constexpr int kAnchoSonido = 24;
constexpr int kAnchoJugador = 170;
constexpr int kSangria = 8;
constexpr int kDemoraProgresoMs = 50;
} // namespace

BarraEstado::BarraEstado(QWidget* padre) : QWidget(padre)
{
    // The cached background covers every pixel on each paint, so Qt does not need to erase the
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(estilo::FuentePixeles("Segoe UI", 12));
    reloj_.setSingleShot(true);
    // A precise timer keeps each wake-up close to the requested millisecond, so the clock turns
    // just after the second does.
    reloj_.setTimerType(Qt::PreciseTimer);
    connect(&reloj_, &QTimer::timeout, this, &BarraEstado::Tictac);
    pintarProgreso_.setSingleShot(true);
    pintarProgreso_.setInterval(kDemoraProgresoMs);
    connect(&pintarProgreso_, &QTimer::timeout, this, &BarraEstado::PintarProgreso);
    // Set here so TextoReloj has a time before the bar is first shown.
    textoReloj_ = QTime::currentTime().toString("HH:mm:ss");
}

void BarraEstado::showEvent(QShowEvent* evento)
{
    // Refreshes the time at once and restarts the wake-ups that hideEvent stopped.
    Tictac();
    QWidget::showEvent(evento);
}

void BarraEstado::hideEvent(QHideEvent* evento)
{
    reloj_.stop(); // a hidden clock needs no wake-ups
    QWidget::hideEvent(evento);
}

void BarraEstado::Tictac()
{
    const QTime ahora = QTime::currentTime();
    const QString texto = ahora.toString("HH:mm:ss");
    // A wake-up that lands in the same second as the shown text repaints nothing.
    if (texto != textoReloj_) {
        textoReloj_ = texto;
        update(ZonaReloj());
    }
    // Next wake-up just after the coming second, whatever this one was late by.
    reloj_.start(1000 - ahora.msec() + 5);
}

QRect BarraEstado::ZonaReloj() const
{
    // With design widths that come out unscaled, an 800-pixel bar puts the clock at 720–799, the
    // progress at 470–719, the speaker at 446–469 and the name at 276–445, leaving 0–275 for the
    // notice.
    const int ancho = qRound(escala::Medida(this, kAnchoReloj));
    return {width() - ancho, 0, ancho, height()};
}

QRect BarraEstado::ZonaProgreso() const
{
    const int ancho = qRound(escala::Medida(this, kAnchoProgreso));
    return {ZonaReloj().left() - ancho, 0, ancho, height()};
}

QRect BarraEstado::ZonaSonido() const
{
    // No sound level gives a zero-width panel, so the panels to its left move right and a click
    // can never land in it.
    const int ancho = sonido_ ? qRound(escala::Medida(this, kAnchoSonido)) : 0;
    return {ZonaProgreso().left() - ancho, 0, ancho, height()};
}

QRect BarraEstado::ZonaJugador() const
{
    const int ancho = textoJugador_.isEmpty() ? 0 : qRound(escala::Medida(this, kAnchoJugador));
    return {ZonaSonido().left() - ancho, 0, ancho, height()};
}

QRect BarraEstado::ZonaAviso() const
{
    // The notice takes everything left of the name panel, however wide the bar is.
    return {0, 0, ZonaJugador().left(), height()};
}

void BarraEstado::FijarSonido(std::optional<motor::NivelSonido> nivel)
{
    if (nivel == sonido_)
        return;
    // Only showing or hiding the speaker moves the panels to its left; a new level alone changes
    // just the icon.
    const bool cambiaZona = nivel.has_value() != sonido_.has_value();
    sonido_ = nivel;
    ActualizarPista();
    if (cambiaZona) {
        // The cached background's key does not include the speaker, so it has to be dropped here
        // by hand.
        fondo_ = QPixmap(); // the separators move
        update();
    } else {
        update(ZonaSonido());
    }
}

void BarraEstado::FijarJugador(const QString& nombre)
{
    if (nombre == textoJugador_)
        return;
    textoJugador_ = nombre;
    // Drawn again in full even when only the name changes, because the background is rebuilt and
    // the notice panel may change width.
    fondo_ = QPixmap();
    ActualizarPista();
    update();
}

// What the mouse finds where: the tooltip names the zone and the key that does the same.
void BarraEstado::ActualizarPista()
{
    QStringList partes;
    if (!textoJugador_.isEmpty())
        partes << QStringLiteral("Cambiar de jugador (F5)");
    if (sonido_) {
        // Indexed by the level's integer value, in the order these three names are listed.
        static const QString kNiveles[] = {QStringLiteral("Todos"), QStringLiteral("Solo errores"),
                                           QStringLiteral("Ninguno")};
        partes << QStringLiteral("Sonido: %1 (F6)").arg(kNiveles[int(*sonido_)]);
    }
    // With neither a name nor a sound level, the tooltip is empty.
    setToolTip(partes.join(QStringLiteral(" · ")));
}

void BarraEstado::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        const QPoint punto = evento->position().toPoint();
        // Zero-width panels contain no point, so a hidden speaker or name never emits a signal.
        if (ZonaSonido().contains(punto))
            emit sonidoPulsado();
        else if (ZonaJugador().contains(punto))
            emit jugadorPulsado();
    }
    QWidget::mousePressEvent(evento);
}

void BarraEstado::FijarProgreso(const QString& texto)
{
    if (texto == textoProgreso_)
        return;
    // The panel keeps showing progresoMostrado_ until the timer fires; a running timer is not
    // restarted, so a stream of keys is shown at most 50 ms after the first of them.
    textoProgreso_ = texto;
    // Shown within a twentieth of a second rather than with every key: a fast typist's
    // keys then cost the word and the key alone, and a child sees no difference.
    if (!pintarProgreso_.isActive())
        pintarProgreso_.start();
}

void BarraEstado::PintarProgreso()
{
    if (progresoMostrado_ == textoProgreso_)
        return;
    // The separator left of the progress comes and goes with it.
    const bool separador = progresoMostrado_.isEmpty() != textoProgreso_.isEmpty();
    progresoMostrado_ = textoProgreso_;
    // One pixel more to the left takes in the separator line, which Fondo rebuilds on the next
    // paint because the separator flag has changed.
    update(separador ? ZonaProgreso().adjusted(-1, 0, 0, 0) : ZonaProgreso());
}

void BarraEstado::FijarAviso(const QString& texto)
{
    if (texto == textoAviso_)
        return;
    textoAviso_ = texto;
    update(ZonaAviso());
}

// The strip with its lines is drawn once per size; a repaint copies the part asked for
// and draws the texts that lie in it, laid out once each.
const QPixmap& BarraEstado::Fondo()
{
    const qreal escala = devicePixelRatioF();
    const bool conSeparador = !progresoMostrado_.isEmpty();
    // The cache holds while the pixel size, the device pixel ratio and whether the progress
    // separator is drawn all stay the same.
    if (fondo_.size() == size() * escala && fondo_.devicePixelRatio() == escala &&
        fondoConSeparador_ == conSeparador)
        return fondo_;
    fondo_ = QPixmap(size() * escala);
    fondo_.setDevicePixelRatio(escala);
    fondoConSeparador_ = conSeparador;
    QPainter pintor(&fondo_);
    QLinearGradient relleno(0, 0, 0, height());
    relleno.setColorAt(0, kArriba);
    relleno.setColorAt(1, kAbajo);
    pintor.fillRect(rect(), relleno);
    pintor.setPen(kBorde);
    pintor.drawLine(0, 0, width() - 1, 0);
    // Separators stop three design pixels short of the top and bottom edges.
    const int margen = qRound(escala::Medida(this, 3));
    const auto separador = [&](int x) { pintor.drawLine(x, margen, x, height() - 1 - margen); };
    separador(ZonaReloj().left());
    if (conSeparador)
        separador(ZonaProgreso().left());
    if (sonido_)
        separador(ZonaSonido().left());
    if (!textoJugador_.isEmpty())
        separador(ZonaJugador().left());
    return fondo_;
}

void BarraEstado::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    const QRect parte = evento->rect();
    const qreal escala = devicePixelRatioF();
    // The source rectangle is in device pixels: at ratio 2, part (10, 0, 20×24) copies (20, 0,
    // 40×48) from the pixmap.
    pintor.drawPixmap(parte, Fondo(), QRectF(parte.topLeft() * escala, parte.size() * escala));
    pintor.setFont(font());

    pintor.setPen(kTexto);
    // Each text is drawn only when its panel meets the repainted part, so a clock tick draws the
    // clock alone.
    if (parte.intersects(ZonaReloj()))
        pintor.drawText(ZonaReloj(), Qt::AlignCenter, textoReloj_);
    if (parte.intersects(ZonaProgreso()) && !progresoMostrado_.isEmpty())
        pintor.drawText(ZonaProgreso(), Qt::AlignCenter, progresoMostrado_);
    if (parte.intersects(ZonaJugador()) && !textoJugador_.isEmpty()) {
        // A name is plain text, cut to its panel, whatever it holds.
        const int sangria = qRound(escala::Medida(this, kSangria));
        const QRect zona = ZonaJugador().adjusted(sangria, 0, -sangria, 0);
        pintor.drawText(
            zona, Qt::AlignLeft | Qt::AlignVCenter,
            pintor.fontMetrics().elidedText(textoJugador_, Qt::ElideRight, zona.width()));
    }
    if (parte.intersects(ZonaSonido()) && sonido_)
        PintarAltavoz(pintor);
    if (parte.intersects(ZonaAviso()) && !textoAviso_.isEmpty()) {
        const int sangria = qRound(escala::Medida(this, kSangria));
        pintor.setPen(kTextoAviso);
        pintor.drawText(ZonaAviso().adjusted(sangria, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        textoAviso_);
    }
}

// A speaker with two waves ("Todos"), one ("Solo errores") or a cross ("Ninguno"), drawn in
// design pixels inside its panel.
void BarraEstado::PintarAltavoz(QPainter& pintor) const
{
    const QRect zona = ZonaSonido();
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the panel's centre, half a pixel back so that whole-number coordinates
    // land on pixel centres.
    pintor.translate(zona.center() - QPointF(0.5, 0.5));
    const qreal k = escala::Medida(this, 1);
    // Scaling by one design pixel lets the shapes below be given in design units at any scale.
    pintor.scale(k, k);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(kTexto);
    const QPointF cuerpo[] = {{-7, -2.5}, {-4, -2.5}, {0, -6}, {0, 6}, {-4, 2.5}, {-7, 2.5}};
    pintor.drawPolygon(cuerpo, 6);
    QPen trazo(kTexto, 1.4, Qt::SolidLine, Qt::RoundCap);
    pintor.setPen(trazo);
    pintor.setBrush(Qt::NoBrush);
    switch (*sonido_) {
    case motor::NivelSonido::Todos:
        // Angles are in sixteenths of a degree: each arc starts at −50° and spans 100°, opening to
        // the right of the cone.
        pintor.drawArc(QRectF(-6, -7, 14, 14), -50 * 16, 100 * 16);
        [[fallthrough]];
    case motor::NivelSonido::SoloErrores:
        pintor.drawArc(QRectF(-3, -4, 8, 8), -50 * 16, 100 * 16);
        break;
    case motor::NivelSonido::Ninguno:
        trazo.setColor(kTextoAviso);
        pintor.setPen(trazo);
        pintor.drawLine(QPointF(2.5, -3), QPointF(8, 3));
        pintor.drawLine(QPointF(2.5, 3), QPointF(8, -3));
        break;
    }
    pintor.restore();
}
