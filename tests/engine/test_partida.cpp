// A game: drawing words, checking typed characters, progress, tiles, the word markup and
// the final congratulation, observed through the calls the window receives.
#include "engine/MotorPractica.h"
#include "engine/Texto.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using motor::MotorPractica;

namespace {

// True when the text equals one of the entries of motor::mensajes, so the final congratulation can
// be checked without knowing which entry the engine drew.
bool EsMensaje(const std::string& texto)
{
    return std::find(motor::mensajes.begin(), motor::mensajes.end(), texto) !=
           motor::mensajes.end();
}

// Starts games on the given settings until `palabra` is drawn (a counting semilla varies
// the draw from one game to the next).
::testing::AssertionResult EmpezarCon(MotorPractica& motor, const std::string& letra, int maxLetras,
                                      bool sinTildes, std::u32string_view palabra)
{
    Configurar(motor, letra, maxLetras, sinTildes);
    motor.SeleccionarPalabras();
    // Each EmpezarPartida draws again. The loop stops as soon as the wanted word is current. After
    // 1000 tries it gives up, so a word that never comes up is reported below instead of hanging
    // the run.
    for (int intento = 0; intento < 1000 && motor.palabraActual() != palabra; ++intento)
        motor.EmpezarPartida();
    if (motor.palabraActual() == palabra)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << motor::Utf8(palabra) << " never drawn";
}

// Pins the first four congratulation texts byte for byte by index. EsMensaje and the message tests
// compare against this same list, so a changed text is caught here first.
TEST(Partida, MensajesDeEnhorabuena)
{
    EXPECT_EQ(motor::mensajes[0], "Estupendo, eres una auténtica máquina !");
    EXPECT_EQ(motor::mensajes[1], "Bien hecho, sigue practicando un poco todos los días !");
    EXPECT_EQ(motor::mensajes[2], "Muy bien, si sigues así pronto lo vas a dominar !");
    EXPECT_EQ(motor::mensajes[3], "Genial, los chic@s del Colegio Brisalta sois la caña !");
}

// Construction alone must reach no window method. The word, posicion, contador, tiles and
// highlight all start empty or zero until words are selected.
TEST(Partida, MotorRecienCreadoNoLlamaALaVentana)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(3));
    EXPECT_TRUE(vista.registro.empty());
    EXPECT_TRUE(motor.palabraActual().empty());
    EXPECT_EQ(motor.posicion(), 0);
    EXPECT_EQ(motor.contador(), 0);
    EXPECT_TRUE(motor.panelesOcultos().empty());
    EXPECT_FALSE(motor.teclaResaltada().has_value());

    // A key before any game is simply wrong.
    motor.ProcesarTecla(U'a');
    EXPECT_EQ(motor.posicion(), 0);
    // Even a rejected key before any game redraws the word area, here with the no-words markup.
    EXPECT_EQ(vista.marcado, kSinPalabras);
}

// ---------------------------------------------------------------- whole games

struct Ajustes {
    // Suffix of the generated test name; PrintTo prints it as well, so a failure shows the
    // settings by name and not as raw bytes.
    const char* nombre;
    std::string letra;
    // Passed to Configurar together with the letter; the two decide which words
    // SeleccionarPalabras keeps in the selection.
    int maxLetras;
    // When true, the selection holds words without accents, so the plain vowel becomes the right
    // key.
    bool sinTildes;
    // gtest finds this through argument-dependent lookup when it prints a parameter.
    friend void PrintTo(const Ajustes& c, std::ostream* os) { *os << c.nombre; }
};

class PartidaCompleta : public testing::TestWithParam<Ajustes> {};

