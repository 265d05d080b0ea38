#pragma once
// A picture from the resources, drawn at a given place inside the widget. The SVG is
// rendered once per size and scale into a pixmap, so it stays crisp at any scale and
// repaints cost a copy.
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class ImagenSvg : public QWidget {
    Q_OBJECT
public:
    // `zona` is where the picture goes inside the widget; an empty one fills the widget.
    explicit ImagenSvg(const QString& ruta, QWidget* padre = nullptr, const QRect& zona = {});

signals:
    void pulsada(); // a click: pressed and released over the picture

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QString ruta_;
    QRect zona_;
    QPixmap dibujo_;
    bool pulsando_ = false;
};
