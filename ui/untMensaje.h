#pragma once
// The congratulation shown when the photograph is fully uncovered: play again or quit.
#include "GuardaTeclas.h"

#include <QDialog>

class QLabel;
class BotonBrillante;
class PanelDegradado;

class TfrmMensaje : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensaje(QWidget* dueno);

    PanelDegradado* AdvSmoothPanel1;
    QLabel* lblMensaje;
    BotonBrillante* AdvGlowButton1; // "Empezar otra vez": result Accepted
    BotonBrillante* btnCerrar;      // "Finalizar": result Rejected

    // Keeps the keys typed on from the last word from answering the dialog.
    GuardaTeclas guarda;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
};

void EstablecerMensaje(TfrmMensaje& dialogo, const QString& texto);
