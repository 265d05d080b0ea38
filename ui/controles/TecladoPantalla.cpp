/*
 * Paints the on-screen keyboard from an array of items, one per entry of the engine's key table,
 * each holding a pointer to its key, its current width, an optional caption colour, its laid-out
 * captions and whether it is lit. Setters find an item by key name, change it and repaint only
 * that key's rectangle, widened by the glow margin where a halo may show. paintEvent walks each
 * item whose widened rectangle meets the dirty region and has PintarTecla copy a cached face, add
 * the lit or hint halo and ring, and draw the captions. The design-to-window factor is cached in
 * factor_; faces, caption fonts and caption layouts are all keyed on it.
 */
#include "ui/controles/TecladoPantalla.h"

#include "ui/Escala.h"
#include "ui/Estilo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace {

QStaticText Leyenda(std::string_view texto)
{
    // Plain text, so a caption is drawn as its characters and never taken for rich-text markup.
    QStaticText leyenda(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
    leyenda.setTextFormat(Qt::PlainText);
    return leyenda;
}

// A caption with a Shift character above it is smaller, so that both fit the key.
constexpr int kPuntosLeyendaDoble = 11;
constexpr qreal kAnchoBrillo = 3;
const QColor kColorEncendida{255, 120, 0};

} // namespace

TecladoPantalla::TecladoPantalla(QWidget* padre) : QWidget(padre)
{
    for (std::size_t i = 0; i < motor::kNumeroTeclas; ++i) {
        const motor::Tecla& tecla = motor::kTeclado[i];
        // Starting widths come from the default table; FijarTabla later swaps key pointers and
        // captions but leaves ancho, so widths set by FijarAnchoTecla survive a change of layout.
        items_[i] = Item{&tecla, tecla.ancho, std::nullopt, Leyenda(tecla.leyenda), {}};
    }
    // StrongFocus lets the widget take keyboard focus by both tab and click.
    setFocusPolicy(Qt::StrongFocus);
    // Typed text may arrive through the input method (dead-key accents).
    setAttribute(Qt::WA_InputMethodEnabled);
}

void TecladoPantalla::FijarTabla(const std::array<motor::Tecla, motor::kNumeroTeclas>& tabla)
{
    for (std::size_t i = 0; i < motor::kNumeroTeclas; ++i) {
        Item& item = items_[i];
        // Items keep a pointer into `tabla`, so it must outlive this widget or the next
        // FijarTabla; pista_ keeps pointing at the same item, which now shows the new table's key
        // at that index.
        item.tecla = &tabla[i];
        item.leyenda = Leyenda(tabla[i].leyenda);
        item.leyendaMayus = Leyenda(tabla[i].leyendaMayus);
        // Makes the next paint prepare the new captions again with the painter's font.
        item.leyendaMedida = false;
    }
    update();
}

// Linear search over all items; the first match wins, and a name no key has gives null.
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
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<TecladoPantalla*>(this)->BuscarItem(nombre);
}

void TecladoPantalla::FijarAnchoTecla(std::string_view nombre, int ancho)
{
    if (Item* item = BuscarItem(nombre)) {
        // The rectangle the key covers is invalidated before its width changes, so the part a
        // narrower key gives up is repainted.
        update(EnVentana(item->Zona()));
        item->ancho = ancho;
    }
}

void TecladoPantalla::ColorearTecla(std::string_view nombre, std::optional<QColor> color)
{
    Item* item = BuscarItem(nombre);
    if (item == nullptr || item->colorLeyenda == color)
        return;
    item->colorLeyenda = color;
    update(EnVentana(item->Zona()));
}

void TecladoPantalla::FijarPista(std::string_view nombre, qreal intensidad)
{
    Item* item = nombre.empty() ? nullptr : BuscarItem(nombre);
    // Nothing to do when the hint stays on the same key at the same intensity, or stays off
    // whatever the intensity.
    if (item == pista_ && (item == nullptr || intensidad == intensidadPista_))
        return;
    // Both the old and the new key's areas, widened for the halo, are repainted, so moving the
    // hint clears the old glow.
    if (pista_)
        update(ZonaConBrillo(*pista_));
    pista_ = item;
    intensidadPista_ = intensidad;
    if (pista_)
        update(ZonaConBrillo(*pista_));
}

void TecladoPantalla::FijarEncendida(std::string_view nombre, bool encendida)
{
    Item* item = BuscarItem(nombre);
    if (item == nullptr || item->encendida == encendida)
        return;
    item->encendida = encendida;
    update(ZonaConBrillo(*item));
}

