#pragma once
// "¿Quién juega?": one big card per saved child (name and animal), "Nuevo jugador" and
// "Jugar sin guardar". Arrows move between the cards, a letter jumps to the next child
// whose name starts with it, Enter or Space chooses, Escape plays without saving. Eight
// children show at a time; more go on further pages, which the arrows and Page Up/Down
// turn. "Nuevo jugador" asks for a name and an animal in the same dialog.
#include "ui/DatosProgreso.h"
#include "ui/GuardaTeclas.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class BotonAnimal;
class BotonBrillante;
class PanelDegradado;

struct EleccionJugador {
    enum class Tipo { Invitado, Guardado, Nuevo };
    Tipo tipo = Tipo::Invitado;
    int indice = -1; // Guardado: the child's position in the list the dialog was given
    Jugador nuevo;   // Nuevo: the name, trimmed, and the animal chosen
};

inline constexpr int kMaxLetrasNombre = 40; // characters, emoji counting as one

// Why `nombre` cannot name a new child, as a sentence for the child (empty when it can):
// empty once trimmed, longer than kMaxLetrasNombre, or already a child's (letter case
// ignored).
QString ProblemaNombre(const QString& nombre, const QList<Jugador>& jugadores);

class TfrmJugador : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColumnas = 4;
    static constexpr int kPorPagina = 8;

    TfrmJugador(QWidget* dueno, const QList<Jugador>& jugadores);

    // What was chosen; a guest unless a child or a new one was accepted.
    const EleccionJugador& eleccion() const { return eleccion_; }

    int pagina() const { return pagina_; } // 0-based
    int paginas() const;
    bool pidiendoNombre() const; // the new child's page is showing

    // Keeps the keys typed on from the game from answering the dialog.
    GuardaTeclas guarda;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void ElegirJugador(int indice);
    void PedirNombre();
    void VolverALista();
    void AceptarNuevo();
    void MostrarPagina(int pagina);
    // Moves the focus to `boton`, turning to its page when it is a child's card.
    void Enfocar(BotonAnimal* boton);
    void MoverEnLista(int tecla);
    void MoverEnNuevo(int tecla);
    void SaltarALetra(const QString& texto);
    BotonAnimal* Enfocado() const;

    QList<Jugador> jugadores_;
    EleccionJugador eleccion_;
    int pagina_ = 0;
    // The design's names live on as the widgets' object names.
    PanelDegradado* fondo_; // AdvSmoothPanel1
    QLabel* titulo_;        // lblTitulo
    // The list of children.
    QWidget* panelLista_;          // pnlLista
    QList<BotonAnimal*> tarjetas_; // btnJugador0 onwards, in the order given; those of other
                                   // pages hidden
    QLabel* vacio_;                // lblVacio: shown when there is no child yet
    BotonBrillante* anterior_;     // btnAnterior: the pages, for the mouse
    QLabel* etiquetaPagina_;       // lblPagina
    BotonBrillante* siguiente_;    // btnSiguiente
    BotonAnimal* nuevo_;           // btnNuevo: "Nuevo jugador"
    BotonAnimal* invitado_;        // btnInvitado: "Jugar sin guardar"
    // The new child.
    QWidget* panelNuevo_;          // pnlNuevo
    QLabel* etiquetaNombre_;       // lblNombre
    QLineEdit* nombre_;            // txtNombre
    QLabel* etiquetaAnimal_;       // lblAnimal
    QWidget* panelAnimales_;       // pnlAnimales
    QList<BotonAnimal*> animales_; // btnAnimal_<id>, one per animal, in the order of Animales()
    QLabel* aviso_;                // lblAviso: why the name cannot be used
    BotonAnimal* volver_;          // btnVolver
    BotonAnimal* listo_;           // btnListo
};
