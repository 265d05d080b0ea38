/*
 * Draws the on-screen keyboard, one item per entry of `motor::kTeclado`, each keeping its own
 * width, optional caption colour and a caption laid out once. A paint asks the appearance callback
 * for each visible key's four fill colours. It takes the key's face from a cache of pixmaps keyed
 * by size, screen scale, design factor and colours, then draws the caption in a font from a cache
 * keyed by point size and factor. Keys are found by name with a linear search, and changes to
 * width or colour repaint only that key's area.
 */
#include "TecladoPantalla.h"

#include "Escala.h"
#include "Estilo.h"

#include <QPaintEvent>
#include <QPainter>

// Each item starts with the table's width, no caption colour and its caption not yet laid out, so
// the first paint measures it.
TecladoPantalla::TecladoPantalla(QWidget* padre) : QWidget(padre)
{
    for (std::size_t i = 0; i < motor::kNumeroTeclas; ++i) {
        const motor::Tecla& tecla = motor::kTeclado[i];
        QStaticText leyenda(
            QString::fromUtf8(tecla.leyenda.data(), qsizetype(tecla.leyenda.size())));
        // Plain text, so a caption that looks like markup is drawn exactly as written.
        leyenda.setTextFormat(Qt::PlainText);
        items_[i] = Item{&tecla, tecla.ancho, std::nullopt, leyenda, false};
    }
    // Strong focus lets the widget take keys both from clicks and from Tab.
    setFocusPolicy(Qt::StrongFocus);
    // Typed text may arrive through the input method (dead-key accents).
    setAttribute(Qt::WA_InputMethodEnabled);
}

// Linear search over every key, returning the first whose name matches; null when none does, which
// every caller checks.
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
    // The const overload reuses the non-const search and only reads through the result.
    return const_cast<TecladoPantalla*>(this)->BuscarItem(nombre);
}

void TecladoPantalla::FijarAnchoTecla(std::string_view nombre, int ancho)
{
    if (Item* item = BuscarItem(nombre)) {
        // The repaint is asked for the key's zone at its old width, before the width changes; a
        // width of 0 or less then hides the key from painting and from ZonaTecla.
        update(EnVentana(item->Zona()));
        item->ancho = ancho;
    }
}

void TecladoPantalla::ColorearTecla(std::string_view nombre, std::optional<QColor> color)
{
    Item* item = BuscarItem(nombre);
    // An unknown key or an unchanged colour asks for no repaint.
    if (item == nullptr || item->colorLeyenda == color)
        return;
    item->colorLeyenda = color;
    update(EnVentana(item->Zona()));
}

QColor TecladoPantalla::ColorLeyenda(std::string_view nombre) const
{
    const Item* item = BuscarItem(nombre);
    if (item && item->colorLeyenda)
        return *item->colorLeyenda;
    // No item or no colour of its own gives the palette's window-text colour, the same colour
    // PintarTecla draws with.
    return palette().color(QPalette::WindowText);
}

QRect TecladoPantalla::ZonaTecla(std::string_view nombre) const
{
    const Item* item = BuscarItem(nombre);
    return item && item->ancho > 0 ? EnVentana(item->Zona()) : QRect();
}

QRect TecladoPantalla::EnVentana(const QRect& diseno) const
{
    // Maps a rectangle in design units to widget pixels with the widget's current scale factor.
    return escala::Mapear(diseno, escala::Factor(this));
}

void TecladoPantalla::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    const qreal factor = escala::Factor(this);
    if (factor != factorLeyendas_) {
        // Captions laid out for another size are laid out again.
        for (Item& item : items_)
            item.leyendaMedida = false;
        factorLeyendas_ = factor;
    }
    for (Item& item : items_) {
        // Only keys with a positive width whose area meets the region being repainted are drawn.
        if (item.ancho > 0 && evento->region().intersects(EnVentana(item.Zona())))
            PintarTecla(pintor, item);
    }
}

