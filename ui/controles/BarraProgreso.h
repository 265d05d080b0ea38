#pragma once
// A thin progress bar that draws only its frame and the filled part; whatever lies
// behind shows through the rest.
#include <QWidget>

class BarraProgreso : public QWidget {
    Q_OBJECT
public:
    explicit BarraProgreso(int maximo, QWidget* padre = nullptr);

    void FijarPosicion(int posicion); // clamped to 0–maximo
    int posicion() const { return posicion_; }
    int maximo() const { return maximo_; }
    int LargoRelleno() const; // width × posicion / maximo, rounded

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int maximo_;
    int posicion_ = 0;
};
