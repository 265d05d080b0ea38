#pragma once
// Before a list of one's own is used: how many of its words were taken, and each word left
// out with the reason. "Usar estas palabras" accepts; "Cancelar", Escape or closing keeps
// the words in play.
#include "listas/AlmacenListas.h"
#include "listas/LectorLista.h"

#include <QDialog>

class QLabel;
class QListWidget;
class BotonBrillante;
class PanelDegradado;

class TfrmVistaPrevia : public QDialog {
    Q_OBJECT
public:
    TfrmVistaPrevia(QWidget* dueno, const QString& nombre, const listas::ListaComprobada& lista);

private:
    // The design's names live on as the widgets' object names.
    PanelDegradado* fondo_;    // AdvSmoothPanel1
    QLabel* titulo_;           // lblTitulo
    QLabel* resumen_;          // lblResumen
    QListWidget* descartadas_; // lstDescartadas
    BotonBrillante* usar_;     // btnUsar
    BotonBrillante* cancelar_; // btnCancelar
};

// Once `previa`, the preview of `lista` read from `ruta`, is closed: on "Usar estas
// palabras" keeps the list in `almacen` (under the file's absolute path) and returns true.
bool GuardarListaAceptada(const QDialog& previa, listas::AlmacenListas& almacen,
                          const QString& ruta, const listas::ListaComprobada& lista);

// Shows the preview of `lista`, read from `ruta`, owned by `dueno`, and keeps the list as
// GuardarListaAceptada does.
bool OfrecerLista(QWidget* dueno, listas::AlmacenListas& almacen, const QString& ruta,
                  const listas::ListaComprobada& lista);
