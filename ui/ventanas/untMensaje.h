#pragma once
// The congratulation shown when the photograph is fully uncovered: play again or quit.
#include "engine/Distribucion.h"
#include "engine/Estadisticas.h"
#include "ui/GuardaTeclas.h"

#include <QDialog>

class QLabel;
class TeclasRepaso;
class BotonBrillante;
class PanelDegradado;

class TfrmMensaje : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensaje(QWidget* dueno);

    // The answer of "Practicar estas teclas".
    static constexpr int kPracticar = 2;

    // Keeps the keys typed on from the last word from answering the dialog.
    GuardaTeclas guarda;

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    friend void EstablecerMensaje(TfrmMensaje& dialogo, const QString& texto);
    friend void EstablecerResumen(TfrmMensaje& dialogo, const motor::ResumenPartida& resumen,
                                  motor::Distribucion distribucion);

    PanelDegradado* fondo_;      // AdvSmoothPanel1
    QLabel* mensaje_;            // lblMensaje
    QLabel* resumen_;            // lblResumen: how the game went, under the congratulation
    TeclasRepaso* teclasRepaso_; // the keys missed most
    BotonBrillante* otraVez_;    // AdvGlowButton1: "Empezar otra vez" (Alt+E), Accepted
    BotonBrillante* finalizar_;  // btnCerrar: "Finalizar" (Alt+F), Rejected
    BotonBrillante* practicar_;  // btnPracticar: "Practicar estas teclas" (Alt+P), kPracticar;
                                 // shown only with keys to practise
};

void EstablecerMensaje(TfrmMensaje& dialogo, const QString& texto);

// Shows how the game went: one line of figures and the keys to practise, as caps of the
// keyboard `distribucion` (none when nothing was missed).
void EstablecerResumen(TfrmMensaje& dialogo, const motor::ResumenPartida& resumen,
                       motor::Distribucion distribucion);
