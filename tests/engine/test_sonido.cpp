// Which effect follows which event at each sound level, and when the word is spoken, heard
// through recorders in place of the audio device and the speech engine.
#include "engine/MotorPractica.h"
#include "engine/SonidoPartida.h"
#include "engine/Texto.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using motor::EfectoSonido;
using motor::NivelSonido;

namespace {

// Each effect is recorded by indexing "afpv" with the enum value, so the enum order must match the
// string; for example, value 0 records 'a'.
struct SonidoGrabador final : motor::SalidaSonido {
    std::string oido; // one letter per effect: a (acierto), f (fallo), p (palabra), v (victoria)
    void Reproducir(EfectoSonido efecto) override { oido += "afpv"[int(efecto)]; }
};

struct VozGrabadora final : motor::SalidaVoz {
    std::vector<std::string> dicho;
    // Each spoken word is stored as UTF-8 so the tests can compare it with plain strings.
    void Decir(std::u32string_view palabra) override { dicho.push_back(motor::Utf8(palabra)); }
};

// Members are built in declaration order, so sonido and voz exist before oyente takes them. The
// destructor body unsubscribes oyente before any member is destroyed.
struct Partida {
    VistaGrabadora vista;
    motor::MotorPractica motor{vista, FuenteFija(1)};
    SonidoGrabador sonido;
    VozGrabadora voz;
    motor::SonidoPartida oyente{sonido, voz};

    Partida(NivelSonido nivel, bool conVoz)
    {
        oyente.FijarNivel(nivel);
        oyente.FijarVoz(conVoz);
        motor.Suscribir(oyente);
        Configurar(motor, "I", 4);
        motor.SeleccionarPalabras(); // "Irak" every time
    }
    ~Partida() { motor.Desuscribir(oyente); }
};

struct Caso {
    const char* nombre;
    NivelSonido nivel;
    std::string unaPalabra; // "Ixrak": right, wrong, right, right, last
    std::string partidaFin; // the effects of the 24th word
};

class SonidoPorNivel : public ::testing::TestWithParam<Caso> {};

TEST_P(SonidoPorNivel, CadaEventoSuenaComoSuNivelDice)
{
    Partida p(GetParam().nivel, false);
    Escribir(p.motor, U"Ixrak");
    EXPECT_EQ(p.sonido.oido, GetParam().unaPalabra);

    // Escribir finished word 1 and these 22 finish words 2–23, so the next call plays the 24th and
    // last word on its own.
    for (int i = 0; i < 22; ++i)
        TerminarPalabra(p.motor);
    p.sonido.oido.clear();
    TerminarPalabra(p.motor);
    EXPECT_EQ(p.sonido.oido, GetParam().partidaFin);
    EXPECT_EQ(p.vista.mensajesMostrados.size(), 1u);
}

// "afaap" is I, x, r, a, k: the wrong x plays f, and the final k plays p instead of a. In the last
// word, that final key plays v. SoloErrores plays only the f, and Ninguno plays nothing.
INSTANTIATE_TEST_SUITE_P(Niveles, SonidoPorNivel,
                         ::testing::Values(Caso{"Todos", NivelSonido::Todos, "afaap", "aaav"},
                                           Caso{"SoloErrores", NivelSonido::SoloErrores, "f", ""},
                                           Caso{"Ninguno", NivelSonido::Ninguno, "", ""}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sonido, SinPalabrasUnaTeclaEsUnFallo)
{
    Partida p(NivelSonido::Todos, true);
    Configurar(p.motor, "W", 4);
    p.motor.SeleccionarPalabras();
    p.motor.ProcesarTecla(U'w');
    EXPECT_EQ(p.sonido.oido, "f");
    p.oyente.RepetirPalabra(); // nothing on screen to say
    // The single "Irak" is the only entry, so RepetirPalabra adds nothing while no word is on
    // screen.
    EXPECT_EQ(p.voz.dicho, (std::vector<std::string>{"Irak"}));
}

TEST(Voz, DiceCadaPalabraNuevaSoloSiEstaActiva)
{
    // With the voice off, finishing a word speaks nothing, but RepetirPalabra still says the
    // current word.
    Partida callada(NivelSonido::Todos, false);
    TerminarPalabra(callada.motor);
    EXPECT_TRUE(callada.voz.dicho.empty());
    callada.oyente.RepetirPalabra(); // the key repeats it even so
    EXPECT_EQ(callada.voz.dicho, (std::vector<std::string>{"Irak"}));

    Partida habladora(NivelSonido::Ninguno, true);
    TerminarPalabra(habladora.motor);
    // The voice works independently of the sound level: with Ninguno it still says the first word
    // and then the next one.
    EXPECT_EQ(habladora.voz.dicho, (std::vector<std::string>{"Irak", "Irak"}));
}

TEST(Sonido, LosNivelesRotanYSeNombranComoEnLaLineaDeComandos)
{
    EXPECT_EQ(motor::SiguienteNivel(NivelSonido::Todos), NivelSonido::SoloErrores);
    EXPECT_EQ(motor::SiguienteNivel(NivelSonido::SoloErrores), NivelSonido::Ninguno);
    EXPECT_EQ(motor::SiguienteNivel(NivelSonido::Ninguno), NivelSonido::Todos);
    EXPECT_EQ(motor::NivelSonidoDeNombre("todos"), NivelSonido::Todos);
    EXPECT_EQ(motor::NivelSonidoDeNombre("errores"), NivelSonido::SoloErrores);
    EXPECT_EQ(motor::NivelSonidoDeNombre("ninguno"), NivelSonido::Ninguno);
    EXPECT_EQ(motor::NivelSonidoDeNombre("Todos"), std::nullopt);
    EXPECT_EQ(motor::NivelSonidoDeNombre(""), std::nullopt);
}

} // namespace
