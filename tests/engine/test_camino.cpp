// The course: its word list, its levels on both layouts, the key order the data gives, and
// the thresholds that open the next level.
#include "engine/Camino.h"
#include "engine/PalabrasCamino.h"
#include "engine/Pista.h"
#include "engine/Texto.h"
#include "tests/engine/OrdenCamino.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace motor {
// The exclusion list is declared here so the tests can read it; as Excluida below treats it, each
// entry is a whole word, or a prefix when it ends in '*'.
extern const std::span<const std::u32string_view> kExcluidasCamino;
} // namespace motor

using motor::Distribucion;

namespace {

// Accepts ASCII letters in either case plus the listed Spanish letters. Digits, spaces, hyphens
// and apostrophes return false, so any list word holding one fails the test below.
bool EsLetra(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           std::u32string_view(U"ñÑáéíóúÁÉÍÓÚüÜ").find(c) != std::u32string_view::npos;
}

// Lowers only as far as the exclusion comparison needs. Ñ maps to ñ, an unaccented capital goes
// through MinusculaAscii, and an accented capital gets 0x20 added. Any character EsMayuscula
// rejects is kept unchanged.
std::u32string Minusculas(std::u32string_view palabra)
{
    std::u32string minuscula;
    for (char32_t c : palabra) {
        const motor::LetraConAcento l = motor::SepararAcento(c);
        // Ñ is tested before the other branches, so it maps to ñ whatever SepararAcento reports
        // for it.
        if (c == U'Ñ')
            c = U'ñ';
        else if (motor::EsMayuscula(c) == true && l.acento == motor::Acento::Ninguno)
            c = motor::MinusculaAscii(c);
        else if (motor::EsMayuscula(c) == true)
            c += 0x20; // Á → á … in Latin-1
        minuscula += c;
    }
    return minuscula;
}

// Only palabra is lowered; the entry is compared as written, so entries must already be lowercase.
// Example: "Drogas" lowers to "drogas", and "droga*" keeps "droga" as a prefix, so the result is
// true. "vinos" against "vino" has no '*', so it falls to the exact comparison and gives false.
bool Excluida(std::u32string_view palabra, std::u32string_view excluida)
{
    const std::u32string minuscula = Minusculas(palabra);
    if (excluida.ends_with(U'*'))
        return minuscula.starts_with(excluida.substr(0, excluida.size() - 1));
    return minuscula == excluida;
}

// Each word must have at least two characters and contain only letters. It must appear once in the
// list and match no exclusion entry. Every word is checked against every entry.
TEST(ListaCamino, SoloPalabrasDeLetrasSinRepetirNiExcluidas)
{
    ASSERT_GE(motor::kPalabrasCamino.size(), 1500u);
    ASSERT_GE(motor::kExcluidasCamino.size(), 50u);
    std::set<std::u32string_view> vistas;
    for (std::u32string_view palabra : motor::kPalabrasCamino) {
        const std::string texto = motor::Utf8(palabra);
        EXPECT_GE(palabra.size(), 2u) << texto;
        for (char32_t c : palabra)
            EXPECT_TRUE(EsLetra(c)) << texto;
        // insert reports false on a repeat. The set compares exact code points, so "Ana" and "ana"
        // would count as different words.
        EXPECT_TRUE(vistas.insert(palabra).second) << "twice: " << texto;
        for (std::u32string_view excluida : motor::kExcluidasCamino)
            EXPECT_FALSE(Excluida(palabra, excluida))
                << texto << " is excluded by " << motor::Utf8(excluida);
    }
}

// Pins the matching rules: capitals fold, accented capitals included. A prefix matches only with
// '*', so "cacahuete" is not caught by "caca" even though it starts with it.
TEST(ListaCamino, LaComparacionConLasExcluidasVeMayusculasYFormas)
{
    EXPECT_TRUE(Excluida(U"Drogas", U"droga*"));
    EXPECT_TRUE(Excluida(U"ÉXITO", U"éxito"));
    EXPECT_FALSE(Excluida(U"vinos", U"vino"));
    EXPECT_FALSE(Excluida(U"cacahuete", U"caca"));
}

class NivelesCamino : public ::testing::TestWithParam<Distribucion> {};

// Level by level, the new keys are added to the open set before that level's words are checked.
// Every key that TeclasPista needs for a character must already be open, so a word cannot appear
// before its last key arrives. Only level 1 may bring more than three keys.
TEST_P(NivelesCamino, CadaNivelTieneSusPalabrasYSoloEsas)
{
    const Distribucion d = GetParam();
    std::set<std::string_view> abiertas;
    // Holds the previous level's word count. Each level's list must be strictly longer than the
    // one before, and the last level must hold the whole word list.
    std::size_t anteriores = 0;
    for (int nivel = 1; nivel <= motor::kNumeroNiveles; ++nivel) {
        SCOPED_TRACE("level " + std::to_string(nivel));
        const std::vector<std::string_view> nuevas = motor::TeclasNuevas(nivel, d);
        if (nivel > 1) {
            EXPECT_GE(nuevas.size(), 1u);
            EXPECT_LE(nuevas.size(), 3u);
        }
        for (std::string_view tecla : nuevas)
            EXPECT_TRUE(abiertas.insert(tecla).second) << "comes twice: " << tecla;

        const auto& palabras = motor::PalabrasNivel(nivel, d);
        std::set<std::u32string_view> distintas;
        for (const motor::PalabraCamino& p : palabras) {
            distintas.insert(p.texto);
            for (char32_t c : p.texto)
                for (std::string_view tecla : motor::TeclasPista(c, d))
                    EXPECT_TRUE(abiertas.contains(tecla))
                        << motor::Utf8(p.texto) << " needs " << tecla;
        }
        // Words are counted through a set, so repeated texts in a level's list do not count toward
        // the 40.
        EXPECT_GE(distintas.size(), 40u);
        EXPECT_GT(palabras.size(), anteriores) << "a level that brings no word";
        anteriores = palabras.size();
    }
    EXPECT_EQ(anteriores, motor::kPalabrasCamino.size()) << "words the last level cannot type";
    // Levels outside 1..kNumeroNiveles give an empty list.
    EXPECT_TRUE(motor::PalabrasNivel(0, d).empty());
    EXPECT_TRUE(motor::PalabrasNivel(motor::kNumeroNiveles + 1, d).empty());
}

// Two checks against kOrdenCamino. The order that CalcularOrden derives from the data must equal
// it. The level strings joined end to end must equal it too, so the levels split that order
// without gaps or overlaps.
TEST_P(NivelesCamino, ElOrdenEsElQueDanLosDatos)
{
    std::u32string calculado;
    for (const PasoOrden& paso : CalcularOrden(GetParam()))
        calculado += paso.paso;
    EXPECT_EQ(motor::Utf8(calculado), motor::Utf8(motor::kOrdenCamino));

    std::u32string niveles;
    for (std::u32string_view nivel : motor::kNivelesCamino)
        niveles += nivel;
    EXPECT_EQ(motor::Utf8(niveles), motor::Utf8(motor::kOrdenCamino));
}

// The name generator returns ASCII names because gtest accepts only letters, digits and
// underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Distribuciones, NivelesCamino,
                         ::testing::Values(Distribucion::Espana, Distribucion::Latinoamerica),
                         [](const auto& info) {
                             return info.param == Distribucion::Espana ? "Espana" : "Latinoamerica";
                         });

