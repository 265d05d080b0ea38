/*
 * Turns a key's miss rate into a colour by interpolating between four colour stops, and paints a
 * legend that uses the same stops. The legend is laid out left to right with one running x: a
 * caption, a gradient bar, a caption, then a grey square with its caption. Every size is
 * multiplied by escala::Factor, so the legend grows with the window.
 */
#include "ui/controles/LeyendaFallos.h"

#include "engine/Teclado.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Parada {
    double en;
    QColor color;
};
// Green, yellow, orange, red: soft enough for a black caption to stay readable on each.
const std::array<Parada, 4> kParadas{{
    {0.0, QColor(150, 218, 140)},
    {0.33, QColor(236, 236, 120)},
    {0.66, QColor(255, 184, 92)},
    {1.0, QColor(242, 104, 84)},
}};

const QString kBien = QStringLiteral("Bien");
const QString kPracticar = QStringLiteral("A practicar");
const QString kSinUsar = QStringLiteral("Sin usar");

} // namespace

QColor ColorFallos(std::optional<double> tasa)
{
    // A missing rate, or one that is NaN or infinite, gets the grey of an unused key.
    if (!tasa || !std::isfinite(*tasa))
        return kColorSinUsar;
    // The rate as a fraction of kTasaCalida: 0.125 gives 0.5, and anything from 0.25 up clamps to
    // 1.
    const double t = std::clamp(*tasa / kTasaCalida, 0.0, 1.0);
    for (std::size_t i = 1; i < kParadas.size(); ++i) {
        const Parada& a = kParadas[i - 1];
        const Parada& b = kParadas[i];
        if (t <= b.en) {
            // Position inside the stop pair. For t = 0.5, between 0.33 and 0.66, u ≈ 0.515, and
            // red becomes round(236 + 19·0.515) = 246.
            const double u = (t - a.en) / (b.en - a.en);
            const auto mezcla = [u](int x, int y) { return int(std::lround(x + (y - x) * u)); };
            return QColor(mezcla(a.color.red(), b.color.red()),
                          mezcla(a.color.green(), b.color.green()),
                          mezcla(a.color.blue(), b.color.blue()));
        }
    }
    return kParadas.back().color;
}

LeyendaFallos::LeyendaFallos(QWidget* padre) : QWidget(padre)
{
    setFont(estilo::FuentePixeles("Segoe UI", 14));
    setAccessibleName(QStringLiteral("Colores de las teclas: verde, bien; rojo, a practicar; "
                                     "gris, sin usar"));
}

void LeyendaFallos::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal f = escala::Factor(this);
    const QFontMetricsF medidas(font());
    // The bar is 18 design pixels high but never taller than the widget, and it is centred
    // vertically.
    const qreal alto = std::min<qreal>(height(), 18 * f);
    const qreal arriba = (height() - alto) / 2;
    const QPen borde(estilo::Qt(motor::kColorBordeTecla), 1.2 * f);
    qreal x = 0;

    // Writes a caption at x and moves x past it, leaving an 8-pixel gap.
    const auto texto = [&](const QString& t) {
        pintor.setPen(estilo::kTextoDialogo);
        const qreal ancho = medidas.horizontalAdvance(t);
        pintor.drawText(QRectF(x, 0, ancho + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, t);
        x += ancho + 8 * f;
    };

    texto(kBien);
    const qreal ancho = 150 * f;
    // The gradient spans only the bar, so its stops sit where ColorFallos puts the same rates.
    QLinearGradient degradado(x, 0, x + ancho, 0);
    for (const Parada& parada : kParadas)
        degradado.setColorAt(parada.en, parada.color);
    pintor.setPen(borde);
    pintor.setBrush(degradado);
    pintor.drawRoundedRect(QRectF(x, arriba, ancho, alto), 3 * f, 3 * f);
    x += ancho + 8 * f;
    texto(kPracticar);

    // An extra gap sets the unused-key sample apart from the scale.
    x += 24 * f;
    pintor.setPen(borde);
    pintor.setBrush(kColorSinUsar);
    pintor.drawRoundedRect(QRectF(x, arriba, alto, alto), 3 * f, 3 * f);
    x += alto + 8 * f;
    texto(kSinUsar);
}
