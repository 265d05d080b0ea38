// What the engine costs the window per event: rebuilding the selection when the settings
// dialog closes, and handling one typed character (markup, flash and counts included).
#include "engine/MotorPractica.h"
#include "engine/TextoResumen.h"

#include "bench/VistaNula.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Includes the new game that the rebuild starts, as in the program.
void BM_SeleccionarPalabras(benchmark::State& estado, std::string letra, int maxLetras)
{
    VistaNula vista;
    motor::MotorPractica motor(vista);
    motor.ajustes().letraFiltro = letra;
    motor.ajustes().maxLetras = maxLetras;
    for (auto _ : estado) {
        motor.SeleccionarPalabras();
        benchmark::DoNotOptimize(motor.TamanoSeleccion());
    }
    estado.counters["palabras"] = static_cast<double>(motor.TamanoSeleccion());
}
BENCHMARK_CAPTURE(BM_SeleccionarPalabras, por_defecto, std::string(), 16);
BENCHMARK_CAPTURE(BM_SeleccionarPalabras, letra_Q_hasta_4, std::string("Q"), 4);

// Every key right: words finish, tiles go and games restart along the way.
void BM_ProcesarTeclaCorrecta(benchmark::State& estado)
{
    VistaNula vista;
    motor::MotorPractica motor(vista);
    vista.motor = &motor;
    motor.SeleccionarPalabras();
    for (auto _ : estado) {
        const std::u32string& palabra = motor.palabraActual();
        motor.ProcesarTecla(palabra[static_cast<std::size_t>(motor.posicion() - 1)]);
    }
}
BENCHMARK(BM_ProcesarTeclaCorrecta);

// Every key wrong ('?' never occurs in a word), flashing its key red.
void BM_ProcesarTeclaErronea(benchmark::State& estado)
{
    VistaNula vista;
    motor::MotorPractica motor(vista);
    motor.SeleccionarPalabras();
    for (auto _ : estado)
        motor.ProcesarTecla(U'?');
    benchmark::DoNotOptimize(motor.posicion());
}
BENCHMARK(BM_ProcesarTeclaErronea);

// Right and wrong keys in turn, so every word has misses to tally, on either layout; the
// status bar's line is read after each key, as the window does.
void BM_ProcesarTeclaConCuentas(benchmark::State& estado, motor::Distribucion distribucion)
{
    VistaNula vista;
    motor::MotorPractica motor(vista);
    vista.motor = &motor;
    motor.FijarDistribucion(distribucion);
    motor.SeleccionarPalabras();
    bool fallo = false;
    for (auto _ : estado) {
        if (fallo) {
            motor.ProcesarTecla(U'?');
        } else {
            const std::u32string& palabra = motor.palabraActual();
            motor.ProcesarTecla(palabra[static_cast<std::size_t>(motor.posicion() - 1)]);
        }
        fallo = !fallo;
        const std::string linea = motor::TextoProgreso(
            motor.numeroPalabraActual(), motor.palabrasPartida(), motor.porcentajeAciertos());
        benchmark::DoNotOptimize(linea.data());
    }
}
BENCHMARK_CAPTURE(BM_ProcesarTeclaConCuentas, espana, motor::Distribucion::Espana);
BENCHMARK_CAPTURE(BM_ProcesarTeclaConCuentas, latinoamerica, motor::Distribucion::Latinoamerica);

// The final summary: read once per game, when the final message shows.
void BM_Resumen(benchmark::State& estado)
{
    VistaNula vista;
    motor::MotorPractica motor(vista);
    motor.SeleccionarPalabras();
    for (const char32_t k : std::u32string(U"?x?y?z"))
        motor.ProcesarTecla(k);
    for (auto _ : estado) {
        const std::string texto = motor::TextoResumen(motor.Resumen());
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_Resumen);

} // namespace

BENCHMARK_MAIN();
