#pragma once
// The "smooth slider" for the word length: rests only at 4, 8, 12 or 16, with the values
// written along the track and the track filled up to the thumb.
#include <QWidget>

namespace deslizador {

inline constexpr int kMinimo = 4;
inline constexpr int kMaximo = 16;
inline constexpr int kPaso = 4;

// The value under a pointer `x` pixels from the track's start: 4 at the start, 16 at the end.
double ValorEnPunto(double x, double anchoPista);

// Where the slider comes to rest for a value: the nearest multiple of the step (an exact
// midpoint goes to the multiple whose quotient by the step is even), within 4–16.
int PosicionAjustada(double valor);

} // namespace deslizador

class Deslizador : public QWidget {
    Q_OBJECT
public:
    explicit Deslizador(QWidget* padre = nullptr);

    int posicion() const { return posicion_; }
    void FijarPosicion(int posicion);

    // Where the thumb's centre travels, in widget coordinates.
    QRectF Pista() const;

    QSize sizeHint() const override { return {250, 33}; }

signals:
    void posicionCambiada(int posicion);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    double XDe(int posicion) const;
    QRectF Mando() const;
    void Mover(int posicion); // does nothing outside 4–16

    int posicion_ = deslizador::kMaximo;
    bool arrastrando_ = false;
};
