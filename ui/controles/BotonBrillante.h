#pragma once
// The "glowing button": a glossy rounded button that lights up under the mouse.
// It answers to the mouse only: it never takes the keyboard focus.
#include <QAbstractButton>

class BotonBrillante : public QAbstractButton {
    Q_OBJECT
public:
    explicit BotonBrillante(const QString& texto, QWidget* padre = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    bool bajoRaton_ = false;
};
