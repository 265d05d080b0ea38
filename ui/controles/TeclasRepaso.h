#pragma once
// "Para practicar:" and the keys missed most, drawn as small key caps in their finger
// tints, so a child recognises them on the keyboard.
#include "engine/Distribucion.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <string_view>

struct TeclaRepaso {
    QString leyenda;
    QColor color;
    friend bool operator==(const TeclaRepaso&, const TeclaRepaso&) = default;
};

// The cap of the key item `nombre` on the keyboard `distribucion`, in its finger's tint;
// none for a name no key has.
std::optional<TeclaRepaso> TeclaParaRepasar(std::string_view nombre,
                                            motor::Distribucion distribucion);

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