// Plays a whole game on each setting by typing every word correctly, checking each window call per
// word, and then checks that a finished game ignores further keys.
TEST_P(PartidaCompleta, VeinticuatroPalabrasYMensajeFinal)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    Configurar(motor, GetParam().letra, GetParam().maxLetras, GetParam().sinTildes);
    motor.SeleccionarPalabras();
    // Copied so that every later draw can be checked as a member of the selection.
    const std::vector<std::u32string> seleccion = motor.seleccion();
    ASSERT_FALSE(seleccion.empty());

    EXPECT_EQ(vista.progreso, 0);
    // Right after selection the first word is up, but progress is still 0 and all 24 tiles are
    // visible.
    EXPECT_EQ(vista.PanelesVisibles(), 24);

    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE("word " + std::to_string(k));
        const std::u32string palabra = motor.palabraActual();
        ASSERT_NE(std::find(seleccion.begin(), seleccion.end(), palabra), seleccion.end());
        // Each word starts at posicion 1, so posicion is always one more than the number of
        // characters already typed right.
        ASSERT_EQ(motor.posicion(), 1);
        EXPECT_EQ(vista.marcado, MarcadoNuevo(palabra));
        // Cleared so that the counts below refer only to the calls made for this word.
        vista.registro.clear();

        // Types all characters but the last. Each right key raises posicion by one: for whisky,
        // typing w and h gives posicion 3.
        for (std::size_t i = 0; i + 1 < palabra.size(); ++i) {
            motor.ProcesarTecla(palabra[i]);
            ASSERT_EQ(motor.posicion(), static_cast<int>(i) + 2);
        }
        // The last key completes the word. It must cause exactly one FijarProgreso and one
        // VerPanel that hides a tile, and on the 24th word the message as well.
        motor.ProcesarTecla(palabra.back());

        // After word k, progress is k+1, the value of contador. It skips 1: 0 at the start, 2
        // after the first word, 25 after the 24th.
        EXPECT_EQ(vista.progreso, k + 1);
        EXPECT_EQ(vista.PanelesVisibles(), 24 - k);
        EXPECT_EQ(static_cast<int>(motor.panelesOcultos().size()), 24 - k);
        EXPECT_EQ(vista.Contar("VerPanel "), 1);
        EXPECT_EQ(vista.Contar("FijarProgreso "), 1);
        EXPECT_EQ(vista.mensajesMostrados.size(), k == 24 ? 1u : 0u);
    }

    ASSERT_EQ(vista.mensajesMostrados.size(), 1u);
    EXPECT_TRUE(EsMensaje(vista.mensajesMostrados[0])) << vista.mensajesMostrados[0];
    EXPECT_EQ(vista.registro.back(), "MostrarMensaje " + vista.mensajesMostrados[0]);
    EXPECT_EQ(vista.progreso, 25);
    EXPECT_EQ(vista.PanelesVisibles(), 0);
    // contador starts at 1 with the first word and gains one per completed word: 1 + 24 = 25.
    EXPECT_EQ(motor.contador(), 25);

    // "Finalizar" path: the last word stays complete and no key is right any more.
    const std::u32string ultima = motor.palabraActual();
    const int posicion = motor.posicion();
    // After the last word, posicion stays just past the end: size + 1, for example 7 for whisky.
    EXPECT_EQ(posicion, static_cast<int>(ultima.size()) + 1);
    EXPECT_EQ(vista.marcado, MarcadoCompleto(ultima));
    vista.registro.clear();
    // Written twice, so the word's first character is also tried after completion; none of these
    // keys may advance or count.
    Escribir(motor, ultima);
    Escribir(motor, ultima);
    EXPECT_EQ(motor.posicion(), posicion);
    EXPECT_EQ(motor.palabraActual(), ultima);
    EXPECT_EQ(vista.Contar("FijarProgreso "), 0);
    EXPECT_EQ(vista.Contar("VerPanel "), 0);
    EXPECT_EQ(vista.mensajesMostrados.size(), 1u);
}

// Covers the default bank (empty letter), single-letter filters, the accent-free variant and small
// selections. Test names come from Ajustes::nombre.
INSTANTIATE_TEST_SUITE_P(
    Selecciones, PartidaCompleta,
    testing::Values(Ajustes{"PorDefecto", "", 16, false}, Ajustes{"LetraJ", "J", 16, false},
                    Ajustes{"SinTildes", "E", 8, true}, Ajustes{"TresPalabras", "C", 4, false},
                    Ajustes{"SoloQue", "Q", 4, false}, Ajustes{"LetraW", "W", 16, false}),
    [](const testing::TestParamInfo<Ajustes>& info) { return std::string(info.param.nombre); });

