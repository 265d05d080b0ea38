// Listeners hear a game as it goes: its start, each word, each key and its end, in the order
// things happen on screen, and nothing once they have left.
#include "engine/MotorPractica.h"
#include "engine/Texto.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using motor::MotorPractica;
using std::chrono::milliseconds;

namespace {

// Turns every event into one line of `registro`, so a test can compare the whole sequence at once
// or count lines by kind.
class OyenteGrabador final : public motor::OyentePartida {
public:
    // "empieza", "palabra <w>", "tecla <k> bien|mal <ms>", "terminada <w> <n>",
    // "fin <palabras>".
    std::vector<std::string> registro;

    void PartidaEmpezada() override { registro.push_back("empieza"); }
    void PalabraNueva(std::u32string_view palabra) override
    {
        registro.push_back("palabra " + motor::Utf8(palabra));
    }
    // desdeAnterior is written in whole milliseconds, so the expected lines show the gap since the
    // previous key.
    void TeclaPulsada(const motor::EventoTecla& p) override
    {
        registro.push_back("tecla " + motor::Utf8(std::u32string(1, p.tecla)) +
                           (p.acierto ? " bien " : " mal ") +
                           std::to_string(p.desdeAnterior.count()));
    }
    void PalabraTerminada(std::u32string_view palabra, int numero) override
    {
        registro.push_back("terminada " + motor::Utf8(palabra) + " " + std::to_string(numero));
    }
    void PartidaTerminada(const motor::ResumenPartida& resumen) override
    {
        registro.push_back("fin " + std::to_string(resumen.palabras));
    }

    // Counts lines beginning with `prefijo`; callers add a trailing space to multi-part kinds so
    // the prefix stops at the event's own word.
    int Contar(std::string_view prefijo) const
    {
        int n = 0;
        for (const std::string& linea : registro)
            n += linea.starts_with(prefijo) ? 1 : 0;
        return n;
    }
};

TEST(Oyentes, OyenUnaPalabraTeclaATecla)
{
    VistaGrabadora vista;
    milliseconds ahora{1000};
    // The clock reads `ahora` by reference, so the test moves time by changing that variable
    // before each key.
    MotorPractica motor(vista, FuenteFija(1), [&] { return ahora; });
    OyenteGrabador oyente;
    motor.Suscribir(oyente);
    Configurar(motor, "I", 4);
    motor.SeleccionarPalabras(); // "Irak" is the only word
    ASSERT_EQ(motor.palabraActual(), U"Irak");

    // Gaps before each key: the first comes at once, x is wrong after 300 ms, and -50 moves the
    // clock back.
    for (auto [espera, tecla] : {std::pair{0, U'I'},
                                 {300, U'x'},
                                 {200, U'r'},
                                 {100, U'a'},
                                 {-50, U'k'}}) { // a clock that steps back gives 0
        ahora += milliseconds(espera);
        motor.ProcesarTecla(tecla);
    }
    // After k finishes Irak, the next word is Irak again since it is the only one, heard as a new
    // word.
    EXPECT_EQ(oyente.registro,
              (std::vector<std::string>{"empieza", "palabra Irak", "tecla I bien 0",
                                        "tecla x mal 300", "tecla r bien 200", "tecla a bien 100",
                                        "tecla k bien 0", "terminada Irak 1", "palabra Irak"}));
}

TEST(Oyentes, ElFinLlegaAntesDeLaEnhorabuenaYUnaVezPorPartida)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    OyenteGrabador oyente, otro;
    motor.Suscribir(oyente);
    // The second Suscribir adds nothing: the counts below would double if it did.
    motor.Suscribir(oyente); // twice is once
    motor.Suscribir(otro);
    std::size_t oidoAlFelicitar = 0;
    // Records how much the listener had heard when the message appeared; equal to the final size,
    // it shows the end was heard first.
    vista.alMostrarMensaje = [&] { oidoAlFelicitar = oyente.registro.size(); };
    motor.SeleccionarPalabras();
    int teclas = 0;
    for (int i = 0; i < motor::kLimitePalabras - 1; ++i) {
        // Adds the length of each word before finishing it, the number of key lines expected
        // below.
        teclas += int(motor.palabraActual().size());
        TerminarPalabra(motor);
    }

    ASSERT_EQ(vista.mensajesMostrados.size(), 1u);
    EXPECT_EQ(oidoAlFelicitar, oyente.registro.size());
    EXPECT_EQ(oyente.registro.back(), "fin 24");
    EXPECT_EQ(oyente.Contar("empieza"), 1);
    EXPECT_EQ(oyente.Contar("palabra "), 24);
    EXPECT_EQ(oyente.Contar("terminada "), 24);
    EXPECT_EQ(oyente.Contar("tecla "), teclas);
    EXPECT_EQ(oyente.Contar("fin "), 1);
    // A second listener hears exactly the same sequence.
    EXPECT_EQ(otro.registro, oyente.registro);
}

TEST(Oyentes, QuienSeVaNoOyeNada)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    OyenteGrabador oyente;
    motor.Suscribir(oyente);
    // Left before the game starts, so the listener hears neither the start nor the word.
    motor.Desuscribir(oyente);
    motor.SeleccionarPalabras();
    TerminarPalabra(motor);
    EXPECT_TRUE(oyente.registro.empty());
}

TEST(Oyentes, SinPalabrasLasTeclasSeOyenSinEsperado)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    OyenteGrabador oyente;
    motor.Suscribir(oyente);
    Configurar(motor, "W", 4); // no words
    motor.SeleccionarPalabras();
    motor.ProcesarTecla(U'w');
    // With no word there is no word line, and the key is heard as wrong with no time gone by.
    EXPECT_EQ(oyente.registro, (std::vector<std::string>{"empieza", "tecla w mal 0"}));
}

} // namespace
