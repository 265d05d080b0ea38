#pragma once
// The congratulation shown when the photograph is fully uncovered: play again or quit.
#include "Distribucion.h"
#include "Estadisticas.h"
#include "GuardaTeclas.h"

#include <QDialog>

class QLabel;
class TeclasRepaso;
class BotonBrillante;
class PanelDegradado;

class TfrmMensaje : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensaje(QWidget* dueno);

    PanelDegradado* AdvSmoothPanel1;
    QLabel* lblMensaje;
    QLabel* lblResumen;             // how the game went, under the congratulation
    TeclasRepaso* teclasRepaso;     // the keys missed most
    BotonBrillante* AdvGlowButton1; // "Empezar otra vez" (Alt+E): result Accepted
    BotonBrillante* btnCerrar;      // "Finalizar" (Alt+F): result Rejected
    // "Practicar estas teclas" (Alt+P): result kPracticar; shown only with keys to practise.
    BotonBrillante* btnPracticar;
    static constexpr int kPracticar = 2;

    // Keeps the keys typed on from the last word from answering the dialog.
    GuardaTeclas guarda;

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
};

void EstablecerMensaje(TfrmMensaje& dialogo, const QString& texto);

// Shows how the game went: one line of figures and the keys to practise, as caps of the
// keyboard `distribucion` (none when nothing was missed).
void EstablecerResumen(TfrmMensaje& dialogo, const motor::ResumenPartida& resumen,
                       motor::Distribucion distribucion);
