/*
 * Drives the course on top of MotorPractica as one of its listeners. It hands the engine a word
 * source that asks Palabras for each game, chosen from the level, the key records and the last
 * focus, or from keys to practise. The key records live in confianza_, which listens to every key;
 * progreso() puts them back together with the rest for saving. PartidaTerminada decides whether
 * the level opens the next one. viva_ lets a source held by the engine find out that the session
 * is gone.
 */
#include "engine/SesionCamino.h"

#include "engine/EleccionCamino.h"

#include <algorithm>

namespace motor {

SesionCamino::SesionCamino(MotorPractica& motor, ProgresoCamino progreso, FuenteSemilla semilla)
    : motor_(motor), progreso_(std::move(progreso)), semilla_(std::move(semilla)),
      confianza_(motor.distribucion())
{
    // Example: a stored level 0 becomes 1. kNumeroNiveles + 1 stays, meaning every level is won.
    progreso_.nivelAbierto = std::clamp(progreso_.nivelAbierto, 1, kNumeroNiveles + 1);
    // Until told otherwise, the open level ("Practicar estas teclas" practises there).
    nivel_ = std::min(progreso_.nivelAbierto, kNumeroNiveles);
    confianza_.Cargar(std::move(progreso_.teclas));
    // The records now live only in confianza_; progreso() adds them back.
    progreso_.teclas.clear();
    // The records hear each key before the session hears the game's end.
    motor_.Suscribir(confianza_);
    motor_.Suscribir(*this);
}

SesionCamino::~SesionCamino()
{
    *viva_ = nullptr;
    motor_.Desuscribir(*this);
    motor_.Desuscribir(confianza_);
}

void SesionCamino::Jugar(int nivel)
{
    // Example: with level 3 open, Jugar(7) plays level 3.
    nivel_ = std::clamp(nivel, 1, std::min(progreso_.nivelAbierto, kNumeroNiveles));
    // Leaves "Practicar estas teclas" mode, so Palabras goes back to choosing by records.
    practicar_.clear();
    // Follows the layout the engine has now, which may have changed since the last game.
    confianza_.FijarDistribucion(motor_.distribucion());
    motor_.JugarCon(Fuente());
}

void SesionCamino::JugarNivelActual()
{
    // kNumeroNiveles + 1 after the last win is clamped by Jugar to the last level.
    Jugar(progreso_.nivelAbierto);
}

void SesionCamino::PracticarTeclas(std::vector<std::string> teclas)
{
    practicar_ = std::move(teclas);
    confianza_.FijarDistribucion(motor_.distribucion());
    motor_.JugarCon(Fuente());
}

void SesionCamino::Adoptar(ProgresoCamino progreso)
{
    progreso_ = std::move(progreso);
    progreso_.nivelAbierto = std::clamp(progreso_.nivelAbierto, 1, kNumeroNiveles + 1);
    confianza_.Cargar(std::move(progreso_.teclas));
    // nivel_ and the engine's source are untouched, so the game being played continues.
    progreso_.teclas.clear();
}

ProgresoCamino SesionCamino::progreso() const
{
    ProgresoCamino progreso = progreso_;
    progreso.teclas = confianza_.teclas();
    return progreso;
}

MotorPractica::FuentePartida SesionCamino::Fuente()
{
    // The engine may outlive the session: then its games have no words.
    return [viva = viva_] { return *viva ? (*viva)->Palabras() : std::vector<std::u32string>{}; };
}

std::vector<std::u32string> SesionCamino::Palabras()
{
    const Distribucion d = motor_.distribucion();
    if (!practicar_.empty()) {
        // The views point into practicar_, which does not change during this call.
        const std::vector<std::string_view> teclas(practicar_.begin(), practicar_.end());
        return ElegirPalabrasParaTeclas(nivel_, d, teclas, semilla_());
    }
    PartidaCamino partida =
        ElegirPartidaCamino(nivel_, d, confianza_.teclas(), progreso_.foco,
                            TiempoObjetivoMs(progreso_.metas.palabrasPorMinuto), semilla_());
    // Saved so the next game chooses a different focus key.
    progreso_.foco = std::move(partida.foco);
    return std::move(partida.palabras);
}

void SesionCamino::PartidaEmpezada()
{
    textoSuperado_.reset();
}

void SesionCamino::PartidaTerminada(const ResumenPartida& resumen)
{
    const int antes = progreso_.nivelAbierto;
    // NivelAbiertoTras compares the game against the targets for the level played.
    progreso_.nivelAbierto = NivelAbiertoTras(nivel_, antes, resumen, progreso_.metas);
    if (progreso_.nivelAbierto != antes) {
        textoSuperado_ = TextoNivelSuperado(nivel_);
        // "Empezar otra vez" goes on along the path.
        if (nivel_ < kNumeroNiveles)
            ++nivel_;
        // After a level is won, practice mode ends, so the next game plays the new level.
        practicar_.clear();
    }
}

} // namespace motor
