// How a game went: right and wrong keys, the game's time, words per minute, the keys missed
// most, and the texts the window shows them in, over scripted games on a clock of the
// test's own.
#include "engine/BloqMayus.h"
#include "engine/Estadisticas.h"
#include "engine/MotorPractica.h"
#include "engine/TextoResumen.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using motor::Distribucion;
using motor::MotorPractica;
using motor::ResumenPartida;
using std::chrono::milliseconds;
using Teclas = std::vector<std::string_view>;

namespace {

// A clock that moves only when the test moves it.
struct RelojFalso {
    milliseconds ahora{0};
    motor::Reloj Reloj()
    {
        return [this] { return ahora; };
    }
};

// Keys typed together after a pause (the pause comes first).
struct Paso {
    int esperaMs;
    std::u32string teclas;
};

void Jugar(MotorPractica& motor, RelojFalso& reloj, const std::vector<Paso>& pasos)
{
    for (const Paso& paso : pasos) {
        reloj.ahora += milliseconds(paso.esperaMs);
        Escribir(motor, paso.teclas);
    }
}

void EsperarResumen(const ResumenPartida& visto, const ResumenPartida& esperado)
{
    EXPECT_EQ(visto.palabras, esperado.palabras);
    EXPECT_EQ(visto.tiempo, esperado.tiempo);
    EXPECT_EQ(visto.palabrasPorMinuto, esperado.palabrasPorMinuto);
    EXPECT_EQ(visto.porcentajeAciertos, esperado.porcentajeAciertos);
    EXPECT_EQ(visto.teclasFalladas, esperado.teclasFalladas);
}

// "Irak" typed right after a long pause, its keys 500 ms apart: 1500 ms of typing.
const Paso kPausa = {10000, U"I"};
const std::vector<Paso> kIrak = {kPausa, {500, U"r"}, {500, U"a"}, {500, U"k"}};

std::vector<Paso> Partida()
{
    // The first word starts with a wrong key and takes 2000 ms; 23 more take 1500 ms each,
    // each after a pause of 10 s: 2000 + 23 × 11500 = 266500 ms.
    std::vector<Paso> pasos = {{3000, U"i"}, {500, U"I"}, {500, U"r"}, {500, U"a"}, {500, U"k"}};
    for (int k = 2; k <= 24; ++k)
        pasos.insert(pasos.end(), kIrak.begin(), kIrak.end());
    return pasos;
}

// Three words of 1000, 1000 and 2000 ms, 5 s apart (14000 ms in all): R, A and K missed
// twice each (in that order), I once.
const std::vector<Paso> kEmpates = {{0, U"Ixxryya"}, {1000, U"k"},    {5000, U"Iraqq"},
                                    {1000, U"k"},    {5000, U"iIra"}, {2000, U"k"}};

// And a fourth word of 2000 ms, 5 s later, that misses K once more (21000 ms in all).
std::vector<Paso> MasFallos()
{
    std::vector<Paso> pasos = kEmpates;
    pasos.insert(pasos.end(), {{5000, U"Iraq"}, {2000, U"k"}});
    return pasos;
}

struct Guion {
    const char* nombre;
    std::vector<Paso> pasos;
    ResumenPartida esperado;
    std::string texto;
    friend void PrintTo(const Guion& g, std::ostream* os) { *os << g.nombre; }
};

class PartidaGuionada : public testing::TestWithParam<Guion> {};

// Every game on "Irak" alone (letter I, up to 4 letters), so each word is known.
TEST_P(PartidaGuionada, Resumen)
{
    for (Distribucion d : {Distribucion::Espana, Distribucion::Latinoamerica}) {
        SCOPED_TRACE(d == Distribucion::Espana ? "Espana" : "Latinoamerica");
        VistaGrabadora vista;
        RelojFalso reloj;
        MotorPractica motor(vista, FuenteFija(1), reloj.Reloj());
        motor.FijarDistribucion(d);
        Configurar(motor, "I", 4);
        motor.SeleccionarPalabras();
        Jugar(motor, reloj, GetParam().pasos);

        const ResumenPartida resumen = motor.Resumen();
        EsperarResumen(resumen, GetParam().esperado);
        EXPECT_EQ(motor.palabrasTerminadas(), GetParam().esperado.palabras);
        EXPECT_EQ(motor.porcentajeAciertos(), GetParam().esperado.porcentajeAciertos);
        EXPECT_EQ(motor::TextoResumen(resumen), GetParam().texto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guiones, PartidaGuionada,
    testing::Values(
        Guion{"PartidaVacia",
              {},
              {0, milliseconds(0), 0, std::nullopt, {}},
              "0 palabras en 0:00 · 0 palabras por minuto"},
        Guion{"SoloFallos",
              {{1000, U"xxx"}},
              {0, milliseconds(0), 0, 0, {"letraI"}},
              "0 palabras en 0:00 · 0 palabras por minuto · 0 % de aciertos"},
        Guion{"UnaPalabraSinFallos",
              kIrak,
              {1, milliseconds(1500), 40, 100, {}},
              "1 palabra en 0:01 · 40 palabras por minuto · 100 % de aciertos"},
        // The minute between the words counts as 10 s: 1500 + 10000 + 1500 ms.
        Guion{"LaEsperaEntrePalabrasCuentaHastaDiezSegundos",
              {kPausa, {500, U"r"}, {500, U"a"}, {500, U"k"}, {60000, U"I"}, {1500, U"rak"}},
              {2, milliseconds(13000), 9, 100, {}},
              "2 palabras en 0:13 · 9 palabras por minuto · 100 % de aciertos"},
        Guion{"LasEsperasCortasCuentanEnteras",
              {kPausa, {500, U"r"}, {500, U"a"}, {500, U"k"}, {2000, U"I"}, {9000, U"rak"}},
              {2, milliseconds(12500), 10, 100, {}},
              "2 palabras en 0:12 · 10 palabras por minuto · 100 % de aciertos"},
        Guion{"UnFalloEmpiezaLaPalabra",
              {{1000, U"x"}, {1000, U"Irak"}},
              {1, milliseconds(1000), 60, 80, {"letraI"}},
              "1 palabra en 0:01 · 60 palabras por minuto · 80 % de aciertos"},
        // The first three keys missed win the tie.
        Guion{"EmpateGanaLaPrimeraFallada",
              kEmpates,
              {3, milliseconds(14000), 13, 63, {"letraR", "letraA", "letraK"}},
              "3 palabras en 0:14 · 13 palabras por minuto · 63 % de aciertos"},
        Guion{"MasFallosPrimero",
              MasFallos(),
              {4, milliseconds(21000), 11, 66, {"letraK", "letraR", "letraA"}},
              "4 palabras en 0:21 · 11 palabras por minuto · 66 % de aciertos"},
        Guion{"PartidaEntera",
              Partida(),
              {24, milliseconds(266500), 5, 98, {"letraI"}},
              "24 palabras en 4:26 · 5 palabras por minuto · 98 % de aciertos"}),
    [](const testing::TestParamInfo<Guion>& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------- what is counted when

TEST(Cuentas, LaUltimaPalabraCuentaAntesDelMensajeFinal)
{
    VistaGrabadora vista;
    RelojFalso reloj;
    MotorPractica motor(vista, FuenteFija(1), reloj.Reloj());
    Configurar(motor, "I", 4);
    motor.SeleccionarPalabras();

    std::optional<ResumenPartida> alFinal;
    int numeroAlFinal = 0;
    vista.alMostrarMensaje = [&] {
        alFinal = motor.Resumen();
        numeroAlFinal = motor.numeroPalabraActual();
        motor.EmpezarPartida(); // "Empezar otra vez"
    };
    Jugar(motor, reloj, Partida());

    ASSERT_TRUE(alFinal.has_value());
    EsperarResumen(*alFinal, {24, milliseconds(266500), 5, 98, {"letraI"}});
    EXPECT_EQ(numeroAlFinal, 24);

    // The new game counts from nothing.
    EsperarResumen(motor.Resumen(), {0, milliseconds(0), 0, std::nullopt, {}});
    EXPECT_EQ(motor.numeroPalabraActual(), 1);
    Jugar(motor, reloj, kIrak);
    EsperarResumen(motor.Resumen(), {1, milliseconds(1500), 40, 100, {}});
}

TEST(Cuentas, EmpezarYSeleccionarEmpiezanCuentasNuevas)
{
    for (const bool nuevaSeleccion : {false, true}) {
        SCOPED_TRACE(nuevaSeleccion ? "SeleccionarPalabras" : "EmpezarPartida");
        VistaGrabadora vista;
        RelojFalso reloj;
        MotorPractica motor(vista, FuenteFija(1), reloj.Reloj());
        Configurar(motor, "I", 4);
        motor.SeleccionarPalabras();
        Jugar(motor, reloj, {{0, U"xIrak"}, {1000, U"Ixr"}}); // one word done, one begun

        reloj.ahora += milliseconds(100000);
        if (nuevaSeleccion)
            motor.SeleccionarPalabras();
        else
            motor.EmpezarPartida();
        EsperarResumen(motor.Resumen(), {0, milliseconds(0), 0, std::nullopt, {}});
        EXPECT_EQ(motor.palabrasTerminadas(), 0);
        EXPECT_EQ(motor.numeroPalabraActual(), 1);

        // The word begun before the restart does not lend its first key's time.
        Jugar(motor, reloj, kIrak);
        EsperarResumen(motor.Resumen(), {1, milliseconds(1500), 40, 100, {}});
    }
}

TEST(Cuentas, SinCaracterEsperadoNoSeCuenta)
{
    VistaGrabadora vista;
    RelojFalso reloj;
    MotorPractica motor(vista, FuenteFija(1), reloj.Reloj());
    Escribir(motor, U"Irak"); // before any game
    EXPECT_EQ(motor.porcentajeAciertos(), std::nullopt);

    Configurar(motor, "I", 4);
    motor.SeleccionarPalabras();
    Jugar(motor, reloj, Partida()); // "Finalizar": the last word stays complete
    Jugar(motor, reloj, {{1000, U"Irakx"}});
    EsperarResumen(motor.Resumen(), {24, milliseconds(266500), 5, 98, {"letraI"}});

    Configurar(motor, "W", 4); // no words
    motor.SeleccionarPalabras();
    Escribir(motor, U"whisky");
    EsperarResumen(motor.Resumen(), {0, milliseconds(0), 0, std::nullopt, {}});
}

// Starts games until `palabra` is drawn (a counting semilla varies the draw).
::testing::AssertionResult EmpezarCon(MotorPractica& motor, const std::string& letra, int maxLetras,
                                      std::u32string_view palabra)
{
    Configurar(motor, letra, maxLetras);
    motor.SeleccionarPalabras();
    for (int intento = 0; intento < 1000 && motor.palabraActual() != palabra; ++intento)
        motor.EmpezarPartida();
    if (motor.palabraActual() == palabra)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << motor::Utf8(palabra) << " never drawn";
}

TEST(Cuentas, LaTeclaFalladaEsLaQueEscribeElCaracterEsperado)
{
    struct Caso {
        std::string letra;
        int maxLetras;
        std::u32string palabra;
        std::u32string escrito; // wrong keys included
        Teclas falladas;
    };
    const Caso casos[] = {
        {"M", 6, U"México", U"MeEéxico", {"letraE"}}, // é and É both count for E
        {"A", 3, U"año", U"anNño", {"letraNN"}},
        {"I", 4, U"Irak", U"iIrAak", {"letraI", "letraA"}},
    };
    for (Distribucion d : {Distribucion::Espana, Distribucion::Latinoamerica}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(motor::Utf8(caso.palabra));
            VistaGrabadora vista;
            MotorPractica motor(vista, FuenteContadora());
            motor.FijarDistribucion(d);
            ASSERT_TRUE(EmpezarCon(motor, caso.letra, caso.maxLetras, caso.palabra));
            Escribir(motor, caso.escrito);
            EXPECT_EQ(motor.palabrasTerminadas(), 1);
            EXPECT_EQ(motor.Resumen().teclasFalladas, caso.falladas);
        }
    }
}

TEST(Cuentas, BloqMayusActivado)
{
    // Caps Lock on: letters arrive as capitals, and with Shift as small letters. The
    // detector notices; the keys still count as the game says.
    struct Pulsacion {
        char32_t k;
        bool mayus;
        bool bloqueo;
    };
    const Pulsacion pulsaciones[] = {
        {U'I', false, true},  // right (the word wants a capital)
        {U'R', false, true},  // wrong: r expected
        {U'r', true, true},   // right, typed with Shift
        {U'A', false, true},  // wrong: a expected
        {U'a', false, false}, // Caps Lock released: right
        {U'k', false, false},
    };
    VistaGrabadora vista;
    RelojFalso reloj;
    MotorPractica motor(vista, FuenteFija(1), reloj.Reloj());
    Configurar(motor, "I", 4);
    motor.SeleccionarPalabras();
    motor::DetectorBloqMayus detector;
    for (const Pulsacion& p : pulsaciones) {
        reloj.ahora += milliseconds(250);
        detector.Tecla(p.k, p.mayus);
        motor.ProcesarTecla(p.k);
        EXPECT_EQ(detector.activo(), p.bloqueo) << "U+" << static_cast<std::uint32_t>(p.k);
    }
    EsperarResumen(motor.Resumen(), {1, milliseconds(1250), 48, 66, {"letraR", "letraA"}});
}

TEST(Cuentas, NumeroDePalabra)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    EXPECT_EQ(motor.palabrasPartida(), 0);
    EXPECT_EQ(motor.numeroPalabraActual(), 0);

    // Words are drawn with replacement: any selection with words fills 24.
    for (const auto& [letra, maxLetras, palabras] :
         {std::tuple{"", 16, 24}, std::tuple{"W", 16, 24}, std::tuple{"K", 4, 24},
          std::tuple{"W", 4, 0}}) {
        SCOPED_TRACE(std::string(letra) + " " + std::to_string(maxLetras));
        Configurar(motor, letra, maxLetras);
        motor.SeleccionarPalabras();
        EXPECT_EQ(motor.palabrasPartida(), palabras);
        if (palabras == 0) {
            EXPECT_EQ(motor.numeroPalabraActual(), 0);
            continue;
        }
        for (int k = 1; k <= 24; ++k) {
            ASSERT_EQ(motor.numeroPalabraActual(), k);
            TerminarPalabra(motor);
        }
        EXPECT_EQ(motor.numeroPalabraActual(), 24);
        EXPECT_EQ(motor.palabrasTerminadas(), 24);
    }
}

// ---------------------------------------------------------------- rounding

TEST(Estadisticas, RedondeoDePalabrasPorMinuto)
{
    struct Caso {
        int palabras;
        std::int64_t milisegundos; // the game's time
        int palabrasPorMinuto;
    };
    const Caso casos[] = {
        {1, 120000, 1},  // half a word a minute rounds up
        {3, 120000, 2},  // 1.5
        {1, 130000, 0},  // 0.46
        {24, 192000, 8}, // 7.5
        {1, 1000, 60},   {0, 5000, 0},
        {0, 0, 0},       {3, 0, 0}, // every key in the same instant: no time went by
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.palabras) + " words in " +
                     std::to_string(caso.milisegundos) + " ms");
        RelojFalso reloj;
        motor::Estadisticas estadisticas(reloj.Reloj());
        // Keys at most 10 s apart, so that every millisecond counts.
        estadisticas.Acierto();
        for (std::int64_t resto = caso.milisegundos; resto > 0;) {
            const std::int64_t paso = std::min(resto, std::int64_t{10000});
            reloj.ahora += milliseconds(paso);
            resto -= paso;
            estadisticas.Acierto();
        }
        for (int p = 0; p < caso.palabras; ++p)
            estadisticas.PalabraTerminada();
        const ResumenPartida resumen = estadisticas.Resumen();
        EXPECT_EQ(resumen.tiempo, milliseconds(caso.milisegundos));
        EXPECT_EQ(resumen.palabrasPorMinuto, caso.palabrasPorMinuto);
    }
}

TEST(Estadisticas, RedondeoDeAciertos)
{
    struct Caso {
        int aciertos, fallos;
        std::optional<int> porcentaje;
    };
    const Caso casos[] = {
        {2, 0, 100}, {199, 1, 99}, // 99.5 % rounds down
        {2, 1, 66},  {0, 3, 0},    {0, 0, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.aciertos) + " right, " + std::to_string(caso.fallos) +
                     " wrong");
        RelojFalso reloj;
        motor::Estadisticas estadisticas(reloj.Reloj());
        for (int i = 0; i < caso.fallos; ++i)
            estadisticas.Fallo(-1); // a character without a key: counted, not named
        for (int i = 0; i < caso.aciertos; ++i)
            estadisticas.Acierto();
        EXPECT_EQ(estadisticas.porcentajeAciertos(), caso.porcentaje);
        EXPECT_EQ(estadisticas.Resumen().porcentajeAciertos, caso.porcentaje);
        EXPECT_TRUE(estadisticas.Resumen().teclasFalladas.empty());
    }
}

