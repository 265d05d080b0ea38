// What the course costs: choosing a game's words, and
// a typed key in a course game (heard by the key-confidence listener) against the free game.
#include "engine/Camino.h"
#include "engine/ConfianzaTeclas.h"
#include "engine/EleccionCamino.h"
#include "engine/MotorPractica.h"

#include "bench/VistaNula.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using motor::Distribucion;

// A child with records for every open key, some of them weak.
std::vector<motor::EstadisticaTecla> Nino(int nivel, Distribucion d)
{
    std::vector<motor::EstadisticaTecla> teclas;
    int i = 0;
    for (int n = 1; n <= nivel; ++n)
        for (std::string_view t : motor::TeclasNuevas(n, d))
            teclas.push_back({std::string(t), 120, (i++ % 4 == 0) ? 20 : 1, 900.0 + 50 * i});
    return teclas;
}

void BM_ElegirPartidaCamino(benchmark::State& estado, int nivel, bool conRegistros)
{
    const Distribucion d = Distribucion::Espana;
    const std::vector<motor::EstadisticaTecla> teclas =
        conRegistros ? Nino(nivel, d) : std::vector<motor::EstadisticaTecla>{};
    const double objetivo = motor::TiempoObjetivoMs(5);
    motor::ElegirPartidaCamino(nivel, d, teclas, "", objetivo, 1); // levels worked out
    std::uint64_t semilla = 0;
    for (auto _ : estado) {
        motor::PartidaCamino partida =
            motor::ElegirPartidaCamino(nivel, d, teclas, "letraF", objetivo, ++semilla);
        benchmark::DoNotOptimize(partida.palabras.data());
    }
}
BENCHMARK_CAPTURE(BM_ElegirPartidaCamino, nivel_1_nino_nuevo, 1, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ElegirPartidaCamino, nivel_7, 7, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ElegirPartidaCamino, nivel_14, 14, true)->Unit(benchmark::kMicrosecond);

void BM_PracticarEstasTeclas(benchmark::State& estado)
{
    const std::vector<std::string_view> teclas{"letraR", "letraC", "letraT"};
    std::uint64_t semilla = 0;
    for (auto _ : estado) {
        auto palabras =
            motor::ElegirPalabrasParaTeclas(14, Distribucion::Espana, teclas, ++semilla);
        benchmark::DoNotOptimize(palabras.data());
    }
}
BENCHMARK(BM_PracticarEstasTeclas)->Unit(benchmark::kMicrosecond);

// Every key right, as in bench_motor's free game; the course's games come one after another,
// each choice included, with the confidence listener hearing every key.
enum class Juego { Libre, Camino, CaminoConConfianza };

void BM_ProcesarTeclaCamino(benchmark::State& estado, Juego juego)
{
    VistaNula vista;
    motor::MotorPractica motor(vista);
    vista.motor = &motor;
    motor::ConfianzaTeclas confianza;
    std::uint64_t semilla = 0;
    if (juego != Juego::Libre) {
        if (juego == Juego::CaminoConConfianza)
            motor.Suscribir(confianza);
        motor.JugarCon([&] {
            return motor::ElegirPartidaCamino(14, Distribucion::Espana, confianza.teclas(), "",
                                              motor::TiempoObjetivoMs(5), ++semilla)
                .palabras;
        });
    } else {
        motor.SeleccionarPalabras();
    }
    for (auto _ : estado) {
        const std::u32string& palabra = motor.palabraActual();
        motor.ProcesarTecla(palabra[static_cast<std::size_t>(motor.posicion() - 1)]);
    }
    motor.Desuscribir(confianza);
}
BENCHMARK_CAPTURE(BM_ProcesarTeclaCamino, juego_libre, Juego::Libre);
BENCHMARK_CAPTURE(BM_ProcesarTeclaCamino, camino, Juego::Camino);
BENCHMARK_CAPTURE(BM_ProcesarTeclaCamino, camino_con_confianza, Juego::CaminoConConfianza);

} // namespace

BENCHMARK_MAIN();
