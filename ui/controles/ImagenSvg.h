#pragma once
// A picture from the resources, drawn at a given place inside the widget. It is prepared
// once per size and scale (see Imagenes.h), so it stays crisp at any scale; a picture
// prepared at build time is painted straight from the program's data.
#include "assets/ImagenCruda.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class ImagenSvg : public QWidget {
    Q_OBJECT
public:
    // `zona` is where the picture goes inside the widget (design pixels); an empty one fills
    // the widget.
    explicit ImagenSvg(const QString& ruta, QWidget* padre = nullptr, const QRect& zona = {});

signals:
    void pulsada(); // a click: pressed and released over the picture

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QRect Zona() const; // where the picture goes
    void Preparar();    // the picture for the current size and scale

    QString ruta_;
    QRect zona_;
    imagen_cruda::Imagen preparada_; // prepared at build time for this size and scale
    QImage dibujo_;                  // otherwise, rendered from the SVG
    qreal escalaPreparada_ = 0;
    bool pulsando_ = false;
};
