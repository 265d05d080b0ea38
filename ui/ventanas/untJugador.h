#pragma once
// "¿Quién juega?": one big card per saved child (name and animal), "Nuevo jugador" and
// "Jugar sin guardar". Arrows move between the cards, a letter jumps to the next child
// whose name starts with it, Enter or Space chooses, Escape plays without saving. Eight
// children show at a time; more go on further pages, which the arrows and Page Up/Down
// turn. "Nuevo jugador" asks for a name and an animal in the same dialog.
#include "DatosProgreso.h"
#include "GuardaTeclas.h"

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

    PanelDegradado* AdvSmoothPanel1;
    QLabel* lblTitulo;
    // The list of children.
    QList<BotonAnimal*> btnJugadores; // in the order given; those of other pages hidden
    QLabel* lblVacio;                 // shown when there is no child yet
    BotonBrillante* btnAnterior;      // the pages, for the mouse
    QLabel* lblPagina;
    BotonBrillante* btnSiguiente;
    BotonAnimal* btnNuevo;    // "Nuevo jugador"
    BotonAnimal* btnInvitado; // "Jugar sin guardar"
    // The new child.
    QWidget* pnlNuevo;
    QLineEdit* txtNombre;
    QList<BotonAnimal*> btnAnimales; // one per animal, in the order of Animales()
    QLabel* lblAviso;                // why the name cannot be used
    BotonAnimal* btnVolver;
    BotonAnimal* btnListo;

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
    QWidget* pnlLista_;
    QWidget* pnlAnimales_;
    QLabel* lblNombre_;
    QLabel* lblAnimal_;
};