// Under a counting source, every one of the 24 draws for letter W yields whisky, so the game
// repeats a single word and still ends with one message.
TEST(Partida, LetraWDaVeinticuatroVecesWhisky)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    Configurar(motor, "W", 16);
    motor.SeleccionarPalabras();
    for (int k = 1; k <= 24; ++k) {
        ASSERT_EQ(motor.palabraActual(), U"whisky") << "word " << k;
        ASSERT_EQ(motor.posicion(), 1);
        Escribir(motor, U"whisky");
    }
    EXPECT_EQ(vista.progreso, 25);
    ASSERT_EQ(vista.mensajesMostrados.size(), 1u);
    EXPECT_TRUE(EsMensaje(vista.mensajesMostrados[0]));
}

TEST(Partida, OrdenDeLlamadasAlEmpezarYTrasLaPrimeraPalabra)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(7));
    Configurar(motor, "Q", 4);
    motor.SeleccionarPalabras();

    // Selecting words sends, in this order: progress 0, the markup with an empty green part and
    // the whole word in blue, then VerPanel true for tiles 1 to 24.
    std::vector<std::string> esperado = {
        "FijarProgreso 0",
        R"(MostrarMarcado <P align="center"><FONT color="#008000"></FONT><FONT color="#000080">que</FONT></P>)",
    };
    for (int n = 1; n <= 24; ++n)
        esperado.push_back("VerPanel " + std::to_string(n) + " true");
    EXPECT_EQ(vista.registro, esperado);
    EXPECT_EQ(motor.palabraActual(), U"que");
    EXPECT_EQ(motor.posicion(), 1);
    // contador is already 1 once the first word is drawn, before any key.
    EXPECT_EQ(motor.contador(), 1);
    EXPECT_EQ(vista.progreso, 0);
    EXPECT_EQ(vista.PanelesVisibles(), 24);

    vista.registro.clear();
    Escribir(motor, U"que");
    // Fourteen calls: 3 for q (markup, green key, timer) and 4 each for u and e, which also turn
    // the previous key back to text. Then 3 more: the next word's markup, progress and the tile.
    ASSERT_EQ(vista.registro.size(), 14u);
    // The tile is drawn at random: take it from the last call, then check it was shown.
    const std::string& ultima = vista.registro.back();
    ASSERT_TRUE(ultima.starts_with("VerPanel ") && ultima.ends_with(" false")) << ultima;
    // The number begins after the 9 characters of "VerPanel "; stoi stops at the space before
    // "false".
    const int panel = std::stoi(ultima.substr(9));
    ASSERT_GE(panel, 1);
    ASSERT_LE(panel, 24);

    // Each right key redraws the markup with one more green character, returns the previously lit
    // key to text colour, lights its own key 0,255,0 and starts the timer. Completion shows the
    // fresh markup of the next word, here que again because a fixed source draws the same word.
    esperado = {
        R"(MostrarMarcado <P align="center"><FONT color="#008000">q</FONT><FONT color="#000080">ue</FONT></P>)",
        "ColorearTecla letraQ 0,255,0",
        "ActivarTemporizador",
        R"(MostrarMarcado <P align="center"><FONT color="#008000">qu</FONT><FONT color="#000080">e</FONT></P>)",
        "ColorearTecla letraQ texto",
        "ColorearTecla letraU 0,255,0",
        "ActivarTemporizador",
        R"(MostrarMarcado <P align="center"><FONT color="#008000">que</FONT><FONT color="#000080"></FONT></P>)",
        "ColorearTecla letraU texto",
        "ColorearTecla letraE 0,255,0",
        "ActivarTemporizador",
        R"(MostrarMarcado <P align="center"><FONT color="#008000"></FONT><FONT color="#000080">que</FONT></P>)",
        "FijarProgreso 2",
        ultima,
    };
    EXPECT_EQ(vista.registro, esperado);
    EXPECT_EQ(vista.progreso, 2);
    EXPECT_EQ(vista.PanelesVisibles(), 23);
    // panelVisible is indexed by the tile number, 1 to 24.
    EXPECT_FALSE(vista.panelVisible[static_cast<std::size_t>(panel)]);
    const auto& ocultos = motor.panelesOcultos();
    EXPECT_EQ(ocultos.size(), 23u);
    // The hidden tile leaves panelesOcultos, which shrinks by one per completed word.
    EXPECT_EQ(std::find(ocultos.begin(), ocultos.end(), panel), ocultos.end());
    EXPECT_EQ(motor.contador(), 2);
    // The new word starts again at posicion 1.
    EXPECT_EQ(motor.posicion(), 1);
}

