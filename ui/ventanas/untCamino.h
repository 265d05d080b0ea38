#pragma once
// "Mi camino": the course's levels as stones along a winding path, each with the keys it
// brings. Levels already won can be played again, the next one is open, later ones are
// locked. The caller reads the chosen level when the dialog closes.
#include <QAbstractButton>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class BotonBrillante;
class PanelDegradado;
class SenderoCamino;

class PiedraCamino : public QAbstractButton {
    Q_OBJECT
public:
    enum class Estado { Superado, Siguiente, Cerrado };

    // A locked stone is disabled: no click, no focus.
    PiedraCamino(int nivel, Estado estado, QWidget* padre = nullptr);

    int nivel() const { return nivel_; }
    Estado estado() const { return estado_; }
    bool elegible() const { return estado_ != Estado::Cerrado; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    // Keys are the dialog's: they move between the stones and choose one.
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    int nivel_;
    Estado estado_;
};

class TfrmCamino : public QDialog {
    Q_OBJECT
public:
    // `nivelAbierto`: 1 to motor::kNumeroNiveles, or kNumeroNiveles + 1 once all are won
    // (clamped to that range).
    TfrmCamino(QWidget* dueno, int nivelAbierto);

    // The level chosen, or none when the dialog was closed without choosing.
    std::optional<int> nivelElegido() const { return nivelElegido_; }

    // Stone of level 1 to kNumeroNiveles.
    PiedraCamino* piedra(int nivel) const;

protected:
    // Arrows move between the stones that can be chosen, Enter and Space choose, Escape
    // closes.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Elegir(int nivel);
    // The stone the arrow `tecla` leads to from `desde`, or null.
    PiedraCamino* Vecina(const PiedraCamino& desde, int tecla) const;

    PanelDegradado* fondo_;  // AdvSmoothPanel1
    QLabel* titulo_;         // lblTitulo
    QLabel* ayuda_;          // lblAyuda
    BotonBrillante* cerrar_; // btnCerrar: "Cerrar", result Rejected
    std::vector<PiedraCamino*> piedras_;
    SenderoCamino* sendero_;
    std::optional<int> nivelElegido_;
};
