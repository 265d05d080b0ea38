#pragma once
// The on-screen keyboard: one read-only item per entry of the engine's key table, each
// filled (tinted by finger through the appearance callback), bordered and captioned.
// Changing a caption colour repaints that key alone.
#include "Teclado.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

// The fill of one key for one paint: upper half colour → colour-to, lower half
// mirror colour → mirror colour-to.
struct AparienciaTecla {
    QColor color, colorHasta, colorEspejo, colorEspejoHasta;
};

class TecladoPantalla : public QWidget {
    Q_OBJECT
public:
    using Apariencia = std::function<void(const motor::Tecla&, AparienciaTecla&)>;

    explicit TecladoPantalla(QWidget* padre = nullptr);

    // Asked before each key is painted, with a copy of the keyboard's look for that paint.
    void FijarApariencia(Apariencia apariencia) { apariencia_ = std::move(apariencia); }
    void FijarAnchoTecla(std::string_view nombre, int ancho);
    // No colour: the window-text colour. Repaints the key only when the colour changed.
    void ColorearTecla(std::string_view nombre, std::optional<QColor> color);

    QColor ColorLeyenda(std::string_view nombre) const;
    QRect ZonaTecla(std::string_view nombre) const; // empty for unknown or hidden keys

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    static constexpr int kMargen = 2;
    struct Item {
        const motor::Tecla* tecla;
        int ancho;
        std::optional<QColor> colorLeyenda;
        QRect Zona() const { return {tecla->x, tecla->y, ancho, tecla->alto}; }
    };
    Item* BuscarItem(std::string_view nombre);
    const Item* BuscarItem(std::string_view nombre) const;
    void PintarTecla(QPainter& pintor, const Item& item) const;

    std::array<Item, motor::kNumeroTeclas> items_{};
    Apariencia apariencia_;
};