TEST(Partida, EmpezarOtraVezDesdeElMensajeFinal)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    // The window calls EmpezarPartida from inside MostrarMensaje. The restart therefore runs while
    // the engine is still handling the last key, and the checks below show that the engine sends
    // nothing after the hook returns.
    vista.alMostrarMensaje = [&] { motor.EmpezarPartida(); }; // "Empezar otra vez"
    Configurar(motor, "K", 16);
    motor.SeleccionarPalabras();

    for (int k = 1; k < 24; ++k)
        TerminarPalabra(motor);
    const std::u32string vigesimoCuarta = motor.palabraActual();
    vista.registro.clear();
    // Only the 24th word is recorded, so the message can be located among its calls.
    TerminarPalabra(motor);

    const auto& r = vista.registro;
    const auto mensaje = std::find_if(r.begin(), r.end(), [](const std::string& linea) {
        return linea.starts_with("MostrarMensaje ");
    });
    ASSERT_NE(mensaje, r.end());
    const auto i = static_cast<std::size_t>(mensaje - r.begin());
    // At least six calls come before the message: the completed markup, two key colour calls, the
    // timer, progress and the tile.
    ASSERT_GE(i, 6u);
    // Message at index i, then 26 restart calls (progress 0, the new markup, 24 VerPanel true), so
    // size is i + 27 exactly.
    ASSERT_EQ(r.size(), i + 27) << "calls after the restart";
    // The last key: whole word green, its flash, then the end of the game.
    EXPECT_EQ(r[i - 6], "MostrarMarcado " + MarcadoCompleto(vigesimoCuarta));
    EXPECT_EQ(r[i - 3], "ActivarTemporizador");
    EXPECT_EQ(r[i - 2], "FijarProgreso 25");
    EXPECT_TRUE(r[i - 1].starts_with("VerPanel ") && r[i - 1].ends_with(" false")) << r[i - 1];
    // Index i+1 is the first call of EmpezarPartida inside the hook.
    EXPECT_EQ(r[i + 1], "FijarProgreso 0");
    EXPECT_EQ(r[i + 2], "MostrarMarcado " + MarcadoNuevo(motor.palabraActual()));
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(r[i + 2 + static_cast<std::size_t>(n)],
                  "VerPanel " + std::to_string(n) + " true");

    // Nothing after the restart touched the new game.
    EXPECT_EQ(vista.progreso, 0);
    EXPECT_EQ(vista.PanelesVisibles(), 24);
    // The restarted game counts from 1 again.
    EXPECT_EQ(motor.contador(), 1);
    EXPECT_EQ(motor.posicion(), 1);
    // A restart refills panelesOcultos with tiles 1 to 24 in ascending order.
    std::vector<int> todos(24);
    for (int n = 0; n < 24; ++n)
        todos[static_cast<std::size_t>(n)] = n + 1;
    EXPECT_EQ(motor.panelesOcultos(), todos);

    // And the new game plays through to its own message.
    for (int k = 1; k <= 24; ++k)
        TerminarPalabra(motor);
    // The second game reaches its own message through the same hook.
    ASSERT_EQ(vista.mensajesMostrados.size(), 2u);
    EXPECT_TRUE(EsMensaje(vista.mensajesMostrados[1]));
}

TEST(Partida, LosCuatroMensajesSalenEnMuchasPartidas)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    vista.alMostrarMensaje = [&] { motor.EmpezarPartida(); };
    Configurar(motor, "Q", 4);
    motor.SeleccionarPalabras();

    std::set<std::string> vistos;
    // Stops early once four different texts have been seen. The 300-game cap keeps the run bounded
    // if the choice of message never covers them all.
    for (int partida = 0; partida < 300 && vistos.size() < 4; ++partida) {
        for (int k = 1; k <= 24; ++k)
            TerminarPalabra(motor);
        // Each game must add exactly one message, no more, even though the hook restarts it.
        ASSERT_EQ(vista.mensajesMostrados.size(), static_cast<std::size_t>(partida) + 1);
        ASSERT_TRUE(EsMensaje(vista.mensajesMostrados.back())) << vista.mensajesMostrados.back();
        vistos.insert(vista.mensajesMostrados.back());
    }
    EXPECT_EQ(vistos.size(), 4u);
}

