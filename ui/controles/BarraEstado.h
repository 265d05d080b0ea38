#pragma once
// The office-style status bar: a gradient strip with a running clock at its right end, the
// game's progress left of it, then (when there are any) the sound level's speaker and the
// player's name, both clickable, and room for a notice at the left. It wakes once a second,
// on the second, and repaints only the clock; a new text repaints only its own panel.
// TextoProgreso() is the text at once; its panel shows it within 50 ms.
#include "engine/SonidoPartida.h"

#include <QPixmap>
#include <QTime>
#include <QTimer>
#include <QWidget>

class BarraEstado : public QWidget {
    Q_OBJECT
public:
    explicit BarraEstado(QWidget* padre = nullptr);

    QString TextoReloj() const { return textoReloj_; }

    void FijarProgreso(const QString& texto);
    QString TextoProgreso() const { return textoProgreso_; }
    void FijarAviso(const QString& texto);
    QString TextoAviso() const { return textoAviso_; }

    // The speaker shows the level; none hides it (no sound at all).
    void FijarSonido(std::optional<motor::NivelSonido> nivel);
    std::optional<motor::NivelSonido> sonido() const { return sonido_; }
    // The child playing; empty hides the name (a guest).
    void FijarJugador(const QString& nombre);
    QString TextoJugador() const { return textoJugador_; }

    QRect ZonaReloj() const;
    QRect ZonaProgreso() const;
    QRect ZonaSonido() const;
    QRect ZonaJugador() const;
    QRect ZonaAviso() const;

signals:
    void sonidoPulsado();
    void jugadorPulsado();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void Tictac();
    void PintarAltavoz(QPainter& pintor) const;
    void ActualizarPista();
    void PintarProgreso();
    const QPixmap& Fondo();

    QTimer reloj_;
    QTimer pintarProgreso_;
    QString textoReloj_;
    QString textoProgreso_;
    QString textoAviso_;
    QString textoJugador_;
    std::optional<motor::NivelSonido> sonido_;
    QString progresoMostrado_; // what the panel shows: the progress of 50 ms ago at most
    QPixmap fondo_;
    bool fondoConSeparador_ = false;
};
