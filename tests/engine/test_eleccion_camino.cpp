// Choosing a course game's words: the weakest key gets about half of them, the focus
// rotates, keys with too few words hand it on, and a confident child gets the level as it is.
#include "engine/EleccionCamino.h"
#include "engine/Texto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using motor::Distribucion;
using motor::EstadisticaTecla;

namespace {

// The level most tests use; NinoSeguro(kNivelR, d) fills in every key brought by levels 1 to 4.
constexpr int kNivelR = 4; // brings r and c
// The target time every test passes to ElegirPartidaCamino; NinoSeguro gives each key half of it,
// so no key is slow against the target the choice is judged by.
const double kObjetivo = motor::TiempoObjetivoMs(5);

// A child sure of every key open at `nivel`: many keystrokes, no miss, fast.
std::vector<EstadisticaTecla> NinoSeguro(int nivel, Distribucion d)
{
    // Keys come from TeclasNuevas for each level in turn, in the order the levels bring them; each
    // gets 150 strokes, 0 misses and half the target time, in the order of the struct's fields.
    std::vector<EstadisticaTecla> teclas;
    for (int n = 1; n <= nivel; ++n)
        for (std::string_view t : motor::TeclasNuevas(n, d))
            teclas.push_back({std::string(t), 150, 0, kObjetivo / 2});
    return teclas;
}

// Sets the miss count of the named key in place; a name not in the list changes nothing, and 0
// makes the key sure again, as ElFocoRota relies on.
void Fallar(std::vector<EstadisticaTecla>& teclas, std::string_view tecla, int fallos)
{
    for (EstadisticaTecla& e : teclas)
        if (e.tecla == tecla)
            e.fallos = fallos;
}

// Counts words holding any of `letras` once QuitarTildes has run, so an accented vowel matches its
// plain form; a word with several matches still counts 1.
int ConLetra(const std::vector<std::u32string>& palabras, std::u32string_view letras)
{
    int n = 0;
    for (const std::u32string& p : palabras)
        n += motor::QuitarTildes(p).find_first_of(letras) != std::u32string::npos ? 1 : 0;
    return n;
}

// Each test runs once per Distribucion, with the two values given at the end of the file.
class EleccionCamino : public ::testing::TestWithParam<Distribucion> {};

TEST_P(EleccionCamino, QuienFallaLaRTieneLaRenUnTercioYQuienNoFallaLaTasaDelNivel)
{
    const Distribucion d = GetParam();
    const auto& nivel = motor::PalabrasNivel(kNivelR, d);
    int conR = 0;
    for (const motor::PalabraCamino& p : nivel)
        conR += p.texto.find(U'r') != std::u32string_view::npos ? 1 : 0;
    // The share of the level's words that contain r, which a draw without focus should show on
    // average.
    const double tasaBase = static_cast<double>(conR) / static_cast<double>(nivel.size());

    std::vector<EstadisticaTecla> falla = NinoSeguro(kNivelR, d);
    // Only r is missed, so it alone is weak and must become the focus.
    Fallar(falla, "letraR", 40);
    const std::vector<EstadisticaTecla> segura = NinoSeguro(kNivelR, d);

    double sumaSeguro = 0;
    constexpr int kPartidas = 300;
    for (std::uint64_t semilla = 1; semilla <= kPartidas; ++semilla) {
        const motor::PartidaCamino conFallos =
            motor::ElegirPartidaCamino(kNivelR, d, falla, "", kObjetivo, semilla);
        ASSERT_EQ(conFallos.palabras.size(), 24u);
        EXPECT_EQ(conFallos.foco, "letraR");
        // At least 8 of 24, a third, in every one of the 300 draws, not just on average.
        EXPECT_GE(ConLetra(conFallos.palabras, U"r"), 8) << "draw " << semilla;

        const motor::PartidaCamino sinFallos =
            motor::ElegirPartidaCamino(kNivelR, d, segura, "", kObjetivo, semilla);
        ASSERT_EQ(sinFallos.palabras.size(), 24u);
        // The sure child gets no focus, shown as an empty string.
        EXPECT_EQ(sinFallos.foco, "");
        sumaSeguro += ConLetra(sinFallos.palabras, U"r") / 24.0;
    }
    // Averaged over 300 seeds, the r share of unfocused games stays within 0.03 of the level's own
    // share, so no key is favoured.
    EXPECT_NEAR(sumaSeguro / kPartidas, tasaBase, 0.03);
}

TEST_P(EleccionCamino, LasPalabrasSonDelNivelYNoSeRepiten)
{
    const Distribucion d = GetParam();
    for (int nivel = 1; nivel <= motor::kNumeroNiveles; ++nivel) {
        std::set<std::u32string_view> delNivel;
        for (const motor::PalabraCamino& p : motor::PalabrasNivel(nivel, d))
            delNivel.insert(p.texto);
        const motor::PartidaCamino partida =
            motor::ElegirPartidaCamino(nivel, d, {}, "", kObjetivo, 7);
        ASSERT_EQ(partida.palabras.size(), 24u);
        // A new child: every key is weak, the first one brought in leads.
        EXPECT_EQ(partida.foco, "letraF");
        // A set of 24 built from 24 words means no word was drawn twice.
        std::set<std::u32string> distintas(partida.palabras.begin(), partida.palabras.end());
        EXPECT_EQ(distintas.size(), 24u) << "level " << nivel;
        for (const std::u32string& p : partida.palabras)
            EXPECT_TRUE(delNivel.contains(p)) << motor::Utf8(p) << " at level " << nivel;
    }
}

TEST_P(EleccionCamino, UnaTeclaConPocasPalabrasPasaElFoco)
{
    const Distribucion d = GetParam();
    const int ultimo = motor::kNumeroNiveles;
    std::vector<EstadisticaTecla> teclas = NinoSeguro(ultimo, d);
    // K is missed most, then W, then R, which sets the order in which the focus is handed down.
    Fallar(teclas, "letraK", 90);
    Fallar(teclas, "letraW", 80);
    Fallar(teclas, "letraR", 40);
    int conK = 0;
    for (const motor::PalabraCamino& p : motor::PalabrasNivel(ultimo, d))
        conK += p.texto.find(U'k') != std::u32string_view::npos ? 1 : 0;
    // Guards the premise: if the level gave k enough words, the handing on below would go
    // untested.
    ASSERT_LT(conK, motor::kPalabrasFoco) << "k is meant to have too few words for a focus";

    for (std::uint64_t semilla = 1; semilla <= 50; ++semilla) {
        const motor::PartidaCamino partida =
            motor::ElegirPartidaCamino(ultimo, d, teclas, "", kObjetivo, semilla);
        // The focus keeps k's name even though other keys' words fill it.
        EXPECT_EQ(partida.foco, "letraK");
        std::set<std::u32string> distintas(partida.palabras.begin(), partida.palabras.end());
        EXPECT_EQ(distintas.size(), 24u) << "the few k words come again";
        // Every k word once, then w's, then r's fill the focus half.
        EXPECT_EQ(ConLetra(partida.palabras, U"k"), conK);
        EXPECT_GE(ConLetra(partida.palabras, U"kwr"), motor::kPalabrasFoco);
    }
}

TEST_P(EleccionCamino, ElFocoRota)
{
    const Distribucion d = GetParam();
    std::vector<EstadisticaTecla> teclas = NinoSeguro(kNivelR, d);
    Fallar(teclas, "letraR", 40);
    Fallar(teclas, "letraC", 30);
    // Two weak keys take turns; with one, a game without focus sits between its games.
    std::vector<std::string> focos;
    std::string anterior;
    // Each game receives the focus the one before it had, and the game number doubles as the seed.
    for (std::uint64_t partida = 1; partida <= 4; ++partida) {
        anterior =
            motor::ElegirPartidaCamino(kNivelR, d, teclas, anterior, kObjetivo, partida).foco;
        focos.push_back(anterior);
    }
    EXPECT_EQ(focos, (std::vector<std::string>{"letraR", "letraC", "letraR", "letraC"}));

    // Zero misses makes C sure again, leaving R the only weak key.
    Fallar(teclas, "letraC", 0);
    focos.clear();
    anterior.clear();
    for (std::uint64_t partida = 1; partida <= 3; ++partida) {
        anterior =
            motor::ElegirPartidaCamino(kNivelR, d, teclas, anterior, kObjetivo, partida).foco;
        focos.push_back(anterior);
    }
    EXPECT_EQ(focos, (std::vector<std::string>{"letraR", "", "letraR"}));
}

TEST_P(EleccionCamino, PracticarEstasTeclasDaPalabrasConEllas)
{
    const Distribucion d = GetParam();
    const std::vector<std::u32string> palabras =
        motor::ElegirPalabrasParaTeclas(kNivelR, d, {"letraR", "letraC"}, 3);
    ASSERT_EQ(palabras.size(), 24u);
    // All 24 contain r or c, and the set below shows none repeats.
    EXPECT_EQ(ConLetra(palabras, U"rc"), 24);
    EXPECT_EQ(std::set<std::u32string>(palabras.begin(), palabras.end()).size(), 24u);

    // Few words: each comes once before any comes again.
    const std::vector<std::u32string> kas =
        motor::ElegirPalabrasParaTeclas(motor::kNumeroNiveles, d, {"letraK"}, 3);
    ASSERT_EQ(kas.size(), 24u);
    EXPECT_EQ(ConLetra(kas, U"k"), 24);
    int conK = 0;
    for (const motor::PalabraCamino& p : motor::PalabrasNivel(motor::kNumeroNiveles, d))
        conK += p.texto.find(U'k') != std::u32string_view::npos ? 1 : 0;
    // Fewer than 24 k words forces repeats, which is what the next check is about.
    ASSERT_LT(conK, 24);
    // The first conK words are all different, so each k word is used before any comes back.
    EXPECT_EQ(std::set<std::u32string>(kas.begin(), kas.begin() + conK).size(),
              static_cast<std::size_t>(conK));

    // Keys the level has no word for: the level's words.
    EXPECT_EQ(motor::ElegirPalabrasParaTeclas(1, d, {"letraZ"}, 3).size(), 24u);
}

// Both distributions run every test above; the lambda turns each into the name gtest appends to
// the test.
INSTANTIATE_TEST_SUITE_P(Distribuciones, EleccionCamino,
                         ::testing::Values(Distribucion::Espana, Distribucion::Latinoamerica),
                         [](const auto& info) {
                             return info.param == Distribucion::Espana ? "Espana" : "Latinoamerica";
                         });

} // namespace