TEST(Partida, ResembradoAntesDeCadaPalabraYDeCadaPanel)
{
    VistaGrabadora vista;
    int llamadas = 0;
    // The source counts its own calls, so the difference before and after an action is how many
    // times the engine took a seed.
    MotorPractica motor(vista, [&llamadas] { return static_cast<std::uint64_t>(++llamadas); });
    Configurar(motor, "K", 16);

    int antes = llamadas;
    motor.SeleccionarPalabras();
    // Selecting words takes one seed, for drawing the first word.
    EXPECT_EQ(llamadas - antes, 1) << "the first word";
    for (int k = 1; k <= 24; ++k) {
        antes = llamadas;
        TerminarPalabra(motor);
        // word draw + tile draw; after the last word no word is drawn and the message
        // takes the generator's next value.
        EXPECT_EQ(llamadas - antes, k < 24 ? 2 : 1) << "word " << k;
    }
    EXPECT_EQ(vista.mensajesMostrados.size(), 1u);
}

TEST(Partida, RelojParadoRepiteLaMismaPalabra)
{
    VistaGrabadora vista;
    // No Configurar: the default selection, with a source that returns the same seed every time.
    MotorPractica motor(vista, FuenteFija(12345));
    motor.SeleccionarPalabras();
    const std::u32string primera = motor.palabraActual();
    for (int k = 1; k < 24; ++k) {
        TerminarPalabra(motor);
        // The same seed before each draw means every word of the game repeats the first one.
        ASSERT_EQ(motor.palabraActual(), primera) << "word " << k + 1;
    }
}

// ---------------------------------------------------------------- markup

struct CasoMarcado {
    std::string letra;
    int maxLetras;
    std::u32string palabra;
    // Characters typed right before the markup is taken.
    std::u32string escrito;
    // Whether the markup is asked for as after a wrong key, which adds the red segment.
    bool fallo;
    std::string esperado;
};

