#pragma once
// "Para practicar:" and the keys missed most, drawn as small key caps in their finger
// tints, so a child recognises them on the keyboard.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

struct TeclaRepaso {
    QString leyenda;
    QColor color;
    friend bool operator==(const TeclaRepaso&, const TeclaRepaso&) = default;
};

class TeclasRepaso : public QWidget {
    Q_OBJECT
public:
    explicit TeclasRepaso(QWidget* padre = nullptr);

    // No keys: nothing is shown.
    void FijarTeclas(const QList<TeclaRepaso>& teclas);
    const QList<TeclaRepaso>& teclas() const { return teclas_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QList<TeclaRepaso> teclas_;
};
