#include "BarraEstado.h"

#include "Escala.h"
#include "Estilo.h"

#include <QPainter>

namespace {
const QColor kArriba{239, 246, 253};
const QColor kAbajo{199, 218, 240};
const QColor kTexto{31, 57, 115};
const QColor kBorde{121, 143, 167};
constexpr int kAnchoReloj = 80;
} // namespace

BarraEstado::BarraEstado(QWidget* padre) : QWidget(padre)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(estilo::FuentePixeles("Segoe UI", 12));
    reloj_.setSingleShot(true);
    reloj_.setTimerType(Qt::PreciseTimer);
    connect(&reloj_, &QTimer::timeout, this, &BarraEstado::Tictac);
    textoReloj_ = QTime::currentTime().toString("HH:mm:ss");
}

void BarraEstado::showEvent(QShowEvent* evento)
{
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
        update(ZonaReloj());
    }
    // Next wake-up just after the coming second, whatever this one was late by.
    reloj_.start(1000 - ahora.msec() + 5);
}

QRect BarraEstado::ZonaReloj() const
{
    const int ancho = qRound(escala::Medida(this, kAnchoReloj));
    return {width() - ancho, 0, ancho, height()};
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
    pintor.drawLine(reloj.left(), margen, reloj.left(), height() - 1 - margen);

    pintor.setPen(kTexto);
    pintor.drawText(reloj, Qt::AlignCenter, textoReloj_);
}
