/*
 * Gathers the current word's per-key counts in palabra_ and passes them to the Almacen when the
 * word ends; a guest has no Almacen and returns at once.
 */
#include "progreso/Jugador.h"

namespace progreso {

Jugador::Jugador(Almacen& almacen, Perfil perfil) : almacen_(&almacen), perfil_(std::move(perfil))
{
}

void Jugador::Pulsacion(const QString& tecla, bool acierto, qint64 milisegundos)
{
    if (invitado())
        return;
    ConteoTecla& c = palabra_[tecla];
    c.tecla = tecla;
    ++c.pulsaciones;
    if (!acierto)
        ++c.fallos;
    c.milisegundos += milisegundos;
}

bool Jugador::PalabraTerminada()
{
    if (invitado())
        return true;
    const QList<ConteoTecla> teclas = palabra_.values();
    // The word is cleared before saving, so a word that fails to save is dropped rather than
    // merged into the next one.
    palabra_.clear();
    return teclas.isEmpty() || almacen_->GuardarPalabra(perfil_.id, teclas);
}

bool Jugador::PartidaTerminada(const Partida& partida)
{
    if (invitado())
        return true;
    palabra_.clear();
    return almacen_->GuardarPartida(perfil_.id, partida);
}

} // namespace progreso
