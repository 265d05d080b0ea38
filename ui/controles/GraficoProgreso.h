#pragma once
// A child's games as two lines over time: words per minute (left axis) and accuracy (right
// axis, 0–100 %). With more games than the width holds, games are gathered into groups of
// neighbours: each group is drawn as its mean, over a light band from its lowest to its
// highest, so 5,000 games read as well as 5. A single game is a dot; none, a sentence.
// Drawn with QPainter, in the window's scale.
#include "ui/DatosProgreso.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class GraficoProgreso : public QWidget {
    Q_OBJECT
public:
    explicit GraficoProgreso(QWidget* padre = nullptr);

    void FijarPartidas(const QList<PuntoPartida>& partidas);
    int numeroPartidas() const { return int(partidas_.size()); }

    // "12 partidas; última: 8 palabras por minuto, 93 % de aciertos" (also the accessible
    // name).
    QString resumen() const;

    // At the current size: the area the values are drawn in, the top of the words-per-minute
    // axis, and where each line passes (one point per group of games, left to right).
    QRectF zonaDatos() const;
    double maximoPalabras() const { return maximo_; }
    const QList<QPointF>& puntosPalabras() const;
    const QList<QPointF>& puntosAciertos() const;

    static inline const QColor kColorPalabras{31, 119, 208};
    static inline const QColor kColorAciertos{46, 157, 71};

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    struct Grupo {
        double indice;             // mean game index, 0-based
        double palabras, aciertos; // means
        double minPalabras, maxPalabras, minAciertos, maxAciertos;
    };
    void Agrupar() const; // the groups and points for the current size, when stale
    QPointF Punto(double indice, double valor, double tope) const;

    QList<PuntoPartida> partidas_;
    double maximo_ = 10;
    mutable QList<Grupo> grupos_;
    mutable QList<QPointF> puntosPalabras_, puntosAciertos_;
    mutable QSize tamanoAgrupado_;
};