const QFont& TecladoPantalla::FuenteLeyenda(int puntos)
{
    const qreal factor = escala::Factor(this);
    // The cache is a linear list with one entry per point size and factor pair seen, so a change
    // of scale adds entries rather than replacing them.
    for (const FuenteCacheada& cacheada : fuentes_) {
        if (cacheada.puntos == puntos && cacheada.factor == factor)
            return cacheada.fuente;
    }
    const QString familia =
        QString::fromUtf8(motor::kFuenteLeyenda.data(), qsizetype(motor::kFuenteLeyenda.size()));
    return fuentes_
        .emplace_back(FuenteCacheada{
            puntos, factor, escala::Fuente(estilo::FuentePuntos(familia, puntos, true), factor)})
        .fuente;
}

const QPixmap& TecladoPantalla::DibujoCara(const QSize& tamano, const AparienciaTecla& apariencia)
{
    const qreal escala = devicePixelRatioF();
    const qreal factor = escala::Factor(this);
    const std::array<QRgb, 4> colores{apariencia.color.rgba(), apariencia.colorHasta.rgba(),
                                      apariencia.colorEspejo.rgba(),
                                      apariencia.colorEspejoHasta.rgba()};
    // A face is reused only when the size, device pixel ratio, design factor and all four colours
    // match; any other combination renders and stores a new one.
    for (const Cara& cara : caras_) {
        if (cara.tamano == tamano && cara.escala == escala && cara.factor == factor &&
            cara.colores == colores)
            return cara.dibujo;
    }

    // The pixmap holds device pixels and carries their ratio, so it is drawn at the key's logical
    // size and stays sharp on high-density screens.
    QPixmap dibujo(tamano * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRect zona(QPoint(0, 0), tamano);
    QLinearGradient relleno(zona.topLeft(), zona.bottomLeft());
    relleno.setColorAt(0, apariencia.color);
    relleno.setColorAt(0.5, apariencia.colorHasta);
    // Two stops 0.0001 apart make a hard edge at mid-height between the upper and the mirrored
    // lower gradient.
    relleno.setColorAt(0.5001, apariencia.colorEspejo);
    relleno.setColorAt(1, apariencia.colorEspejoHasta);

    const qreal grosorBorde = 2 * factor;
    const qreal redondeo = 2 * factor;
    // The outline is inset by half the pen width so the whole stroke stays inside the pixmap: at
    // factor 1.5 the pen is 3 wide and the inset is 1.5.
    const QRectF marco =
        QRectF(zona).adjusted(grosorBorde / 2, grosorBorde / 2, -grosorBorde / 2, -grosorBorde / 2);
    pintor.setPen(QPen(estilo::Qt(motor::kColorBordeTecla), grosorBorde));
    pintor.setBrush(relleno);
    pintor.drawRoundedRect(marco, redondeo, redondeo);
    pintor.end();

    const Cara& cara = caras_.emplace_back(Cara{tamano, escala, factor, colores, dibujo});
    return cara.dibujo;
}

void TecladoPantalla::PintarTecla(QPainter& pintor, Item& item)
{
    const QColor base = estilo::Qt(motor::kColorTeclaDefecto);
    // All four colours start as the default key colour; the callback, when set, may change any of
    // them for this key alone.
    AparienciaTecla apariencia{base, base, base, base};
    if (apariencia_)
        apariencia_(*item.tecla, apariencia);

    const QRect zona = EnVentana(item.Zona());
    pintor.drawPixmap(zona.topLeft(), DibujoCara(zona.size(), apariencia));

    // A key with no caption is only its face.
    if (item.tecla->leyenda.empty())
        return;
    pintor.setFont(FuenteLeyenda(item.tecla->puntosLeyenda));
    pintor.setPen(item.colorLeyenda.value_or(palette().color(QPalette::WindowText)));
    // Laid out once, on first paint, with the font as the painter resolves it for this
    // screen; later paints reuse the glyph positions.
    if (!item.leyendaMedida) {
        item.leyenda.prepare(QTransform(), pintor.font());
        item.leyendaMedida = true;
    }
    // A zone at y 10 and 40 high with a caption 15 high gives 10 + 12.5 = 22.5, which qRound makes
    // 23.
    const QSizeF medida = item.leyenda.size();
    // Centred as drawText(zona, Qt::AlignCenter) centres: on a whole pixel vertically.
    pintor.drawStaticText(QPointF(zona.x() + (zona.width() - medida.width()) / 2,
                                  qRound(zona.y() + (zona.height() - medida.height()) / 2)),
                          item.leyenda);
}
