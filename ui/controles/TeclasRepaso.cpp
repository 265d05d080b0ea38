/*
 * Builds the caps of the practice strip and paints them. TeclaParaRepasar looks a key name up in a
 * layout and returns its caption with its finger tint, or the default key colour when it has none.
 * FijarTeclas stores the list, sets the accessible name to the title plus the captions and asks
 * for a repaint; paintEvent draws the title at the left, then one rounded square per cap, left to
 * right, vertically centred.
 */
#include "ui/controles/TeclasRepaso.h"

#include "engine/Teclado.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QPainter>

namespace {
const QString kTitulo = QStringLiteral("Para practicar:");
constexpr int kLadoTecla = 26;
constexpr int kSeparacion = 6;
} // namespace

std::optional<TeclaRepaso> TeclaParaRepasar(std::string_view nombre,
                                            motor::Distribucion distribucion)
{
    const motor::Tecla* tecla = motor::BuscarTecla(nombre, distribucion);
    // A name no key has gives no cap, so the caller can skip it.
    if (tecla == nullptr)
        return std::nullopt;
    const auto tinta = motor::TintaTecla(tecla->id);
    return TeclaRepaso{QString::fromUtf8(tecla->leyenda.data(), qsizetype(tecla->leyenda.size())),
                       estilo::Qt(tinta.value_or(motor::kColorTeclaDefecto))};
}

TeclasRepaso::TeclasRepaso(QWidget* padre) : QWidget(padre)
{
    setFont(estilo::FuentePixeles("Segoe UI", 14));
}

void TeclasRepaso::FijarTeclas(const QList<TeclaRepaso>& teclas)
{
    teclas_ = teclas;
    // An empty list clears the name; caps a and s give "Para practicar: a, s".
    setAccessibleName(teclas_.isEmpty() ? QString() : kTitulo + u' ' + [&] {
        QStringList leyendas;
        for (const TeclaRepaso& t : teclas_)
            leyendas << t.leyenda;
        return leyendas.join(QStringLiteral(", "));
    }());
    update();
}

void TeclasRepaso::paintEvent(QPaintEvent*)
{
    if (teclas_.isEmpty())
        return;
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(estilo::kTextoDialogo);
    const QRect titulo = fontMetrics().boundingRect(kTitulo);
    // The title box is two pixels wider than its measured text so it is not clipped; the caps
    // start one and a half gaps after it.
    pintor.drawText(QRect(0, 0, titulo.width() + 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                    kTitulo);

    // Cap side and gap are design sizes scaled for this widget, so the row grows with the window's
    // scale.
    const qreal lado = escala::Medida(this, kLadoTecla);
    const qreal separacion = escala::Medida(this, kSeparacion);
    QFont fuenteTecla = estilo::FuentePuntos("Tahoma", 11, true);
    fuenteTecla = escala::Fuente(fuenteTecla, escala::Factor(this));
    pintor.setFont(fuenteTecla);
    qreal x = titulo.width() + 2 + separacion * 1.5;
    for (const TeclaRepaso& tecla : teclas_) {
        const QRectF cara(x, (height() - lado) / 2, lado, lado);
        pintor.setPen(QPen(estilo::Qt(motor::kColorBordeTecla), escala::Medida(this, 1.5)));
        pintor.setBrush(tecla.color);
        pintor.drawRoundedRect(cara, lado / 10, lado / 10);
        pintor.setPen(palette().color(QPalette::WindowText));
        pintor.drawText(cara, Qt::AlignCenter, tecla.leyenda);
        x += lado + separacion;
    }
}