struct CasoTeclasNuevas {
    const char* nombre;
    Distribucion distribucion;
    int nivel;
    std::vector<std::string_view> teclas;
};

class TeclasNuevas : public ::testing::TestWithParam<CasoTeclasNuevas> {};

// The whole vector is compared, so order matters: level 1 on Spain must list F J A L S D E in that
// sequence. Level 9 brings letraTilde on Spain but letraCorcheteAbrir on Latin America, and level
// 15 lies past the course and brings nothing.
TEST_P(TeclasNuevas, SonLasDeEsaDistribucion)
{
    const CasoTeclasNuevas& caso = GetParam();
    EXPECT_EQ(motor::TeclasNuevas(caso.nivel, caso.distribucion), caso.teclas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasNuevas,
    ::testing::Values(
        CasoTeclasNuevas{"IndicesPrimero",
                         Distribucion::Espana,
                         1,
                         {"letraF", "letraJ", "letraA", "letraL", "letraS", "letraD", "letraE"}},
        CasoTeclasNuevas{"AcentoJuntoALaEnne", Distribucion::Espana, 9, {"letraTilde"}},
        CasoTeclasNuevas{"AcentoJuntoALaP", Distribucion::Latinoamerica, 9, {"letraCorcheteAbrir"}},
        CasoTeclasNuevas{"Enne", Distribucion::Latinoamerica, 10, {"letraNN"}},
        CasoTeclasNuevas{"LasDosMayus", Distribucion::Espana, 11, {"letraShift1", "letraShift2"}},
        CasoTeclasNuevas{"FueraDelCamino", Distribucion::Espana, 15, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(PalabrasNivel, LasMayusculasEsperanASuNivel)
{
    // Scans Spain's list for that level for an exact text match.
    auto contiene = [](int nivel, std::u32string_view palabra) {
        for (const motor::PalabraCamino& p : motor::PalabrasNivel(nivel, Distribucion::Espana))
            if (p.texto == palabra)
                return true;
        return false;
    };
    EXPECT_TRUE(contiene(1, U"falda"));
    EXPECT_FALSE(contiene(1, U"lado")); // o comes at level 2
    // "Ana" waits for level 11, where the Shift keys arrive. "mamá" waits for level 9, where the
    // accent key arrives.
    EXPECT_FALSE(contiene(10, U"Ana"));
    EXPECT_TRUE(contiene(11, U"Ana"));
    EXPECT_FALSE(contiene(8, U"mamá"));
    EXPECT_TRUE(contiene(9, U"mamá"));
}

TEST(TextoNivel, NombraLasTeclasQueLlegan)
{
    // TextoNivelSuperado(n) names the keys of level n + 1. Passing level 8 names ´, which arrives
    // at 9, and passing level 10 names both Shift keys once as "Mayús". The last level gets its
    // own message, and its text pins kNumeroNiveles at 14.
    EXPECT_EQ(motor::LeyendaNivel(1), "F J A L S D E");
    EXPECT_EQ(motor::TextoNivelSuperado(3), "¡Nivel 3 superado! Nuevas teclas: R C");
    EXPECT_EQ(motor::TextoNivelSuperado(8), "¡Nivel 8 superado! Nuevas teclas: ´");
    EXPECT_EQ(motor::TextoNivelSuperado(9), "¡Nivel 9 superado! Nuevas teclas: Ñ");
    EXPECT_EQ(motor::TextoNivelSuperado(10), "¡Nivel 10 superado! Nuevas teclas: Mayús");
    EXPECT_EQ(motor::TextoNivelSuperado(motor::kNumeroNiveles),
              "¡Nivel 14 superado! Ya conoces todas las teclas.");
}

// With a default MetasNivel, these cases show a game passes at 24 words, 90 % hits and 5 words per
// minute, and fails one below any of them. MetasNivel lists hits first, then speed. aciertos is
// nullopt when no key was counted, and that never passes.
struct CasoUmbral {
    const char* nombre;
    int palabras;
    std::optional<int> aciertos;
    int ppm;
    motor::MetasNivel metas;
    bool abre;
};

class UmbralNivel : public ::testing::TestWithParam<CasoUmbral> {};

TEST_P(UmbralNivel, AbreElSiguienteSoloAlAlcanzarAmbasMetas)
{
    const CasoUmbral& caso = GetParam();
    motor::ResumenPartida resumen;
    resumen.palabras = caso.palabras;
    resumen.porcentajeAciertos = caso.aciertos;
    resumen.palabrasPorMinuto = caso.ppm;
    EXPECT_EQ(motor::NivelSuperado(resumen, caso.metas), caso.abre);
    // Passing the highest open level (4 of 4) opens 5; failing leaves 4.
    EXPECT_EQ(motor::NivelAbiertoTras(4, 4, resumen, caso.metas), caso.abre ? 5 : 4);
    // Winning a level already won opens nothing more.
    EXPECT_EQ(motor::NivelAbiertoTras(3, 4, resumen, caso.metas), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, UmbralNivel,
    ::testing::Values(CasoUmbral{"EnLasMetas", 24, 90, 5, {}, true},
                      CasoUmbral{"UnPuntoBajoEnAciertos", 24, 89, 20, {}, false},
                      CasoUmbral{"UnaPalabraPorMinutoMenos", 24, 100, 4, {}, false},
                      CasoUmbral{"PartidaSinTerminar", 23, 100, 20, {}, false},
                      CasoUmbral{"SinTeclasContadas", 24, std::nullopt, 20, {}, false},
                      CasoUmbral{"MetasDelMaestroAlcanzadas", 24, 95, 8, {95, 8}, true},
                      CasoUmbral{"MetasDelMaestroNo", 24, 94, 30, {95, 8}, false},
                      CasoUmbral{"MetasDelMaestroBajas", 24, 70, 3, {70, 3}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Passing the last level gives kNumeroNiveles + 1, one past the course. Replaying from there keeps
// that value rather than growing.
TEST(UmbralNivel, ElUltimoNivelCierraElCamino)
{
    motor::ResumenPartida resumen;
    resumen.palabras = 24;
    resumen.porcentajeAciertos = 100;
    resumen.palabrasPorMinuto = 10;
    EXPECT_EQ(motor::NivelAbiertoTras(motor::kNumeroNiveles, motor::kNumeroNiveles, resumen, {}),
              motor::kNumeroNiveles + 1);
    EXPECT_EQ(
        motor::NivelAbiertoTras(motor::kNumeroNiveles + 1, motor::kNumeroNiveles + 1, resumen, {}),
        motor::kNumeroNiveles + 1);
}

} // namespace