bool TecladoPantalla::encendida(std::string_view nombre) const
{
    const Item* item = BuscarItem(nombre);
    return item && item->encendida;
}

QRect TecladoPantalla::ZonaConBrillo(const Item& item) const
{
    // The halo's outer rim lies ancho plus half its pen beyond the key; at factor 1.5 that is 4.5
    // + 0.75 = 5.25 pixels, and the margin is ceil(4.5) + 1 = 6, which covers the antialiased
    // edge.
    const int margen = qCeil(kAnchoBrillo * factor_) + 1;
    return EnVentana(item.Zona()).adjusted(-margen, -margen, margen, margen);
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
    // A width of zero or less hides the key: it is neither painted nor reported.
    return item && item->ancho > 0 ? EnVentana(item->Zona()) : QRect();
}

QRect TecladoPantalla::EnVentana(const QRect& diseno) const
{
    return escala::Mapear(diseno, factor_);
}

// The factor changes only when the window lays its controls out again, which resizes
// them and sets their fonts: keep it at hand instead of asking on every paint.
void TecladoPantalla::resizeEvent(QResizeEvent* evento)
{
    factor_ = escala::Factor(this);
    QWidget::resizeEvent(evento);
}

void TecladoPantalla::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange)
        factor_ = escala::Factor(this);
    QWidget::changeEvent(evento);
}

void TecladoPantalla::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    const qreal factor = factor_;
    if (factor != factorLeyendas_) {
        // Captions laid out for another size are laid out again.
        for (Item& item : items_)
            item.leyendaMedida = false;
        factorLeyendas_ = factor;
    }
    for (Item& item : items_) {
        // Keys of width zero are skipped; the rest are painted only when their rectangle plus glow
        // margin meets the dirty region, so a one-key update also repaints neighbours whose margin
        // overlaps it.
        if (item.ancho > 0 && evento->region().intersects(ZonaConBrillo(item)))
            PintarTecla(pintor, item);
    }
}

