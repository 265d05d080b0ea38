#pragma once
// A big card button for a child: an animal's picture above a name, or a text alone. It takes
// the keyboard focus and shows it with a thick rim and a warm face, so a child sees where the
// arrows went. The window it sits in handles the keys (arrows, Enter): the button passes them
// all on. Names are drawn as plain text on one line, ending in "…" when they do not fit.
#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QString>

class BotonAnimal : public QAbstractButton {
    Q_OBJECT
public:
    // `animal`: an id of Animales.h, or empty for a card with its text alone.
    BotonAnimal(const QString& texto, const QString& animal, QWidget* padre = nullptr);

    const QString& animal() const { return animal_; }
    // The face's colour when neither focused nor pointed at.
    void FijarColor(const QColor& color);

    // The text as drawn at the current size: one line, elided.
    QString textoMostrado() const;
    // Where the text and the picture go, in the button's pixels.
    QRect zonaTexto() const;
    QRect zonaImagen() const; // empty without a picture

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    QString animal_;
    QColor color_;
    QImage dibujo_;
    bool bajoRaton_ = false;
};
