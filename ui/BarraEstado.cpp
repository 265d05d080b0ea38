/*
 * Paints a status bar split from right to left into clock, progress and warning zones, with widths
 * that scale with the window's factor. A single-shot timer, re-armed on each tick, refreshes the
 * clock text and repaints only the clock zone. The setters repaint only their own zone, and only
 * when the text changes.
 */
#include "BarraEstado.h"

#include "Escala.h"
#include "Estilo.h"

#include <QPainter>

namespace {
const QColor kArriba{239, 246, 253};
const QColor kAbajo{199, 218, 240};
const QColor kTexto{31, 57, 115};
const QColor kBorde{121, 143, 167};
const QColor kTextoAviso{170, 30, 0};
constexpr int kAnchoReloj = 80;
constexpr int kAnchoProgreso = 250;
constexpr int kSangria = 8;
} // namespace

BarraEstado::BarraEstado(QWidget* padre) : QWidget(padre)
{
    // paintEvent fills the whole rectangle with the gradient, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(estilo::FuentePixeles("Segoe UI", 12));
    reloj_.setSingleShot(true);
    reloj_.setTimerType(Qt::PreciseTimer);
    connect(&reloj_, &QTimer::timeout, this, &BarraEstado::Tictac);
    // Gives TextoReloj a value before the first show.
    textoReloj_ = QTime::currentTime().toString("HH:mm:ss");
}

void BarraEstado::showEvent(QShowEvent* evento)
{
    // Refreshes the clock at once and starts the timer chain that hideEvent stops.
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
    if (texto != textoReloj_) {
        textoReloj_ = texto;
        // Only the clock zone is repainted, and only when the shown second changed.
        update(ZonaReloj());
    }
    // Next wake-up just after the coming second, whatever this one was late by.
    reloj_.start(1000 - ahora.msec() + 5);
}

QRect BarraEstado::ZonaReloj() const
{
    // Example at factor 1 and width 800: the clock takes 720–800, progress 470–720, and the
    // warning 0–470.
    const int ancho = qRound(escala::Medida(this, kAnchoReloj));
    return {width() - ancho, 0, ancho, height()};
}

QRect BarraEstado::ZonaProgreso() const
{
    const int ancho = qRound(escala::Medida(this, kAnchoProgreso));
    return {ZonaReloj().left() - ancho, 0, ancho, height()};
}

QRect BarraEstado::ZonaAviso() const
{
    return {0, 0, ZonaProgreso().left(), height()};
}

void BarraEstado::FijarProgreso(const QString& texto)
{
    // The same text again causes no repaint.
    if (texto == textoProgreso_)
        return;
    textoProgreso_ = texto;
    update(ZonaProgreso());
}

void BarraEstado::FijarAviso(const QString& texto)
{
    if (texto == textoAviso_)
        return;
    textoAviso_ = texto;
    update(ZonaAviso());
}

void BarraEstado::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    QLinearGradient relleno(0, 0, 0, height());
    relleno.setColorAt(0, kArriba);
    relleno.setColorAt(1, kAbajo);
    pintor.fillRect(rect(), relleno);

    pintor.setPen(kBorde);
    pintor.drawLine(0, 0, width() - 1, 0);
    const QRect reloj = ZonaReloj();
    const int margen = qRound(escala::Medida(this, 3));
    // Draws the separator left of the clock, inset by margen at top and bottom.
    pintor.drawLine(reloj.left(), margen, reloj.left(), height() - 1 - margen);

    const QRect progreso = ZonaProgreso();
    // The progress separator appears only while there is progress text.
    if (!textoProgreso_.isEmpty())
        pintor.drawLine(progreso.left(), margen, progreso.left(), height() - 1 - margen);

    pintor.setPen(kTexto);
    pintor.drawText(reloj, Qt::AlignCenter, textoReloj_);
    pintor.drawText(progreso, Qt::AlignCenter, textoProgreso_);
    if (!textoAviso_.isEmpty()) {
        const int sangria = qRound(escala::Medida(this, kSangria));
        pintor.setPen(kTextoAviso);
        // The warning is indented from the left edge and centred vertically in its zone.
        pintor.drawText(ZonaAviso().adjusted(sangria, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        textoAviso_);
    }
}
