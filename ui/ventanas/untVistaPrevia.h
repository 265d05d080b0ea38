#pragma once
// Before a list of one's own is used: how many of its words were taken, and each word left
// out with the reason. "Usar estas palabras" accepts; "Cancelar", Escape or closing keeps
// the words in play.
#include "AlmacenListas.h"
#include "LectorLista.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class BotonBrillante;
class PanelDegradado;

class TfrmVistaPrevia : public QDialog {
    Q_OBJECT
public:
    TfrmVistaPrevia(QWidget* dueno, const QString& nombre, const listas::ListaComprobada& lista);

    PanelDegradado* AdvSmoothPanel1;
    QLabel* lblTitulo;
    QLabel* lblResumen;
    QListWidget* lstDescartadas;
    BotonBrillante* btnUsar;
    BotonBrillante* btnCancelar;
};

// Shows the preview of `lista`, read from `ruta`, owned by `dueno`; on "Usar estas
// palabras" keeps it in `almacen` (under the file's absolute path) and returns true.
// `preparar` sees the dialog before it is shown (to stack it or watch it).
bool OfrecerLista(QWidget* dueno, listas::AlmacenListas& almacen, const QString& ruta,
                  const listas::ListaComprobada& lista,
                  const std::function<void(QDialog&)>& preparar = {});
