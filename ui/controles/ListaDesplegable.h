#pragma once
// The "smooth drop-down list": a combo box drawn as a rounded, light-blue plate with a
// chevron. Typing a letter picks the item that carries that letter, with the list open or
// closed.
#include <QComboBox>

class ListaDesplegable : public QComboBox {
    Q_OBJECT
public:
    explicit ListaDesplegable(QWidget* padre = nullptr);

    QRect ZonaTexto() const; // where the item shown is written

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool ElegirLetra(const QKeyEvent& evento); // false when the key is no letter of an item
};
