#pragma once
// The "smooth panel": a vertical gradient at partial opacity with a soft border, and
// optionally one picture drawn on it. Used for window backgrounds and the covering tiles.
#include <QLinearGradient>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class PanelDegradado : public QWidget {
    Q_OBJECT
public:
    enum class Fondo {
        Opaco,        // window background: the gradient blended over the window's face colour
        Transparente, // a tile: whatever lies beneath shows faintly through
    };

    explicit PanelDegradado(QWidget* padre = nullptr, Fondo fondo = Fondo::Opaco, int redondeo = 5);

    // Draws an SVG from the resources at `zona` (design pixels) on top of the gradient.
    void FijarImagen(const QString& ruta, const QRect& zona);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Tira {
        QRect zona;
        QPixmap dibujo;
    };
    const std::array<Tira, 4>& Tiras() const; // the edges of an opaque panel, drawn once
    // Over `debajo` when given: the same colours, opaque.
    QLinearGradient Degradado(const std::optional<QColor>& debajo = std::nullopt) const;
    void Dibujar(QPainter& pintor) const; // gradient and border, without the picture
    QPixmap Dibujo() const;

    Fondo fondo_;
    int redondeo_;
    QString rutaImagen_;
    QRect zonaImagen_;
    mutable std::array<Tira, 4> tiras_;
    mutable QSize tamanoTiras_;
    mutable qreal escalaTiras_ = 0;
    mutable qreal factorTiras_ = 0;
};
