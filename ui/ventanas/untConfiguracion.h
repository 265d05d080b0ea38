#pragma once
// The settings: an initial letter, a maximum word length, whether to fold accents, and
// the words to play: the game's own or a list of one's own. The first three always open
// with their defaults; the words open on the list in play. The caller reads the values
// when it closes, whichever way it closed.
#include "engine/Distribucion.h"
#include "listas/AlmacenListas.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class BotonBrillante;
class Deslizador;
class ListaDesplegable;
class PanelDegradado;

class TfrmConfiguracion : public QDialog {
    Q_OBJECT
public:
    // Lists opened here are checked on layout `distribucion` and kept in `almacen` (null:
    // a store of the dialog's own); `listaEnJuego` is the file of the list in play.
    explicit TfrmConfiguracion(QWidget* dueno, listas::AlmacenListas* almacen = nullptr,
                               motor::Distribucion distribucion = motor::Distribucion::Espana,
                               const QString& listaEnJuego = QString());

    QString letraElegida() const { return letraElegida_; } // empty, or "A" to "Z"
    int posicionTamano() const;                            // 4, 8, 12 or 16
    bool sinTildes() const;
    QString listaElegida() const; // the chosen list's file; empty for the game's own words
    // "Decir la palabra": ticked or not, and whether a Spanish voice can say it; without one
    // the box is disabled and the reason shown beside it.
    void FijarVoz(bool activa, bool hayVoz, const QString& motivoSinVoz);
    // The speech engine's answer, which may come while the dialog is open: the box keeps
    // what the child chose, unless no Spanish voice speaks.
    void SaberVoz(bool hayVoz, const QString& motivoSinVoz);
    bool voz() const;

    // What "Mis palabras…" does once a file is chosen: read it, show the preview, and on
    // "Usar estas palabras" keep the list and choose it. A bad file is told in one
    // sentence below the buttons and changes nothing.
    void AbrirLista(const QString& ruta);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ElegirLetra(int anterior, int elegida);
    void AlternarTildes();
    void NombrarControles();
    void AbrirMisPalabras();
    void QuitarLista();
    void RellenarListas(const QString& elegida);

    // The design's names live on as the widgets' object names.
    PanelDegradado* fondo_;       // AdvSmoothPanel1
    QLabel* etiquetaLetra_;       // AdvSmoothLabel1
    ListaDesplegable* letra_;     // cmbSeleccionLetra
    QLabel* etiquetaTamano_;      // AdvSmoothLabel2
    Deslizador* tamano_;          // cmbTamanoPalabra
    QCheckBox* sinTildes_;        // chkNoTildes
    QLabel* etiquetaTildes_;      // AdvSmoothLabel3: a click ticks the box too
    QCheckBox* voz_;              // chkVoz
    QLabel* etiquetaVoz_;         // lblVoz
    QLabel* motivoSinVoz_;        // lblSinVoz: why the voice cannot speak
    QLabel* etiquetaListas_;      // AdvSmoothLabel4
    ListaDesplegable* listas_;    // cmbListas
    BotonBrillante* misPalabras_; // btnMisPalabras
    BotonBrillante* quitarLista_; // btnQuitarLista
    QLabel* avisoLista_;          // lblAvisoLista
    BotonBrillante* aceptar_;     // btnCerrar

    std::unique_ptr<listas::AlmacenListas> almacenPropio_;
    listas::AlmacenListas* almacen_;
    motor::Distribucion distribucion_;

    QString letraElegida_;
    int indiceLetra_ = 0;
    bool pulsandoTildes_ = false;
};
