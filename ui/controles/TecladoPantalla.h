#pragma once
// The on-screen keyboard: one read-only item per entry of the engine's key table, each
// filled (tinted by finger through the appearance callback), bordered and captioned.
// Changing a caption colour repaints that key alone, and a repaint is cheap: a key's face
// is drawn once per size and fill and then copied, and its caption is laid out once.
#include "engine/Teclado.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The fill of one key for one paint: upper half colour → colour-to, lower half
// mirror colour → mirror colour-to.
struct AparienciaTecla {
    QColor color, colorHasta, colorEspejo, colorEspejoHasta;
};

class TecladoPantalla : public QWidget {
    Q_OBJECT
public:
    using Apariencia = std::function<void(const motor::Tecla&, AparienciaTecla&)>;

    // The hint's ring inside the key's border: dark enough to stand out at least 3:1 from
    // every key face, the pale ones (´, Mayús, I) included, whatever the finger colour.
    static constexpr motor::ColorRGB kColorAnilloPista{0, 0, 0};

    explicit TecladoPantalla(QWidget* padre = nullptr);

    // The keys of another layout: same items, other captions. Keeps widths and colours.
    void FijarTabla(const std::array<motor::Tecla, motor::kNumeroTeclas>& tabla);

    // Asked before each key is painted, with a copy of the keyboard's look for that paint.
    void FijarApariencia(Apariencia apariencia) { apariencia_ = std::move(apariencia); }
    void FijarAnchoTecla(std::string_view nombre, int ancho);
    // No colour: the window-text colour. Repaints the key only when the colour changed.
    void ColorearTecla(std::string_view nombre, std::optional<QColor> color);

    // The hint: a glowing outline round one key and a dark ring inside its border, both
    // swelling with `intensidad` 0–1 (its pulse); an empty name takes it away. Repaints
    // that key alone.
    void FijarPista(std::string_view nombre, qreal intensidad);
    std::string_view teclaPista() const { return pista_ ? pista_->tecla->nombre : ""; }
    // A key that stays lit (Bloq. while Caps Lock is on).
    void FijarEncendida(std::string_view nombre, bool encendida);
    bool encendida(std::string_view nombre) const;

    QColor ColorLeyenda(std::string_view nombre) const;
    QRect ZonaTecla(std::string_view nombre) const; // empty for unknown or hidden keys

    // A rectangle of the keyboard's design in this widget's pixels.
    QRect EnVentana(const QRect& diseno) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    static constexpr int kMargen = 2;
    struct Item {
        const motor::Tecla* tecla;
        int ancho;
        std::optional<QColor> colorLeyenda;
        QStaticText leyenda;
        QStaticText leyendaMayus;   // the Shift character, printed above, when it matters
        bool leyendaMedida = false; // laid out with the painter's font
        bool encendida = false;
        QRect Zona() const { return {tecla->x, tecla->y, ancho, tecla->alto}; }
    };
    // The hint's outline reaches a little past the key, into the gap round it.
    QRect ZonaConBrillo(const Item& item) const;
    void PintarBrillo(QPainter& pintor, const Item& item, const QColor& color, qreal intensidad);
    void PintarAnilloPista(QPainter& pintor, const QRect& zona, qreal intensidad) const;
    // A face already drawn: the keys of one size and fill share it.
    struct Cara {
        QSize tamano;
        qreal escala;
        qreal factor;
        std::array<QRgb, 4> colores;
        QPixmap dibujo;
    };
    Item* BuscarItem(std::string_view nombre);
    const Item* BuscarItem(std::string_view nombre) const;
    void PintarTecla(QPainter& pintor, Item& item);
    const QPixmap& DibujoCara(const QSize& tamano, const AparienciaTecla& apariencia);
    const QFont& FuenteLeyenda(int puntos);

    std::array<Item, motor::kNumeroTeclas> items_{};
    Item* pista_ = nullptr;
    qreal intensidadPista_ = 0;
    Apariencia apariencia_;
    std::vector<Cara> caras_;
    struct FuenteCacheada {
        int puntos;
        qreal factor;
        QFont fuente;
    };
    std::vector<FuenteCacheada> fuentes_; // caption fonts by point size and factor
    qreal factorLeyendas_ = 1;
    qreal factor_ = 1;
};
