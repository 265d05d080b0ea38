#pragma once
// The settings: an initial letter, a maximum word length and whether to fold accents.
// It always opens with its defaults; the caller reads the three values when it closes,
// whichever way it closed.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class BotonBrillante;
class Deslizador;
class ListaDesplegable;
class PanelDegradado;

class TfrmConfiguracion : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfiguracion(QWidget* dueno);

    QString letraElegida() const { return letraElegida_; } // empty, or "A" to "Z"
    int posicionTamano() const;                            // 4, 8, 12 or 16
    bool sinTildes() const;

    PanelDegradado* AdvSmoothPanel1;
    QLabel* AdvSmoothLabel1;
    ListaDesplegable* cmbSeleccionLetra;
    QLabel* AdvSmoothLabel2;
    Deslizador* cmbTamanoPalabra;
    QCheckBox* chkNoTildes;
    QLabel* AdvSmoothLabel3;
    BotonBrillante* btnCerrar;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cmbSeleccionLetraItemSelectionChanged(int previousitemindex, int itemindex);
    void AdvSmoothLabel3Click();
    void NombrarControles();

    QString letraElegida_;
    int indiceLetra_ = 0;
    bool pulsandoLabel3_ = false;
};
