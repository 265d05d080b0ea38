#pragma once
// The check box of the dialogs, drawn by hand so that it grows with the window's scale and
// shows the keyboard focus as a plain ring around its box. The whole widget answers to
// clicks; the box sits inside it, with room around it for the ring.
#include <QCheckBox>

class Casilla : public QCheckBox {
    Q_OBJECT
public:
    // Design pixels: the box's side and the room around it.
    static constexpr int kLado = 17;
    static constexpr int kMargen = 4;

    explicit Casilla(QWidget* padre = nullptr);

    QSize sizeHint() const override;
    QRectF Caja() const; // where the box is drawn, in the widget

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& punto) const override;
};
