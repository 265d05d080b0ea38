#pragma once
// "Mi progreso": a child's games as a chart, the keyboard coloured by how often each key
// was missed, the three keys to practise, and "Exportar…" for the teacher. It shows what
// it is given; the caller connects `exportar` to the export.
#include "DatosProgreso.h"
#include "Distribucion.h"

#include <QDialog>

class QLabel;
class BotonBrillante;
class EtiquetaRecortada;
class GraficoProgreso;
class LeyendaFallos;
class PanelDegradado;
class TecladoPantalla;
class TeclasRepaso;

class TfrmProgreso : public QDialog {
    Q_OBJECT
public:
    TfrmProgreso(QWidget* dueno, const DatosProgreso& datos,
                 motor::Distribucion distribucion = motor::Distribucion::Espana);

    PanelDegradado* AdvSmoothPanel1; // with the child's animal
    QLabel* lblTitulo;               // "Mi progreso"
    EtiquetaRecortada* lblNombre;    // the child's name
    GraficoProgreso* grfPartidas;
    QLabel* lblTeclas;
    TecladoPantalla* pnlTeclado; // coloured by misses
    LeyendaFallos* leyenda;
    TeclasRepaso* teclasRepaso;
    BotonBrillante* btnExportar; // "Exportar…": emits exportar()
    BotonBrillante* btnCerrar;   // "Cerrar"

signals:
    void exportar();

protected:
    // Escape and Enter close it.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QHash<QString, double> tasaFallos_;
};