TEST(Marcado, ByteAByte)
{
    // Markup has a green segment for the typed part, a red segment holding only the next expected
    // character when fallo is set, and a blue segment for the rest. For example, whisky after
    // whisk with fallo gives red y and an empty blue segment. Non-ASCII characters are expected as
    // their UTF-8 bytes, so a segment always splits between whole characters.
    const CasoMarcado casos[] = {
        {"W", 16, U"whisky", U"", false,
         R"(<P align="center"><FONT color="#008000"></FONT><FONT color="#000080">whisky</FONT></P>)"},
        {"W", 16, U"whisky", U"", true,
         R"(<P align="center"><FONT color="#008000"></FONT><FONT color="#FF0000">w</FONT><FONT color="#000080">hisky</FONT></P>)"},
        {"W", 16, U"whisky", U"wh", false,
         R"(<P align="center"><FONT color="#008000">wh</FONT><FONT color="#000080">isky</FONT></P>)"},
        {"W", 16, U"whisky", U"wh", true,
         R"(<P align="center"><FONT color="#008000">wh</FONT><FONT color="#FF0000">i</FONT><FONT color="#000080">sky</FONT></P>)"},
        {"W", 16, U"whisky", U"whisk", false,
         R"(<P align="center"><FONT color="#008000">whisk</FONT><FONT color="#000080">y</FONT></P>)"},
        {"W", 16, U"whisky", U"whisk", true,
         R"(<P align="center"><FONT color="#008000">whisk</FONT><FONT color="#FF0000">y</FONT><FONT color="#000080"></FONT></P>)"},
        {"J", 5, U"Japón", U"Jap", true,
         "<P align=\"center\"><FONT color=\"#008000\">Jap</FONT><FONT color=\"#FF0000\">\xC3\xB3"
         "</FONT><FONT color=\"#000080\">n</FONT></P>"},
        {"J", 5, U"Japón", U"Japó", false,
         "<P align=\"center\"><FONT color=\"#008000\">Jap\xC3\xB3</FONT><FONT "
         "color=\"#000080\">n</FONT></P>"},
        {"U", 4, U"uña", U"u", false,
         "<P align=\"center\"><FONT color=\"#008000\">u</FONT><FONT color=\"#000080\">\xC3\xB1"
         "a</FONT></P>"},
        {"U", 4, U"uña", U"uñ", true,
         "<P align=\"center\"><FONT color=\"#008000\">u\xC3\xB1</FONT><FONT "
         "color=\"#FF0000\">a</FONT><FONT color=\"#000080\"></FONT></P>"},
    };
    for (const CasoMarcado& caso : casos) {
        SCOPED_TRACE(motor::Utf8(caso.palabra) + " after '" + motor::Utf8(caso.escrito) + "'" +
                     (caso.fallo ? " wrong" : " right"));
        VistaGrabadora vista;
        MotorPractica motor(vista, FuenteContadora());
        // EmpezarCon redraws until the wanted word is current, so every case starts at posicion 1
        // on a known word.
        ASSERT_TRUE(EmpezarCon(motor, caso.letra, caso.maxLetras, false, caso.palabra));
        Escribir(motor, caso.escrito);
        ASSERT_EQ(motor.posicion(), static_cast<int>(caso.escrito.size()) + 1);

        // FormatearPalabra alone returns the markup; the window copy is checked next.
        EXPECT_EQ(motor.FormatearPalabra(caso.fallo), caso.esperado);
        // A wrong key is needed for the window to receive the red markup. U+1F600 matches no key,
        // so besides the markup it lights nothing.
        if (caso.fallo)
            motor.ProcesarTecla(U'\U0001F600');
        EXPECT_EQ(vista.marcado, caso.esperado);
    }
}

// ---------------------------------------------------------------- right and wrong keys

struct CasoTecla {
    std::string letra;
    int maxLetras;
    bool sinTildes;
    std::u32string palabra;
    std::u32string escrito;
    char32_t tecla;
    bool correcta;
};

TEST(Teclas, MayusculasYTildesCuentan)
{
    const CasoTecla casos[] = {
        {"I", 4, false, U"Irak", U"", U'a', false},
        {"I", 4, false, U"Irak", U"", U'i', false},
        {"I", 4, false, U"Irak", U"", U'I', true},
        {"J", 5, false, U"Japón", U"Jap", U'o', false},
        {"J", 5, false, U"Japón", U"Jap", U'Ó', false},
        {"J", 5, false, U"Japón", U"Jap", U'ó', true},
        {"J", 5, true, U"Japon", U"Jap", U'o', true},
        {"J", 5, true, U"Japon", U"Jap", U'ó', false},
        {"U", 4, false, U"uña", U"u", U'n', false},
        {"U", 4, false, U"uña", U"u", U'Ñ', false},
        {"U", 4, false, U"uña", U"u", U'ñ', true},
        {"W", 16, false, U"whisky", U"", U'W', false},
        {"W", 16, false, U"whisky", U"w", U'h', true},
    };
    for (const CasoTecla& caso : casos) {
        SCOPED_TRACE(motor::Utf8(caso.palabra) + " after '" + motor::Utf8(caso.escrito) +
                     "' key U+" + std::to_string(static_cast<std::uint32_t>(caso.tecla)));
        VistaGrabadora vista;
        MotorPractica motor(vista, FuenteContadora());
        ASSERT_TRUE(EmpezarCon(motor, caso.letra, caso.maxLetras, caso.sinTildes, caso.palabra));
        Escribir(motor, caso.escrito);
        // Taken after the typed prefix, so the check below is relative to where this key lands.
        const int antes = motor.posicion();
        motor.ProcesarTecla(caso.tecla);
        EXPECT_EQ(motor.posicion(), caso.correcta ? antes + 1 : antes);
        // The markup is red exactly when the key was wrong.
        EXPECT_EQ(vista.marcado, motor.FormatearPalabra(!caso.correcta));
        ASSERT_TRUE(motor.teclaResaltada().has_value());
        // The second-to-last call colours the pressed key, 0,255,0 when right and 255,0,0 when
        // wrong; the timer comes last.
        EXPECT_EQ(vista.registro.rbegin()[1], "ColorearTecla " + *motor.teclaResaltada() +
                                                  (caso.correcta ? " 0,255,0" : " 255,0,0"));
    }
}

struct TeclaErronea {
    const char* nombre;
    // A key that never matches the current expected character.
    char32_t tecla;
    const char* teclaRoja; // nullptr: finds no key and flashes nothing
    friend void PrintTo(const TeclaErronea& c, std::ostream* os) { *os << c.nombre; }
};

class TeclaQueNoAvanza : public testing::TestWithParam<TeclaErronea> {};

// Presses one wrong key at three points of a whisky game and checks that nothing advances and
// which window calls follow.
TEST_P(TeclaQueNoAvanza, AlEmpezarEnMedioYConLaPalabraCompleta)
{
    const TeclaErronea& caso = GetParam();
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    Configurar(motor, "W", 16);
    motor.SeleccionarPalabras();

    // Saves posicion, contador, progress and the lit key, clears the record, then presses the key
    // and compares.
    auto probar = [&](const char* donde) {
        SCOPED_TRACE(donde);
        const int posicion = motor.posicion();
        const int contador = motor.contador();
        const int progreso = vista.progreso;
        const std::optional<std::string> previa = motor.teclaResaltada();
        vista.registro.clear();

        motor.ProcesarTecla(caso.tecla);

        EXPECT_EQ(motor.posicion(), posicion);
        EXPECT_EQ(motor.contador(), contador);
        EXPECT_EQ(motor.palabraActual(), U"whisky");
        EXPECT_EQ(vista.progreso, progreso);
        ASSERT_FALSE(vista.registro.empty());
        // The first call is always the markup with the red segment.
        EXPECT_EQ(vista.registro[0], "MostrarMarcado " + motor.FormatearPalabra(true));
        EXPECT_NE(vista.marcado.find(R"(<FONT color="#FF0000">)"), std::string::npos);

        std::vector<std::string> esperado = {vista.registro[0]};
        // A key with a keyboard key turns any previously lit key back to text, lights its own key
        // red and starts the timer. A key without one leaves the highlight untouched and sends
        // only the markup.
        if (caso.teclaRoja) {
            // Empty at the first check, since no key has been lit yet.
            if (previa)
                esperado.push_back("ColorearTecla " + *previa + " texto");
            esperado.push_back(std::string("ColorearTecla ") + caso.teclaRoja + " 255,0,0");
            esperado.push_back("ActivarTemporizador");
            EXPECT_EQ(motor.teclaResaltada(), std::optional<std::string>(caso.teclaRoja));
        } else {
            EXPECT_EQ(motor.teclaResaltada(), previa);
        }
        EXPECT_EQ(vista.registro, esperado);
    };

    probar("first character");
    Escribir(motor, U"whi");
    probar("middle of the word");
    // The first call completes the whisky in progress, and 24 calls finish the game.
    for (int k = 1; k <= 24; ++k)
        TerminarPalabra(motor);
    // 6 letters + 1: the finished word stays complete.
    ASSERT_EQ(motor.posicion(), 7);
    probar("word complete after the last one");
    // With no next character, the red segment is empty while the whole word stays green.
    EXPECT_EQ(
        vista.marcado,
        R"(<P align="center"><FONT color="#008000">whisky</FONT><FONT color="#FF0000"></FONT><FONT color="#000080"></FONT></P>)");
}

// Backspace, Enter and letters (including capitals and ñ) have named keys. Escape, NUL, space, an
// emoji, a lone surrogate, a value past U+10FFFF and the largest 32-bit value have none, and none
// of them may advance the game.
INSTANTIATE_TEST_SUITE_P(Teclas, TeclaQueNoAvanza,
                         testing::Values(TeclaErronea{"Retroceso", 8, "letraBackSpace"},
                                         TeclaErronea{"Intro", 13, "letraIntro"},
                                         TeclaErronea{"Escape", 27, nullptr},
                                         TeclaErronea{"Nulo", 0, nullptr},
                                         TeclaErronea{"Espacio", U' ', nullptr},
                                         TeclaErronea{"Emoji", 0x1F600, nullptr},
                                         TeclaErronea{"SustitutoSuelto", 0xD800, nullptr},
                                         TeclaErronea{"FueraDeUnicode", 0x110000, nullptr},
                                         TeclaErronea{"Maximo", 0xFFFFFFFF, nullptr},
                                         TeclaErronea{"OtraLetra", U'q', "letraQ"},
                                         TeclaErronea{"Mayuscula", U'W', "letraW"},
                                         TeclaErronea{"Enye", U'ñ', "letraNN"}),
                         [](const testing::TestParamInfo<TeclaErronea>& info) {
                             return std::string(info.param.nombre);
                         });

// ---------------------------------------------------------------- empty selection

class SeleccionVacia : public testing::TestWithParam<const char*> {};

TEST_P(SeleccionVacia, NoHayPalabrasYNingunaTeclaAvanza)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    motor.SeleccionarPalabras();
    // substr(0, 2) takes the first two characters of the current word, so both keys are right.
    Escribir(motor, motor.palabraActual().substr(0, 2)); // a game in progress

    // With at most 4 letters, W and X leave the selection empty.
    Configurar(motor, GetParam(), 4);
    vista.registro.clear();
    // Reselecting drops the game in progress: progress 0, kSinPalabras in place of a word and all
    // tiles shown again.
    motor.SeleccionarPalabras();

    std::vector<std::string> esperado = {"FijarProgreso 0", "MostrarMarcado " + kSinPalabras};
    for (int n = 1; n <= 24; ++n)
        esperado.push_back("VerPanel " + std::to_string(n) + " true");
    EXPECT_EQ(vista.registro, esperado);
    EXPECT_TRUE(motor.seleccion().empty());
    EXPECT_TRUE(motor.palabraActual().empty());
    // contador is 1 even though no word could be drawn.
    EXPECT_EQ(motor.contador(), 1);
    EXPECT_EQ(motor.FormatearPalabra(false), kSinPalabras);
    EXPECT_EQ(motor.FormatearPalabra(true), kSinPalabras);

    // With no word every key is wrong. Keys with a keyboard key still flash red, for example é
    // flashes letraE and W flashes letraW; the rest only redraw.
    const std::pair<char32_t, const char*> teclas[] = {
        {U'w', "letraW"},      {U'x', "letraX"},   {U'W', "letraW"},  {U'a', "letraA"},
        {8, "letraBackSpace"}, {13, "letraIntro"}, {U'ñ', "letraNN"}, {U'é', "letraE"},
        {27, nullptr},         {0x1F600, nullptr}, {0xD800, nullptr},
    };
    for (const auto& [k, tecla] : teclas) {
        SCOPED_TRACE("key U+" + std::to_string(static_cast<std::uint32_t>(k)));
        const int posicion = motor.posicion();
        vista.registro.clear();
        motor.ProcesarTecla(k);
        ASSERT_FALSE(vista.registro.empty());
        EXPECT_EQ(vista.registro[0], "MostrarMarcado " + kSinPalabras);
        if (tecla) {
            EXPECT_EQ(vista.registro.rbegin()[1],
                      std::string("ColorearTecla ") + tecla + " 255,0,0");
            EXPECT_EQ(vista.registro.back(), "ActivarTemporizador");
        } else {
            // Keys without a keyboard key produce only the markup call.
            EXPECT_EQ(vista.registro.size(), 1u);
        }
        EXPECT_EQ(vista.Contar("FijarProgreso "), 0);
        EXPECT_EQ(vista.Contar("VerPanel "), 0);
        EXPECT_EQ(vista.Contar("MostrarMensaje "), 0);
        EXPECT_EQ(motor.posicion(), posicion);
    }
    EXPECT_EQ(vista.progreso, 0);
    EXPECT_EQ(vista.PanelesVisibles(), 24);
    EXPECT_EQ(vista.marcado, kSinPalabras);

    // A selection with words brings the game back.
    Configurar(motor, "", 16);
    motor.SeleccionarPalabras();
    EXPECT_FALSE(motor.palabraActual().empty());
    // The new word is shown with a fresh markup, ending the no-words state.
    EXPECT_EQ(vista.marcado, MarcadoNuevo(motor.palabraActual()));
}

// Test names are the letters themselves.
INSTANTIATE_TEST_SUITE_P(Letras, SeleccionVacia, testing::Values("W", "X"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