const QFont& TecladoPantalla::FuenteLeyenda(int puntos)
{
    const qreal factor = factor_;
    // Entries are never removed, so the list grows by one per distinct point size and factor; the
    // returned reference lasts only until a later call adds an entry and the vector may move.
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
    const qreal factor = factor_;
    const std::array<QRgb, 4> colores{apariencia.color.rgba(), apariencia.colorHasta.rgba(),
                                      apariencia.colorEspejo.rgba(),
                                      apariencia.colorEspejoHasta.rgba()};
    // Faces are keyed by size, device pixel ratio, factor and the four fill colours as RGBA, so
    // keys of equal width and tint share one pixmap; entries are never evicted, and the returned
    // reference lasts only until the next new face is added.
    for (const Cara& cara : caras_) {
        if (cara.tamano == tamano && cara.escala == escala && cara.factor == factor &&
            cara.colores == colores)
            return cara.dibujo;
    }

    // Allocated in device pixels and tagged with the ratio: at ratio 2 a 40×40 key gets an 80×80
    // pixmap drawn at 40×40 logical size.
    QPixmap dibujo(tamano * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRect zona(QPoint(0, 0), tamano);
    QLinearGradient relleno(zona.topLeft(), zona.bottomLeft());
    relleno.setColorAt(0, apariencia.color);
    relleno.setColorAt(0.5, apariencia.colorHasta);
    // Stops at 0.5 and 0.5001 make a hard step at mid-height from the upper colour pair to the
    // mirrored lower pair, not a blend.
    relleno.setColorAt(0.5001, apariencia.colorEspejo);
    relleno.setColorAt(1, apariencia.colorEspejoHasta);

    const qreal grosorBorde = 2 * factor;
    const qreal redondeo = 2 * factor;
    // The pen is centred on the outline, so the rectangle is inset by half its width to keep the
    // whole stroke inside the pixmap; at factor 1 the pen is 2 and the inset 1.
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
    // All four stops start at the default colour; the callback, when set, may overwrite any of
    // them for this key on each paint.
    AparienciaTecla apariencia{base, base, base, base};
    if (apariencia_)
        apariencia_(*item.tecla, apariencia);

    const QRect zona = EnVentana(item.Zona());
    pintor.drawPixmap(zona.topLeft(), DibujoCara(zona.size(), apariencia));

    // The flash of a typed key wins over the hint's outline.
    if (item.encendida)
        PintarBrillo(pintor, item, kColorEncendida, 1);
    else if (&item == pista_ && !item.colorLeyenda) {
        // The hint's halo and ring are drawn only when the caption has no colour of its own; the
        // halo takes the key's upper fill colour.
        PintarBrillo(pintor, item, apariencia.color, intensidadPista_);
        PintarAnilloPista(pintor, zona, intensidadPista_);
    }

    // A key without a caption gets its face and halo only.
    if (item.tecla->leyenda.empty())
        return;
    const bool doble = !item.tecla->leyendaMayus.empty();
    // A key with a Shift caption uses the fixed smaller size, the others their own size from the
    // table.
    pintor.setFont(FuenteLeyenda(doble ? kPuntosLeyendaDoble : item.tecla->puntosLeyenda));
    pintor.setPen(item.colorLeyenda.value_or(palette().color(QPalette::WindowText)));
    // Laid out once, on first paint, with the font as the painter resolves it for this
    // screen; later paints reuse the glyph positions.
    if (!item.leyendaMedida) {
        item.leyenda.prepare(QTransform(), pintor.font());
        item.leyendaMayus.prepare(QTransform(), pintor.font());
        item.leyendaMedida = true;
    }
    const QSizeF medida = item.leyenda.size();
    if (!doble) {
        // Centred as drawText(zona, Qt::AlignCenter) centres: on a whole pixel vertically.
        pintor.drawStaticText(QPointF(zona.x() + (zona.width() - medida.width()) / 2,
                                      qRound(zona.y() + (zona.height() - medida.height()) / 2)),
                              item.leyenda);
        return;
    }
    // As on a printed keycap: the Shift character above, the plain one below.
    const QSizeF arriba = item.leyendaMayus.size();
    // With mitad the vertical centre, the Shift caption ends 2·factor below it and the plain one
    // starts factor above it; on a 40-pixel key at y 0, factor 1, captions 14 high, they are drawn
    // at y 8 and y 19.
    const qreal mitad = zona.y() + zona.height() / 2.0;
    pintor.drawStaticText(QPointF(zona.x() + (zona.width() - arriba.width()) / 2,
                                  qRound(mitad - arriba.height() + 2 * factor_)),
                          item.leyendaMayus);
    pintor.drawStaticText(
        QPointF(zona.x() + (zona.width() - medida.width()) / 2, qRound(mitad - factor_)),
        item.leyenda);
}

void TecladoPantalla::PintarBrillo(QPainter& pintor, const Item& item, const QColor& color,
                                   qreal intensidad)
{
    // The halo pen is centred half its width outside the key, so its stroke runs from the key's
    // edge outward by ancho; the rim is drawn a further half-width out.
    const qreal ancho = kAnchoBrillo * factor_;
    const QRectF marco =
        QRectF(EnVentana(item.Zona())).adjusted(-ancho / 2, -ancho / 2, ancho / 2, ancho / 2);
    // Saved and restored so pen, brush and antialiasing do not leak into the caption drawing that
    // follows.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(Qt::NoBrush);
    // A soft halo in the finger's colour, with a darker rim so that pale colours show too.
    QColor halo = color;
    // Halo alpha rises from 0.35 at intensity 0 to 1 at intensity 1, the rim's from 0.5 to 1; a
    // lit key passes 1, so both are opaque.
    halo.setAlphaF(float(0.35 + 0.65 * intensidad));
    pintor.setPen(QPen(halo, ancho));
    pintor.drawRoundedRect(marco, ancho, ancho);
    QColor borde = color.darker(160);
    borde.setAlphaF(float(0.5 + 0.5 * intensidad));
    pintor.setPen(QPen(borde, std::max(1.0, ancho / 3)));
    pintor.drawRoundedRect(marco.adjusted(-ancho / 2, -ancho / 2, ancho / 2, ancho / 2), ancho,
                           ancho);
    pintor.restore();
}

// The finger-coloured glow alone hardly shows on the pale keys; the dark ring shows on all.
// A sliver of the face between it and the border makes it a ring of its own, not a border
// that grew.
void TecladoPantalla::PintarAnilloPista(QPainter& pintor, const QRect& zona, qreal intensidad) const
{
    // The pen swells from 2 to 3.5 design pixels over the pulse; at factor 1 and intensity 1,
    // ancho is 3.5 and dentro 4.75, so the stroke's outer edge sits 3 pixels inside the key.
    const qreal ancho = (2 + 1.5 * intensidad) * factor_;
    const qreal dentro = 3 * factor_ + ancho / 2; // border 2, sliver 1
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(estilo::Qt(kColorAnilloPista), ancho));
    pintor.drawRoundedRect(QRectF(zona).adjusted(dentro, dentro, -dentro, -dentro), 2 * factor_,
                           2 * factor_);
    pintor.restore();
}