// ---------------------------------------------------------------- the game's time

constexpr std::int64_t kMinimo = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaximo = std::numeric_limits<std::int64_t>::max();

struct Cronologia {
    const char* nombre;
    std::vector<std::int64_t> teclas; // the clock's reading at each right key
    int palabras;                     // finished after the last key
    milliseconds tiempo;
    int palabrasPorMinuto;
    std::string texto;
    friend void PrintTo(const Cronologia& c, std::ostream* os) { *os << c.nombre; }
};

class TiempoDeLaPartida : public testing::TestWithParam<Cronologia> {};

// Pauses up to 10 s count whole, longer ones as 10 s; a clock that steps back or jumps
// across its whole range gives no negative, overflowing or malformed figure.
TEST_P(TiempoDeLaPartida, Resumen)
{
    const Cronologia& c = GetParam();
    RelojFalso reloj;
    motor::Estadisticas estadisticas(reloj.Reloj());
    for (std::int64_t t : c.teclas) {
        reloj.ahora = milliseconds(t);
        estadisticas.Acierto();
    }
    for (int p = 0; p < c.palabras; ++p)
        estadisticas.PalabraTerminada();
    const ResumenPartida resumen = estadisticas.Resumen();
    EXPECT_EQ(resumen.tiempo, c.tiempo);
    EXPECT_EQ(resumen.palabrasPorMinuto, c.palabrasPorMinuto);
    EXPECT_EQ(motor::TextoResumen(resumen), c.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Relojes, TiempoDeLaPartida,
    testing::Values(
        Cronologia{"Pausa2s",
                   {0, 2000},
                   1,
                   milliseconds(2000),
                   30,
                   "1 palabra en 0:02 · 30 palabras por minuto · 100 % de aciertos"},
        Cronologia{"Pausa9s",
                   {0, 9000},
                   1,
                   milliseconds(9000),
                   7,
                   "1 palabra en 0:09 · 7 palabras por minuto · 100 % de aciertos"},
        Cronologia{"Pausa11s",
                   {0, 11000},
                   1,
                   milliseconds(10000),
                   6,
                   "1 palabra en 0:10 · 6 palabras por minuto · 100 % de aciertos"},
        Cronologia{"Pausa300s",
                   {0, 300000},
                   1,
                   milliseconds(10000),
                   6,
                   "1 palabra en 0:10 · 6 palabras por minuto · 100 % de aciertos"},
        // 2 + 9 + 10 + 10 s.
        Cronologia{"PausasDe2_9_11y300s",
                   {0, 2000, 11000, 22000, 322000},
                   4,
                   milliseconds(31000),
                   8,
                   "4 palabras en 0:31 · 8 palabras por minuto · 100 % de aciertos"},
        // 1 s, back 5 s (nothing), 1 s.
        Cronologia{"RelojQueRetrocede",
                   {0, 1000, -4000, -3000},
                   1,
                   milliseconds(2000),
                   30,
                   "1 palabra en 0:02 · 30 palabras por minuto · 100 % de aciertos"},
        Cronologia{"SaltoEnorme",
                   {kMinimo, kMaximo},
                   1,
                   milliseconds(10000),
                   6,
                   "1 palabra en 0:10 · 6 palabras por minuto · 100 % de aciertos"},
        Cronologia{"SaltoEnormeHaciaAtras",
                   {kMaximo, kMinimo, kMinimo + 500},
                   1,
                   milliseconds(500),
                   120,
                   "1 palabra en 0:00 · 120 palabras por minuto · 100 % de aciertos"},
        Cronologia{"MuchasPalabrasEn1ms",
                   {0, 1},
                   40000,
                   milliseconds(1),
                   std::numeric_limits<int>::max(),
                   "40000 palabras en 0:00 · 2147483647 palabras por minuto · 100 % de aciertos"}),
    [](const testing::TestParamInfo<Cronologia>& info) { return std::string(info.param.nombre); });

TEST(Estadisticas, SoloTresTeclasFalladas)
{
    RelojFalso reloj;
    motor::Estadisticas estadisticas(reloj.Reloj());
    // Indices 29 (A), 30 (S), 31 (D), 32 (F) missed 1, 3, 2, 3 times; 99 is out of range.
    for (int indice : {29, 30, 31, 32, 30, 31, 32, 30, 32, 99, -1})
        estadisticas.Fallo(indice);
    EXPECT_EQ(estadisticas.Resumen().teclasFalladas, (Teclas{"letraS", "letraF", "letraD"}));
    EXPECT_EQ(estadisticas.porcentajeAciertos(), 0);
    estadisticas.Reiniciar();
    EXPECT_TRUE(estadisticas.Resumen().teclasFalladas.empty());
    EXPECT_EQ(estadisticas.porcentajeAciertos(), std::nullopt);
}

// ---------------------------------------------------------------- texts

TEST(Textos, Resumen)
{
    const std::pair<ResumenPartida, std::string> casos[] = {
        {{24, milliseconds(192000), 8, 96, {}},
         "24 palabras en 3:12 · 8 palabras por minuto · 96 % de aciertos"},
        {{1, milliseconds(5999), 10, 100, {}},
         "1 palabra en 0:05 · 10 palabras por minuto · 100 % de aciertos"},
        {{2, milliseconds(120000), 1, std::nullopt, {}},
         "2 palabras en 2:00 · 1 palabra por minuto"},
        {{24, milliseconds(59999), 24, 0, {}},
         "24 palabras en 0:59 · 24 palabras por minuto · 0 % de aciertos"},
        {{24, milliseconds(4530999), 0, 50, {}},
         "24 palabras en 75:30 · 0 palabras por minuto · 50 % de aciertos"},
        // Figures no game gives: never "0:0-5" nor a negative rate.
        {{1, milliseconds(-5000), -3, 100, {}},
         "1 palabra en 0:00 · 0 palabras por minuto · 100 % de aciertos"},
        {{1, milliseconds::max(), 0, 100, {}},
         "1 palabra en 153722867280912:55 · 0 palabras por minuto · 100 % de aciertos"},
    };
    for (const auto& [resumen, texto] : casos)
        EXPECT_EQ(motor::TextoResumen(resumen), texto);
    // The separator is U+00B7 in UTF-8.
    EXPECT_NE(motor::TextoResumen(casos[0].first).find(" \xC2\xB7 "), std::string::npos);
}

TEST(Textos, Progreso)
{
    EXPECT_EQ(motor::TextoProgreso(5, 24, 96), "Palabra 5 de 24 · 96 % de aciertos");
    EXPECT_EQ(motor::TextoProgreso(1, 24, std::nullopt), "Palabra 1 de 24");
    EXPECT_EQ(motor::TextoProgreso(24, 24, 100), "Palabra 24 de 24 · 100 % de aciertos");
    EXPECT_EQ(motor::TextoProgreso(0, 0, std::nullopt), "Palabra 0 de 0");
}

} // namespace
