#pragma once
// The "smooth panel": a vertical gradient at partial opacity with a soft border, and
// optionally one picture drawn on it. Used for window backgrounds and the covering tiles.
#include <QRect>
#include <QString>
#include <QWidget>

class PanelDegradado : public QWidget {
    Q_OBJECT
public:
    enum class Fondo {
        Opaco,        // window background: the gradient blended over the window's face colour
        Transparente, // a tile: whatever lies beneath shows faintly through
    };

    explicit PanelDegradado(QWidget* padre = nullptr, Fondo fondo = Fondo::Opaco,
                            int redondeo = 5);

    // Draws an SVG from the resources at `zona` (logical pixels) on top of the gradient.
    void FijarImagen(const QString& ruta, const QRect& zona);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPixmap Dibujo() const;

    Fondo fondo_;
    int redondeo_;
    QString rutaImagen_;
    QRect zonaImagen_;
};
