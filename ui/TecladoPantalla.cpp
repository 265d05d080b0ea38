#include "TecladoPantalla.h"

#include "Estilo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

TecladoPantalla::TecladoPantalla(QWidget* padre) : QWidget(padre)
{
    for (std::size_t i = 0; i < motor::kNumeroTeclas; ++i)
        items_[i] = Item{&motor::kTeclado[i], motor::kTeclado[i].ancho, std::nullopt};
    setFocusPolicy(Qt::StrongFocus);
    // Typed text may arrive through the input method (dead-key accents).
    setAttribute(Qt::WA_InputMethodEnabled);
}

TecladoPantalla::Item* TecladoPantalla::BuscarItem(std::string_view nombre)
{
    for (Item& item : items_) {
        if (item.tecla->nombre == nombre)
            return &item;
    }
    return nullptr;
}

const TecladoPantalla::Item* TecladoPantalla::BuscarItem(std::string_view nombre) const
{
    return const_cast<TecladoPantalla*>(this)->BuscarItem(nombre);
}

void TecladoPantalla::FijarAnchoTecla(std::string_view nombre, int ancho)
{
    if (Item* item = BuscarItem(nombre)) {
        update(item->Zona());
        item->ancho = ancho;
    }
}

void TecladoPantalla::ColorearTecla(std::string_view nombre, std::optional<QColor> color)
{
    Item* item = BuscarItem(nombre);
    if (item == nullptr || item->colorLeyenda == color)
        return;
    item->colorLeyenda = color;
    update(item->Zona());
}

QColor TecladoPantalla::ColorLeyenda(std::string_view nombre) const
{
    const Item* item = BuscarItem(nombre);
    if (item && item->colorLeyenda)
        return *item->colorLeyenda;
    return palette().color(QPalette::WindowText);
}

QRect TecladoPantalla::ZonaTecla(std::string_view nombre) const
{
    const Item* item = BuscarItem(nombre);
    return item && item->ancho > 0 ? item->Zona() : QRect();
}

void TecladoPantalla::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    for (const Item& item : items_) {
        if (item.ancho > 0 && evento->region().intersects(item.Zona()))
            PintarTecla(pintor, item);
    }
}

void TecladoPantalla::PintarTecla(QPainter& pintor, const Item& item) const
{
    const QColor base = estilo::Qt(motor::kColorTeclaDefecto);
    AparienciaTecla apariencia{base, base, base, base};
    if (apariencia_)
        apariencia_(*item.tecla, apariencia);

    const QRect zona = item.Zona();
    QLinearGradient relleno(zona.topLeft(), zona.bottomLeft());
    relleno.setColorAt(0, apariencia.color);
    relleno.setColorAt(0.5, apariencia.colorHasta);
    relleno.setColorAt(0.5001, apariencia.colorEspejo);
    relleno.setColorAt(1, apariencia.colorEspejoHasta);

    constexpr qreal kGrosorBorde = 2;
    constexpr qreal kRedondeo = 2;
    const QRectF marco = QRectF(zona).adjusted(kGrosorBorde / 2, kGrosorBorde / 2,
                                               -kGrosorBorde / 2, -kGrosorBorde / 2);
    pintor.setPen(QPen(estilo::Qt(motor::kColorBordeTecla), kGrosorBorde));
    pintor.setBrush(relleno);
    pintor.drawRoundedRect(marco, kRedondeo, kRedondeo);

    const std::string_view leyenda = item.tecla->leyenda;
    if (leyenda.empty())
        return;
    pintor.setFont(estilo::FuentePuntos(QString::fromUtf8(motor::kFuenteLeyenda.data(),
                                                          qsizetype(motor::kFuenteLeyenda.size())),
                                        item.tecla->puntosLeyenda, true));
    pintor.setPen(item.colorLeyenda.value_or(palette().color(QPalette::WindowText)));
    pintor.drawText(zona, Qt::AlignCenter,
                    QString::fromUtf8(leyenda.data(), qsizetype(leyenda.size())));
}
