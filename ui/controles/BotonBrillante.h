#pragma once
// The "glowing button": a glossy rounded button that lights up under the mouse.
// By default it answers to the mouse only and never takes the keyboard focus by Tab or
// click; a mnemonic in its text ("&Finalizar") is underlined and presses it with Alt. One
// given a focus policy, or the focus by the program, shows a ring and is pressed by Space or
// Enter.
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
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool bajoRaton_ = false;
};
