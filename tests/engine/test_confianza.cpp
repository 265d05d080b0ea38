// Key confidence: the formula, which key a miss is blamed on, what is timed, and a course
// game played through the engine from a given word list.
#include "engine/ConfianzaTeclas.h"
#include "engine/MotorPractica.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using motor::Distribucion;
using motor::EstadisticaTecla;
using std::chrono::milliseconds;

namespace {

// EstadisticaTecla is braced in the order name, presses, misses, mean time in ms.
struct CasoConfianza {
    const char* nombre;
    EstadisticaTecla tecla;
    double confianza;
};

class Confianza : public ::testing::TestWithParam<CasoConfianza> {};

TEST_P(Confianza, MezclaFallosYRapidez)
{
    const CasoConfianza& caso = GetParam();
    // Always 2400 ms, the target for 5 words per minute. The tolerance absorbs floating rounding
    // in the products.
    EXPECT_NEAR(motor::Confianza(caso.tecla, 2400), caso.confianza, 1e-9);
}

// These cases fit hit rate times speed. The hit rate is 1 − misses/presses, capped at 0.99 and
// floored at 0.03: 24 of 96 gives 0.75, none wrong 0.99, all wrong 0.03. A mean at or under the
// target keeps the full rate, and twice the target halves it. A key never typed gets 0.75 × 0.5.
INSTANTIATE_TEST_SUITE_P(
    Casos, Confianza,
    ::testing::Values(CasoConfianza{"NuncaEscrita", {"letraR"}, 0.75 * 0.5},
                      CasoConfianza{"SinFallosYRapida", {"letraR", 96, 0, 1200}, 0.99},
                      CasoConfianza{"SinFallosYJusta", {"letraR", 96, 0, 2400}, 0.99},
                      CasoConfianza{"SinFallosYLenta", {"letraR", 96, 0, 4800}, 0.99 * 0.5},
                      CasoConfianza{"UnaDeCadaCuatroMal", {"letraR", 96, 24, 2400}, 0.75},
                      CasoConfianza{"TodasMal", {"letraR", 96, 96, 2400}, 0.03}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Confianza, ElObjetivoSaleDeLasPalabrasPorMinuto)
{
    // These values fit 12000 / wpm: 5 gives 2400 and 10 gives 1200. 0 gives the same 12000 as 1
    // would.
    EXPECT_DOUBLE_EQ(motor::TiempoObjetivoMs(5), 2400);
    EXPECT_DOUBLE_EQ(motor::TiempoObjetivoMs(10), 1200);
    EXPECT_DOUBLE_EQ(motor::TiempoObjetivoMs(0), 12000); // never a division by zero
}

// fallada is the key blamed for the miss, empty when the keystroke was right. contadas lists every
// key the expected character needs on that layout.
struct CasoFallo {
    const char* nombre;
    Distribucion distribucion;
    char32_t esperado;
    char32_t tecla;
    std::string fallada;
    std::vector<std::string> contadas; // every key of the character
};

class FalloDeTecla : public ::testing::TestWithParam<CasoFallo> {};

// One untimed Anotar call. Every key of the expected character gets exactly one press and only the
// blamed key a miss, and the size check forbids recording any other key. Typing a for á blames the
// accent key; typing é for á blames letraA, because the accent was right. In these cases left-hand
// capitals pair with letraShift2 and right-hand ones with letraShift1.
TEST_P(FalloDeTecla, SeCulpaALaTeclaQueFalto)
{
    const CasoFallo& caso = GetParam();
    motor::ConfianzaTeclas confianza(caso.distribucion);
    confianza.Anotar(caso.esperado, caso.tecla, std::nullopt);
    for (const std::string& tecla : caso.contadas) {
        const EstadisticaTecla e = confianza.Estadistica(tecla);
        EXPECT_EQ(e.pulsaciones, 1) << tecla;
        EXPECT_EQ(e.fallos, tecla == caso.fallada ? 1 : 0) << tecla;
    }
    EXPECT_EQ(confianza.teclas().size(), caso.contadas.size());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalloDeTecla,
    ::testing::Values(
        CasoFallo{"OtraLetra", Distribucion::Espana, U'r', U't', "letraR", {"letraR"}},
        CasoFallo{
            "SinAcento", Distribucion::Espana, U'á', U'a', "letraTilde", {"letraTilde", "letraA"}},
        CasoFallo{"SinAcentoLatino",
                  Distribucion::Latinoamerica,
                  U'é',
                  U'e',
                  "letraCorcheteAbrir",
                  {"letraCorcheteAbrir", "letraE"}},
        CasoFallo{"AcentoEnOtraLetra",
                  Distribucion::Espana,
                  U'á',
                  U'é',
                  "letraA",
                  {"letraTilde", "letraA"}},
        CasoFallo{
            "SinMayus", Distribucion::Espana, U'A', U'a', "letraShift2", {"letraShift2", "letraA"}},
        CasoFallo{"SinMayusEnne",
                  Distribucion::Espana,
                  U'Ñ',
                  U'ñ',
                  "letraShift1",
                  {"letraShift1", "letraNN"}},
        CasoFallo{"MayusConOtraLetra",
                  Distribucion::Espana,
                  U'L',
                  U'K',
                  "letraL",
                  {"letraShift1", "letraL"}},
        CasoFallo{"Acierto",
                  Distribucion::Espana,
                  U'É',
                  U'É',
                  "",
                  {"letraTilde", "letraShift2", "letraE"}},
        CasoFallo{"MayusculaSinAcento",
                  Distribucion::Espana,
                  U'É',
                  U'E',
                  "letraTilde",
                  {"letraTilde", "letraShift2", "letraE"}},
        CasoFallo{"DieresisSinElla",
                  Distribucion::Espana,
                  U'ü',
                  U'u',
                  "letraTilde",
                  {"letraShift1", "letraTilde", "letraU"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The loaded stats sit one press below the window, so this press reaches it and the counts halve.
// Presses become kVentanaPulsaciones / 2, and 51 misses become 26, so the halving rounds up. The
// mean time stays 0 because the press is untimed.
TEST(ConfianzaTeclas, LasCuentasViejasPesanMenos)
{
    motor::ConfianzaTeclas confianza;
    confianza.Cargar({{"letraR", motor::kVentanaPulsaciones - 1, 51, 0}});
    confianza.Anotar(U'r', U'r', std::nullopt);
    EXPECT_EQ(confianza.Estadistica("letraR"),
              (EstadisticaTecla{"letraR", motor::kVentanaPulsaciones / 2, 26, 0}));
}

// A course game through the engine: the listener times every key but each word's first,
// shares an accented vowel's time between its two keys and skips pauses.
TEST(ConfianzaTeclas, OyeUnaPartidaDelCamino)
{
    VistaGrabadora vista;
    milliseconds ahora{0};
    // The clock lambda reads ahora by reference, so pulsar can move time forward before each key.
    motor::MotorPractica motor(vista, FuenteFija(1), [&] { return ahora; });
    motor::ConfianzaTeclas confianza;
    // Subscribed before JugarCon so the listener sees the first word.
    motor.Suscribir(confianza);
    motor.JugarCon(std::vector<std::u32string>{U"sé", U"da"});
    ASSERT_EQ(motor.palabraActual(), U"sé");

    auto pulsar = [&](char32_t k, int ms) {
        ahora += milliseconds{ms};
        motor.ProcesarTecla(k);
    };
    pulsar(U's', 5000); // the word's first key: reading time, not timed
    pulsar(U'e', 300);  // missed the accent
    pulsar(U'é', 800);  // 400 ms for each of its two keys
    // The miss on 'e' counted a press on letraTilde and on letraE but set no time. Only the
    // correct 'é' was timed, giving each key 2 presses and a 400 ms mean.
    ASSERT_EQ(motor.palabraActual(), U"da");
    pulsar(U'd', 700);
    pulsar(U'a', 20000); // a pause, not timed

    EXPECT_EQ(confianza.Estadistica("letraS"), (EstadisticaTecla{"letraS", 1, 0, 0}));
    EXPECT_EQ(confianza.Estadistica("letraTilde"), (EstadisticaTecla{"letraTilde", 2, 1, 400}));
    EXPECT_EQ(confianza.Estadistica("letraE"), (EstadisticaTecla{"letraE", 2, 0, 400}));
    EXPECT_EQ(confianza.Estadistica("letraD"), (EstadisticaTecla{"letraD", 1, 0, 0}));
    EXPECT_EQ(confianza.Estadistica("letraA"), (EstadisticaTecla{"letraA", 1, 0, 0}));
    // Unsubscribes while both objects still exist; confianza, declared after motor, is destroyed
    // first at scope end.
    motor.Desuscribir(confianza);
}

TEST(ConfianzaTeclas, LaMediaSeMueveUnOctavo)
{
    motor::ConfianzaTeclas confianza;
    // The first timed sample sets the mean outright. The second moves it an eighth of the gap:
    // 1000 + (1800 − 1000) / 8 = 1100.
    confianza.Anotar(U'r', U'r', milliseconds{1000});
    confianza.Anotar(U'r', U'r', milliseconds{1800});
    EXPECT_DOUBLE_EQ(confianza.Estadistica("letraR").tiempoMedioMs, 1100);
}

// The engine plays a given list as it plays the selection, and the free game comes back.
TEST(JugarCon, MuestraLaListaEnOrdenYTerminaConElMensaje)
{
    VistaGrabadora vista;
    motor::MotorPractica motor(vista, FuenteFija(1));
    std::vector<std::u32string> lista;
    for (int i = 0; i < 24; ++i)
        lista.push_back(std::u32string(1, U'a') + static_cast<char32_t>(U'a' + i));
    int partidas = 0;
    // The function is called once for each game start, which the counter records.
    motor.JugarCon([&] {
        ++partidas;
        return lista;
    });
    EXPECT_EQ(partidas, 1);
    EXPECT_EQ(motor.palabrasPartida(), 24);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        ASSERT_EQ(motor.palabraActual(), lista[i]) << i;
        EXPECT_EQ(motor.numeroPalabraActual(), static_cast<int>(i) + 1);
        TerminarPalabra(motor);
    }
    EXPECT_EQ(vista.progreso, motor::kMaximoProgreso);
    EXPECT_EQ(vista.PanelesVisibles(), 0);
    EXPECT_EQ(vista.mensajesMostrados.size(), 1u);

    // A restart calls the function again and starts over at its first word.
    motor.EmpezarPartida(); // "Empezar otra vez" asks for new words
    EXPECT_EQ(partidas, 2);
    EXPECT_EQ(motor.palabraActual(), lista.front());

    // SeleccionarPalabras returns to the free game over the selection, so the next start no longer
    // calls the function.
    motor.SeleccionarPalabras();
    EXPECT_EQ(motor.TamanoSeleccion(), 1495u);
    motor.EmpezarPartida();
    EXPECT_EQ(partidas, 2) << "the free game still asked the list";
}

TEST(JugarCon, UnaListaCortaSeDetieneYUnaVaciaNoMuestraPalabras)
{
    VistaGrabadora vista;
    motor::MotorPractica motor(vista, FuenteFija(1));
    // Unlike the 24-word game above, a two-word game reaches no full progress and shows no
    // message. After its last word it waits on "mar" with no expected character.
    motor.JugarCon(std::vector<std::u32string>{U"sol", U"mar"});
    EXPECT_EQ(motor.palabrasPartida(), 2);
    TerminarPalabra(motor);
    TerminarPalabra(motor);
    EXPECT_EQ(motor.palabraActual(), U"mar");
    EXPECT_FALSE(motor.CaracterEsperado());
    EXPECT_EQ(vista.PanelesVisibles(), 22);
    EXPECT_TRUE(vista.mensajesMostrados.empty());

    // An empty list leaves zero words and marks the view with kSinPalabras.
    motor.JugarCon(std::vector<std::u32string>{});
    EXPECT_EQ(motor.palabrasPartida(), 0);
    EXPECT_EQ(vista.marcado, kSinPalabras);
}

} // namespace
