#pragma once
// Who is playing, as the game sees it: it reports key presses, finished words and finished
// games, and a child's are saved while a guest's are not. A guest touches no file at all.
#include "progreso/Almacen.h"

#include <QHash>

namespace progreso {

class Jugador {
public:
    // Plays without saving: every call below does nothing and succeeds.
    static Jugador Invitado() { return Jugador(); }
    // Saves into `almacen`, which must outlive this object.
    Jugador(Almacen& almacen, Perfil perfil);

    bool invitado() const { return almacen_ == nullptr; }
    const Perfil& perfil() const { return perfil_; } // empty for a guest

    // A key typed while `tecla` was expected, `milisegundos` after the previous key.
    void Pulsacion(const QString& tecla, bool acierto, qint64 milisegundos);
    // Saves the current word's keys in one transaction and starts a new word. False when the
    // word could not be saved (the Almacen then has a notice); it is not retried.
    bool PalabraTerminada();
    // Forgets the keys of an unfinished word, for a game abandoned mid-word.
    void DescartarPalabra() { palabra_.clear(); }
    bool PartidaTerminada(const Partida& partida);

private:
    Jugador() = default;

    Almacen* almacen_ = nullptr;
    Perfil perfil_;
    QHash<QString, ConteoTecla> palabra_;
};

} // namespace progreso
