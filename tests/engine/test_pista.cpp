// The hint: the keys to press, in order, for the character a child must type next.
#include "engine/BancoPalabras.h"
#include "engine/MotorPractica.h"
#include "engine/Pista.h"
#include "engine/Teclado.h"
#include "engine/Texto.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using motor::Distribucion;
using motor::MotorPractica;
using motor::TeclasPista;
using Teclas = std::vector<std::string_view>;

namespace {

// Shorthands for the two keyboard layouts each hint is computed for.
constexpr Distribucion kEspana = Distribucion::Espana;
constexpr Distribucion kLatam = Distribucion::Latinoamerica;

struct CasoPista {
    // Test name suffix, printed by PrintTo on failure.
    const char* nombre;
    char32_t k;
    // Keys for Spain in the order they must be pressed; empty when the layout has no way to type
    // the character.
    Teclas espana;
    Teclas latam;
    friend void PrintTo(const CasoPista& c, std::ostream* os) { *os << c.nombre; }
};

class Pista : public testing::TestWithParam<CasoPista> {};

// Capitals add the Shift on the opposite hand: letraShift2 for the left-hand letters A, T, G and
// B, letraShift1 for the right-hand letters Y, H, N and P. Accented capitals press the accent key
// first, then Shift, then the letter.
TEST_P(Pista, TeclasEnOrden)
{
    EXPECT_EQ(TeclasPista(GetParam().k, kEspana), GetParam().espana);
    // The layouts differ in their accent key and in several symbols that only the Latin-American
    // one can type.
    EXPECT_EQ(TeclasPista(GetParam().k, kLatam), GetParam().latam);
}

// Spain's accent key is right of Ñ (letraTilde), the Latin-American one right of P
// (letraCorcheteAbrir); ¨ is Shift on that same key on both.
INSTANTIATE_TEST_SUITE_P(
    Caracteres, Pista,
    testing::Values(
        CasoPista{"a", U'a', {"letraA"}, {"letraA"}}, CasoPista{"h", U'h', {"letraH"}, {"letraH"}},
        CasoPista{"Izquierda_A", U'A', {"letraShift2", "letraA"}, {"letraShift2", "letraA"}},
        CasoPista{"Izquierda_T", U'T', {"letraShift2", "letraT"}, {"letraShift2", "letraT"}},
        CasoPista{"Izquierda_G", U'G', {"letraShift2", "letraG"}, {"letraShift2", "letraG"}},
        CasoPista{"Izquierda_B", U'B', {"letraShift2", "letraB"}, {"letraShift2", "letraB"}},
        CasoPista{"Derecha_Y", U'Y', {"letraShift1", "letraY"}, {"letraShift1", "letraY"}},
        CasoPista{"Derecha_H", U'H', {"letraShift1", "letraH"}, {"letraShift1", "letraH"}},
        CasoPista{"Derecha_N", U'N', {"letraShift1", "letraN"}, {"letraShift1", "letraN"}},
        CasoPista{"Derecha_P", U'P', {"letraShift1", "letraP"}, {"letraShift1", "letraP"}},
        CasoPista{"a_aguda", U'á', {"letraTilde", "letraA"}, {"letraCorcheteAbrir", "letraA"}},
        CasoPista{"o_aguda", U'ó', {"letraTilde", "letraO"}, {"letraCorcheteAbrir", "letraO"}},
        CasoPista{"A_aguda",
                  U'Á',
                  {"letraTilde", "letraShift2", "letraA"},
                  {"letraCorcheteAbrir", "letraShift2", "letraA"}},
        CasoPista{"U_aguda",
                  U'Ú',
                  {"letraTilde", "letraShift1", "letraU"},
                  {"letraCorcheteAbrir", "letraShift1", "letraU"}},
        CasoPista{"u_dieresis",
                  U'ü',
                  {"letraShift1", "letraTilde", "letraU"},
                  {"letraShift1", "letraCorcheteAbrir", "letraU"}},
        CasoPista{"U_dieresis",
                  U'Ü',
                  {"letraShift1", "letraTilde", "letraShift1", "letraU"},
                  {"letraShift1", "letraCorcheteAbrir", "letraShift1", "letraU"}},
        CasoPista{"enye", U'ñ', {"letraNN"}, {"letraNN"}},
        CasoPista{"Enye", U'Ñ', {"letraShift1", "letraNN"}, {"letraShift1", "letraNN"}},
        CasoPista{"cifra_5", U'5', {"letra5"}, {"letra5"}},
        CasoPista{"cifra_6", U'6', {"letra6"}, {"letra6"}},
        CasoPista{"exclamacion", U'!', {}, {"letraShift2", "letra1"}},
        CasoPista{"interrogacion",
                  U'?',
                  {"letraInterrogacionCerrar"},
                  {"letraShift1", "letraInterrogacionAbrir"}},
        CasoPista{"mas", U'+', {}, {"letraCorcheteCerrar"}},
        CasoPista{"asterisco", U'*', {}, {"letraShift1", "letraCorcheteCerrar"}},
        CasoPista{"tilde", U'´', {"letraTilde"}, {"letraCorcheteAbrir"}},
        CasoPista{"corchete", U'[', {"letraCorcheteAbrir"}, {"letraShift1", "letraTilde"}},
        CasoPista{"grado", U'°', {}, {"letraShift2", "letraBarra"}},
        CasoPista{"subrayado", U'_', {}, {"letraShift1", "letraRaya"}},
        CasoPista{"retroceso", 8, {"letraBackSpace"}, {"letraBackSpace"}},
        CasoPista{"arroba", U'@', {}, {}}, CasoPista{"ce_cedilla", U'ç', {}, {}},
        CasoPista{"espacio", U' ', {}, {}}, CasoPista{"emoji", 0x1F600, {}, {}}),
    [](const testing::TestParamInfo<CasoPista>& info) { return std::string(info.param.nombre); });

// Every character of kBancoPalabras needs a hint on both layouts. The hint's last key must be the
// key that TeclaDeCaracter returns, and every key it names must exist in that layout.
TEST(PistaPalabras, CadaLetraDelBancoTienePistaQueAcabaEnSuTecla)
{
    for (Distribucion d : {kEspana, kLatam}) {
        for (std::u32string_view palabra : motor::kBancoPalabras) {
            for (char32_t k : palabra) {
                const Teclas pista = TeclasPista(k, d);
                SCOPED_TRACE(motor::Utf8(palabra) + " U+" +
                             std::to_string(static_cast<std::uint32_t>(k)));
                ASSERT_FALSE(pista.empty());
                const motor::Tecla* tecla = motor::TeclaDeCaracter(k, d);
                ASSERT_NE(tecla, nullptr);
                EXPECT_EQ(pista.back(), tecla->nombre); // the key that will flash
                for (std::string_view nombre : pista)
                    EXPECT_NE(motor::BuscarTecla(nombre, d), nullptr) << nombre;
            }
        }
    }
}

TEST(PistaPalabras, CaracterEsperado)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    EXPECT_EQ(motor.CaracterEsperado(), std::nullopt); // before any game

    Configurar(motor, "I", 4); // only "Irak"
    motor.SeleccionarPalabras();
    EXPECT_EQ(motor.CaracterEsperado(), U'I');
    motor.ProcesarTecla(U'i'); // wrong: still I
    EXPECT_EQ(motor.CaracterEsperado(), U'I');
    Escribir(motor, U"Ira");
    EXPECT_EQ(motor.CaracterEsperado(), U'k');
    motor.ProcesarTecla(U'k');
    EXPECT_EQ(motor.CaracterEsperado(), U'I'); // the next word

    // Words 2 to 24 finish the game started with Irak.
    for (int k = 2; k <= 24; ++k)
        TerminarPalabra(motor);
    EXPECT_EQ(motor.CaracterEsperado(), std::nullopt); // last word complete

    Configurar(motor, "W", 4); // no words
    motor.SeleccionarPalabras();
    // An empty selection leaves nothing to type either.
    EXPECT_EQ(motor.CaracterEsperado(), std::nullopt);
}

} // namespace
