#pragma once
// "Mi progreso": a child's games as a chart, the keyboard coloured by how often each key
// was missed, the three keys to practise, and "Exportar…" for the teacher. It shows what
// it is given; the caller connects `exportar` to the export.
#include "engine/Distribucion.h"
#include "ui/DatosProgreso.h"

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

signals:
    void exportar();

protected:
    // Escape and Enter close it.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The design's names live on as the widgets' object names.
    PanelDegradado* fondo_;      // AdvSmoothPanel1, with the child's animal
    QLabel* titulo_;             // lblTitulo: "Mi progreso"
    EtiquetaRecortada* nombre_;  // lblNombre: the child's name
    GraficoProgreso* grafico_;   // grfPartidas
    QLabel* etiquetaTeclas_;     // lblTeclas
    TecladoPantalla* teclado_;   // pnlTeclado: coloured by misses
    LeyendaFallos* leyenda_;     // leyenda
    TeclasRepaso* teclasRepaso_; // teclasRepaso
    BotonBrillante* exportar_;   // btnExportar: "Exportar…", emits exportar()
    BotonBrillante* cerrar_;     // btnCerrar: "Cerrar"
    QHash<QString, double> tasaFallos_;
};
