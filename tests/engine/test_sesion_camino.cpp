// A child's walk along the path through the engine: games of the level's keys only, the
// next level opened by a clean game and kept shut by a slow one, and practice of given keys.
#include "engine/SesionCamino.h"
#include "engine/Texto.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using motor::Distribucion;
using std::chrono::milliseconds;

namespace {

class SesionCamino : public ::testing::TestWithParam<Distribucion> {
protected:
    SesionCamino() { motor.FijarDistribucion(GetParam()); }

    // Types the whole game right, one key every `ms`, and writes down each word shown.
    void JugarPartida(int ms)
    {
        palabras.clear();
        for (int i = 0; i < motor::kPalabrasPartidaCamino; ++i) {
            palabras.push_back(motor.palabraActual());
            const std::u32string palabra = motor.palabraActual();
            for (char32_t k : palabra) {
                ahora += milliseconds{ms};
                motor.ProcesarTecla(k);
            }
        }
    }

    bool DelNivel(const std::u32string& palabra, int nivel) const
    {
        const std::optional<motor::MascaraTeclas> teclas =
            motor::MascaraPalabra(palabra, GetParam());
        return teclas && (*teclas & ~motor::MascaraNivel(nivel, GetParam())) == 0;
    }

    VistaGrabadora vista;
    milliseconds ahora{0};
    motor::MotorPractica motor{vista, FuenteContadora(), [this] { return ahora; }};
    std::vector<std::u32string> palabras;
};

TEST_P(SesionCamino, UnaPartidaLimpiaAbreElNivelDos)
{
    motor::SesionCamino sesion(motor, {}, FuenteContadora());
    std::optional<std::string> texto;
    vista.alMostrarMensaje = [&] {
        texto = sesion.textoNivelSuperado();
        motor.EmpezarPartida(); // "Empezar otra vez"
    };
    sesion.JugarNivelActual();
    JugarPartida(200);
    for (const std::u32string& p : palabras)
        EXPECT_TRUE(DelNivel(p, 1)) << motor::Utf8(p);
    EXPECT_EQ(texto, "¡Nivel 1 superado! Nuevas teclas: O N");
    EXPECT_EQ(sesion.progreso().nivelAbierto, 2);
    EXPECT_EQ(sesion.nivel(), 2);
    EXPECT_GT(sesion.progreso().teclas.size(), 5u);

    // The next game is on level 2 and has its new keys.
    JugarPartida(200);
    bool conNueva = false;
    for (const std::u32string& p : palabras) {
        EXPECT_TRUE(DelNivel(p, 2)) << motor::Utf8(p);
        conNueva = conNueva || !DelNivel(p, 1);
    }
    EXPECT_TRUE(conNueva);
}

// A child's records that arrive once the game has begun replace the session's: the game goes
// on, and what is saved at its end builds on the child's, not on nothing.
TEST_P(SesionCamino, LosRegistrosQueLleganTardeSeAdoptanSinCortarLaPartida)
{
    motor::SesionCamino sesion(motor, {}, FuenteContadora());
    sesion.JugarNivelActual();
    const std::u32string enPantalla = motor.palabraActual();
    motor::ProgresoCamino delNino;
    delNino.nivelAbierto = 1;
    delNino.metas = {80, 4};
    delNino.teclas = {{"letraF", 50, 10, 900}};
    sesion.Adoptar(delNino);
    EXPECT_EQ(motor.palabraActual(), enPantalla);
    EXPECT_EQ(sesion.progreso().metas.porcentajeAciertos, 80);
    ASSERT_EQ(sesion.progreso().teclas.size(), 1u);
    EXPECT_EQ(sesion.progreso().teclas[0].pulsaciones, 50);
}

TEST_P(SesionCamino, UnaPartidaLentaNoAbreNada)
{
    motor::SesionCamino sesion(motor, {}, FuenteContadora());
    std::optional<std::string> texto = "sin mostrar";
    vista.alMostrarMensaje = [&] { texto = sesion.textoNivelSuperado(); };
    sesion.Jugar(1);
    JugarPartida(6000); // about two words a minute
    EXPECT_EQ(texto, std::nullopt);
    EXPECT_EQ(sesion.progreso().nivelAbierto, 1);
}

TEST_P(SesionCamino, NoSeJuegaUnNivelCerradoYSePracticanTeclas)
{
    motor::ProgresoCamino progreso;
    progreso.nivelAbierto = 4;
    motor::SesionCamino sesion(motor, progreso, FuenteContadora());
    sesion.Jugar(9);
    EXPECT_EQ(sesion.nivel(), 4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(DelNivel(motor.palabraActual(), 4)) << motor::Utf8(motor.palabraActual());
        TerminarPalabra(motor);
    }
    sesion.PracticarTeclas({"letraR"});
    for (int i = 0; i < 24; ++i) {
        EXPECT_NE(motor.palabraActual().find(U'r'), std::u32string::npos)
            << motor::Utf8(motor.palabraActual());
        TerminarPalabra(motor);
    }
}

TEST_P(SesionCamino, ElMotorQueLaSobreviveJuegaSinPalabras)
{
    {
        motor::SesionCamino sesion(motor, {}, FuenteContadora());
        sesion.JugarNivelActual();
    }
    motor.EmpezarPartida();
    EXPECT_EQ(vista.marcado, kSinPalabras);
    EXPECT_EQ(motor.palabrasPartida(), 0);
}

INSTANTIATE_TEST_SUITE_P(Distribuciones, SesionCamino,
                         ::testing::Values(Distribucion::Espana, Distribucion::Latinoamerica),
                         [](const auto& info) {
                             return info.param == Distribucion::Espana ? "Espana" : "Latinoamerica";
                         });

} // namespace
