#include "engine/SonidoPartida.h"

#include "engine/MotorPractica.h"

namespace motor {

std::optional<NivelSonido> NivelSonidoDeNombre(std::string_view nombre)
{
    if (nombre == "todos")
        return NivelSonido::Todos;
    if (nombre == "errores")
        return NivelSonido::SoloErrores;
    if (nombre == "ninguno")
        return NivelSonido::Ninguno;
    return std::nullopt;
}

NivelSonido SiguienteNivel(NivelSonido nivel)
{
    switch (nivel) {
    case NivelSonido::Todos: return NivelSonido::SoloErrores;
    case NivelSonido::SoloErrores: return NivelSonido::Ninguno;
    case NivelSonido::Ninguno: break;
    }
    return NivelSonido::Todos;
}

void SonidoPartida::RepetirPalabra()
{
    if (!palabra_.empty())
        voz_.Decir(palabra_);
}

void SonidoPartida::PartidaEmpezada()
{
    palabra_.clear();
}

void SonidoPartida::PalabraNueva(std::u32string_view palabra)
{
    palabra_ = palabra;
    if (vozActiva_)
        voz_.Decir(palabra_);
}

// A wrong key sounds at every level but silence; a key that is not wrong only at "Todos".
// The key that ends a word chimes instead of ticking, so the two never pile up.
void SonidoPartida::TeclaPulsada(const EventoTecla& pulsacion)
{
    if (!pulsacion.acierto) {
        if (nivel_ != NivelSonido::Ninguno)
            sonido_.Reproducir(EfectoSonido::Fallo);
        return;
    }
    if (nivel_ == NivelSonido::Todos && !pulsacion.terminaPalabra)
        sonido_.Reproducir(EfectoSonido::Acierto);
}

void SonidoPartida::PalabraTerminada(std::u32string_view, int numero)
{
    // The last word's chime would ring under the fanfare.
    if (nivel_ == NivelSonido::Todos && numero < kNumeroPaneles)
        sonido_.Reproducir(EfectoSonido::Palabra);
}

void SonidoPartida::PartidaTerminada(const ResumenPartida&)
{
    palabra_.clear();
    if (nivel_ == NivelSonido::Todos)
        sonido_.Reproducir(EfectoSonido::Victoria);
}

} // namespace motor
