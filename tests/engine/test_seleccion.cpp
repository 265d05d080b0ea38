// The word bank, the settings and the selection built from them.
#include "engine/AjustesPractica.h"
#include "engine/BancoPalabras.h"
#include "engine/MotorPractica.h"
#include "engine/Texto.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using motor::kBancoPalabras;
using motor::MotorPractica;

namespace {

// Each call builds a new engine and view, so no letter, maximum or list from an earlier call
// carries over. It returns the selection made under the given letter, maximum length and folding.
std::vector<std::u32string> Seleccionar(const std::string& letra, int maxLetras,
                                        bool sinTildes = false)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    Configurar(motor, letra, maxLetras, sinTildes);
    motor.SeleccionarPalabras();
    return motor.seleccion();
}

// Uses exact equality, so a folded spelling and its accented form count as different words.
bool Contiene(const std::vector<std::u32string>& lista, std::u32string_view palabra)
{
    return std::find(lista.begin(), lista.end(), palabra) != lista.end();
}

// Counts exact matches in the bank. The tests use it to show that a word is absent (0) or appears
// exactly once.
int Veces(std::u32string_view palabra)
{
    return static_cast<int>(std::count(kBancoPalabras.begin(), kBancoPalabras.end(), palabra));
}

// Accepts ASCII letters plus the listed accented vowels, ü and ñ in both cases. Any other
// character, including a space, digit or hyphen, fails.
bool EsLetra(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           std::u32string_view(U"áéíóúüñÁÉÍÓÚÜÑ").find(c) != std::u32string_view::npos;
}

// ---------------------------------------------------------------- word bank

TEST(BancoPalabras, HistogramaDeLongitudesSumaLasEntradas)
{
    // The counts, keyed by length in char32_t units, add up to 1495, matching the size check
    // below. The running totals 147 (up to 4), 1105 (up to 8) and 1463 (up to 12) reappear as the
    // no-letter row of the size table.
    const std::map<std::size_t, int> esperado = {
        {2, 5},   {3, 32},   {4, 110}, {5, 230}, {6, 234}, {7, 264}, {8, 230},
        {9, 153}, {10, 106}, {11, 63}, {12, 36}, {13, 17}, {14, 11}, {15, 4},
    };
    // Comparing whole maps checks the set of lengths and each count together, so a missing or
    // extra length also fails.
    std::map<std::size_t, int> visto;
    for (std::u32string_view entrada : kBancoPalabras)
        ++visto[entrada.size()];
    EXPECT_EQ(visto, esperado);
    EXPECT_EQ(kBancoPalabras.size(), 1495u);
}

TEST(BancoPalabras, ExtremosYEntradasPartidas)
{
    EXPECT_EQ(kBancoPalabras.front(), U"abalanzar");
    EXPECT_EQ(kBancoPalabras.back(), U"zumbido");

    // The bank holds "semáf" followed directly by "oro", while "semáforo" is never present whole.
    // The test pins that split as it stands.
    const auto semaf = std::find(kBancoPalabras.begin(), kBancoPalabras.end(), U"semáf");
    ASSERT_NE(semaf, kBancoPalabras.end());
    ASSERT_NE(semaf + 1, kBancoPalabras.end());
    EXPECT_EQ(*(semaf + 1), U"oro");
    EXPECT_EQ(Veces(U"semáforo"), 0);
}

TEST(BancoPalabras, SoloLetrasSinEspacios)
{
    // The failing entry is printed through Utf8 so the message shows the word and not raw code
    // units.
    for (std::u32string_view entrada : kBancoPalabras)
        EXPECT_TRUE(std::all_of(entrada.begin(), entrada.end(), EsLetra)) << motor::Utf8(entrada);
}

TEST(BancoPalabras, DuplicadosYMayusculas)
{
    std::map<std::u32string_view, int> veces;
    std::vector<std::u32string_view> conMayuscula;
    for (std::u32string_view entrada : kBancoPalabras) {
        ++veces[entrada];
        // An entry counts as capitalised when MinusculaAscii changes its first character (A–Z) or
        // when that character is an accented capital or Ñ. Entries are pushed in bank order, which
        // the expected vector below must match.
        if (motor::MinusculaAscii(entrada.front()) != entrada.front() ||
            std::u32string_view(U"ÁÉÍÓÚÑ").find(entrada.front()) != std::u32string_view::npos)
            conMayuscula.push_back(entrada);
    }
    // Only words seen more than once are kept. The expected result is four words, each appearing
    // exactly twice.
    std::map<std::u32string_view, int> repetidas;
    for (const auto& [palabra, n] : veces)
        if (n > 1)
            repetidas[palabra] = n;

    const std::map<std::u32string_view, int> esperadas = {
        {U"aunque", 2}, {U"buzón", 2}, {U"flojo", 2}, {U"oro", 2}};
    EXPECT_EQ(repetidas, esperadas);
    EXPECT_EQ(conMayuscula, (std::vector<std::u32string_view>{U"Jamaica", U"Japón", U"Irak",
                                                              U"Tokio", U"Paraguay", U"Tungurahua",
                                                              U"Usted", U"Vaticano", U"México"}));
}

TEST(BancoPalabras, FormasNoEstandarSeConservan)
{
    // Each spelling in the list, variant or standard, must appear exactly once, so both forms of a
    // pair such as "comunicación" coexist in the bank.
    for (std::u32string_view palabra :
         {U"communicación", U"comunicación", U"tratmiento", U"tratamiento", U"falisficar",
          U"aperatura", U"prémio", U"objecto", U"utensilo", U"zazoso"})
        EXPECT_EQ(Veces(palabra), 1) << motor::Utf8(palabra);
}

TEST(BancoPalabras, EntradasQueNingunaLetraSelecciona)
{
    std::vector<std::u32string_view> fuera;
    for (std::u32string_view entrada : kBancoPalabras) {
        const char32_t c = motor::MinusculaAscii(entrada.front());
        // The filter letter is always A–Z after MinusculaAscii, so entries starting outside a–z (ñ
        // or an accented vowel) can only be selected when no letter is set.
        if (c < U'a' || c > U'z')
            fuera.push_back(entrada);
    }
    EXPECT_EQ(fuera, (std::vector<std::u32string_view>{U"ñaño", U"ópalo", U"ópera", U"óptico",
                                                       U"óptimo", U"úlcera", U"último", U"único",
                                                       U"útil", U"éxito"}));
}

// ---------------------------------------------------------------- selection sizes

struct FilaTamanos {
    const char* letra; // "" for none
    // The expected selection sizes with maxLetras 16, 4, 8 and 12, in that order.
    std::size_t cualquiera, hasta4, hasta8, hasta12;
    // Lets gtest print a row by its letter instead of dumping the struct's bytes.
    friend void PrintTo(const FilaTamanos& c, std::ostream* os)
    {
        *os << "letra '" << c.letra << "'";
    }
};

class TamanoSeleccion : public testing::TestWithParam<FilaTamanos> {};

TEST_P(TamanoSeleccion, PorLetraYLongitud)
{
    const FilaTamanos& fila = GetParam();
    const std::string letra = fila.letra;
    // The "cualquiera" column is run with 16, the default maximum, which is above the longest
    // entries (15 characters).
    const std::pair<int, std::size_t> columnas[] = {
        {4, fila.hasta4}, {8, fila.hasta8}, {12, fila.hasta12}, {16, fila.cualquiera}};
    for (const auto& [maxLetras, tamano] : columnas) {
        SCOPED_TRACE("maxLetras " + std::to_string(maxLetras));
        const auto seleccion = Seleccionar(letra, maxLetras);
        EXPECT_EQ(seleccion.size(), tamano);

        // Each word matches the settings, and the bank's order is kept.
        auto siguiente = kBancoPalabras.begin();
        for (const std::u32string& palabra : seleccion) {
            EXPECT_LE(palabra.size(), static_cast<std::size_t>(maxLetras));
            if (!letra.empty()) {
                // Both sides go through MinusculaAscii; letra[0] is cast to unsigned char first so
                // a high byte is never sign-extended into a negative value.
                EXPECT_EQ(motor::MinusculaAscii(palabra.front()),
                          motor::MinusculaAscii(static_cast<unsigned char>(letra[0])));
            }
            // The search resumes just past the previous match, so each word must occur later in
            // the bank than the one before it. A duplicate such as "oro" is matched by its next
            // occurrence.
            siguiente = std::find(siguiente, kBancoPalabras.end(), palabra);
            ASSERT_NE(siguiente, kBancoPalabras.end()) << "out of order: " << motor::Utf8(palabra);
            ++siguiente;
        }
        // Folding never changes which entries qualify.
        EXPECT_EQ(Seleccionar(letra, maxLetras, true).size(), tamano);
    }
}

// The 26 per-letter totals sum to 1485. Adding the 10 entries that no letter selects gives 1495,
// the whole bank. The X row shows the length cut: "xenofobia" has 9 characters, so it is absent at
// 4 and 8 but present at 12.
INSTANTIATE_TEST_SUITE_P(
    Letras, TamanoSeleccion,
    testing::Values(FilaTamanos{"", 1495, 147, 1105, 1463}, FilaTamanos{"A", 104, 4, 63, 102},
                    FilaTamanos{"B", 72, 10, 68, 72}, FilaTamanos{"C", 97, 3, 55, 87},
                    FilaTamanos{"D", 72, 3, 34, 68}, FilaTamanos{"E", 113, 2, 70, 109},
                    FilaTamanos{"F", 66, 6, 56, 66}, FilaTamanos{"G", 63, 4, 54, 63},
                    FilaTamanos{"H", 65, 12, 58, 65}, FilaTamanos{"I", 70, 1, 17, 63},
                    FilaTamanos{"J", 41, 6, 39, 41}, FilaTamanos{"K", 4, 2, 4, 4},
                    FilaTamanos{"L", 65, 17, 58, 65}, FilaTamanos{"M", 86, 9, 66, 86},
                    FilaTamanos{"N", 65, 8, 50, 62}, FilaTamanos{"O", 61, 9, 52, 61},
                    FilaTamanos{"P", 81, 8, 62, 80}, FilaTamanos{"Q", 18, 1, 17, 18},
                    FilaTamanos{"R", 75, 8, 53, 75}, FilaTamanos{"S", 75, 4, 55, 75},
                    FilaTamanos{"T", 78, 6, 61, 77}, FilaTamanos{"U", 23, 6, 22, 23},
                    FilaTamanos{"V", 63, 10, 57, 63}, FilaTamanos{"W", 1, 0, 1, 1},
                    FilaTamanos{"X", 1, 0, 0, 1}, FilaTamanos{"Y", 11, 5, 11, 11},
                    FilaTamanos{"Z", 15, 1, 12, 15}),
    [](const testing::TestParamInfo<FilaTamanos>& info) {
        // gtest parameter names must be non-empty, so the no-letter row is named "Ninguna".
        return info.param.letra[0] ? std::string(info.param.letra) : std::string("Ninguna");
    });

// ---------------------------------------------------------------- selection contents

TEST(Seleccion, PorDefectoEsElBancoEnteroEnOrden)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    EXPECT_EQ(motor.ajustes().letraFiltro, "");
    EXPECT_EQ(motor.ajustes().maxLetras, 16);
    // The defaults are no letter, at most 16 characters, and accents kept.
    EXPECT_FALSE(motor.ajustes().sinTildes);

    motor.SeleccionarPalabras();
    const std::vector<std::u32string> seleccion = motor.seleccion();
    // Under the defaults the selection equals the bank entry by entry, including its duplicates
    // and its order.
    EXPECT_TRUE(std::equal(seleccion.begin(), seleccion.end(), kBancoPalabras.begin(),
                           kBancoPalabras.end()));
}

struct CasoExacto {
    const char* nombre;
    std::string letra;
    int maxLetras;
    std::vector<std::u32string> esperado;
    friend void PrintTo(const CasoExacto& c, std::ostream* os) { *os << c.nombre; }
};

class SeleccionExacta : public testing::TestWithParam<CasoExacto> {};

TEST_P(SeleccionExacta, Palabras)
{
    // The whole vector is compared, so order, repeats and an empty result all matter.
    EXPECT_EQ(Seleccionar(GetParam().letra, GetParam().maxLetras), GetParam().esperado);
}

// With a maximum of 4, Q leaves only "que", while W ("whisky", 6) and X ("xenofobia", 9) leave
// nothing. This agrees with the 0 in the size table's hasta4 column for those letters.
INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccionExacta,
    testing::Values(CasoExacto{"W", "W", 16, {U"whisky"}}, CasoExacto{"X", "X", 16, {U"xenofobia"}},
                    CasoExacto{"K", "K", 16, {U"karate", U"kilo", U"kiosco", U"kiwi"}},
                    CasoExacto{"Q_4", "Q", 4, {U"que"}}, CasoExacto{"W_4", "W", 4, {}},
                    CasoExacto{"X_4", "X", 4, {}}),
    [](const testing::TestParamInfo<CasoExacto>& info) { return std::string(info.param.nombre); });

struct CasoPresencia {
    std::string letra;
    int maxLetras;
    bool sinTildes;
    std::u32string palabra;
    bool presente;
};

TEST(Seleccion, PalabrasQueEntranOQuedanFuera)
{
    // With folding on, a word is found only in its folded form. For example, "México" becomes
    // "Mexico" and "cañón" becomes "cañon", because ñ survives. "ópalo" fails the O filter even
    // with folding on, because its first character is checked before folding. "año" has 3
    // characters and "bahía" has 5, whatever their UTF-8 byte counts.
    const CasoPresencia casos[] = {
        // the filter ignores case on A–Z only
        {"I", 16, false, U"Irak", true},
        {"I", 16, false, U"idioma", true},
        {"J", 16, false, U"Jamaica", true},
        {"J", 16, false, U"Japón", true},
        {"O", 16, false, U"ópalo", false},
        {"O", 16, false, U"ópera", false},
        {"", 16, false, U"ñaño", true},
        {"N", 16, false, U"ñaño", false},
        // the letter is tested before folding
        {"O", 16, true, U"ópalo", false},
        {"O", 16, true, U"opalo", false},
        {"", 16, true, U"opalo", true},
        {"", 16, true, U"ópalo", false},
        {"", 16, true, U"aclimatacion", true},
        {"", 16, true, U"Mexico", true},
        {"", 16, true, U"México", false},
        {"", 16, true, U"cañon", true},
        {"", 16, true, U"cañón", false},
        {"", 16, false, U"cañón", true},
        // lengths count characters, not bytes
        {"", 4, false, U"año", true},
        {"", 4, false, U"bahía", false},
        {"", 5, false, U"bahía", true},
        {"", 4, true, U"hay", true},
    };
    // Each case runs through Seleccionar, so it gets a new engine and no case influences the next.
    for (const CasoPresencia& caso : casos) {
        EXPECT_EQ(Contiene(Seleccionar(caso.letra, caso.maxLetras, caso.sinTildes), caso.palabra),
                  caso.presente)
            << "letra '" << caso.letra << "' max " << caso.maxLetras << " sinTildes "
            << caso.sinTildes << " word " << motor::Utf8(caso.palabra);
    }
}

// Ñ is outside A–Z, so no letter, N included, picks "ñaño".
TEST(Seleccion, EnyeInicialSoloSinLetra)
{
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        EXPECT_FALSE(Contiene(Seleccionar(std::string(1, letra), 16), U"ñaño")) << letra;
}

// Item i of the folded selection equals QuitarTildes of bank item i, so folding keeps both the
// count and the order. Only acute vowels are checked, since ü and ñ survive folding.
TEST(Seleccion, SinTildesPliegaCadaEntrada)
{
    const auto seleccion = Seleccionar("", 16, true);
    ASSERT_EQ(seleccion.size(), kBancoPalabras.size());
    for (std::size_t i = 0; i < seleccion.size(); ++i) {
        EXPECT_EQ(seleccion[i], motor::QuitarTildes(kBancoPalabras[i]));
        EXPECT_EQ(seleccion[i].find_first_of(U"áéíóúÁÉÍÓÚ"), std::u32string::npos)
            << motor::Utf8(seleccion[i]);
    }
}

// Reusing one engine shows that each selection replaces the previous one rather than adding to it:
// K then W leaves only "whisky", and clearing the letter brings back all 1495 entries.
TEST(Seleccion, SeRehaceDesdeCeroCadaVez)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    Configurar(motor, "K", 16);
    motor.SeleccionarPalabras();
    Configurar(motor, "W", 16);
    motor.SeleccionarPalabras();
    EXPECT_EQ(motor.seleccion(), (std::vector<std::u32string>{U"whisky"}));
    Configurar(motor, "", 16);
    motor.SeleccionarPalabras();
    EXPECT_EQ(motor.seleccion().size(), 1495u);
}

// ---------------------------------------------------------------- text helpers

TEST(Texto, QuitarTildes)
{
    // Only acute accents on vowels are removed. ñ, ü, grave and circumflex vowels, ç and a bare
    // acute sign stay as they are, and an empty string stays empty.
    const std::pair<std::u32string, std::u32string> casos[] = {
        {U"áéíóú", U"aeiou"},   {U"ÁÉÍÓÚ", U"AEIOU"}, {U"aclimatación", U"aclimatacion"},
        {U"México", U"Mexico"}, {U"cañón", U"cañon"}, {U"ñÑüÜ", U"ñÑüÜ"},
        {U"àèâçÀ´", U"àèâçÀ´"}, {U"", U""},           {U"casa", U"casa"},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(motor::QuitarTildes(entrada), salida) << motor::Utf8(entrada);
}

TEST(Texto, MinusculaAsciiSoloDeAaZ)
{
    // Only A–Z change. '@' and '[' sit just outside that range, and accented capitals and Ñ are
    // also returned unchanged.
    const std::pair<char32_t, char32_t> casos[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'M', U'm'}, {U'a', U'a'}, {U'@', U'@'},
        {U'[', U'['}, {U'Á', U'Á'}, {U'Ñ', U'Ñ'}, {U'É', U'É'}, {U'1', U'1'},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(motor::MinusculaAscii(entrada), salida) << static_cast<std::uint32_t>(entrada);
}

TEST(Texto, Utf8ValidoParaCualquierValor)
{
    // The output takes 1 to 4 bytes depending on the code point. A surrogate and a value above
    // 0x10FFFF both become the same three-byte sequence. NUL becomes a single zero byte, so the
    // result has size 1.
    const std::pair<std::u32string, std::string> casos[] = {
        {U"a", "a"},
        {U"ñ", "\xC3\xB1"},
        {U"\u20AC", "\xE2\x82\xAC"},
        {U"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u32string(1, char32_t{0xD800}), "\xEF\xBF\xBD"},
        {std::u32string(1, char32_t{0x110000}), "\xEF\xBF\xBD"},
        {std::u32string(1, char32_t{0}), std::string(1, '\0')},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(motor::Utf8(entrada), salida) << static_cast<std::uint32_t>(entrada[0]);
}

// ---------------------------------------------------------------- a list of one's own

const std::vector<std::u32string> kLista = {U"niño", U"acción", U"pingüino",       U"Ñandú",
                                            U"Ana",  U"acción", U"supercalifragil"};

// Works like Seleccionar, but FijarLista installs kLista before the settings are applied, so the
// selection is drawn from the list instead of the bank.
std::vector<std::u32string> SeleccionarDeLista(const std::string& letra, int maxLetras,
                                               bool sinTildes = false)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    motor.FijarLista(kLista);
    Configurar(motor, letra, maxLetras, sinTildes);
    motor.SeleccionarPalabras();
    return motor.seleccion();
}

// The settings apply to a list as they do to the bank: order and repeats kept, the letter
// tested on the unfolded word in ASCII case only, the length in characters.
TEST(ListaPropia, LosAjustesSeAplicanComoAlBanco)
{
    using V = std::vector<std::u32string>;
    // The list comes back whole, including the repeated "acción" and the 15-character
    // "supercalifragil".
    EXPECT_EQ(SeleccionarDeLista("", 16), kLista);
    EXPECT_EQ(SeleccionarDeLista("A", 16), (V{U"acción", U"Ana", U"acción"}));
    EXPECT_EQ(SeleccionarDeLista("N", 16), (V{U"niño"})); // not "Ñandú"
    // Only "niño" (4 characters) and "Ana" (3) fit within 4.
    EXPECT_EQ(SeleccionarDeLista("", 4), (V{U"niño", U"Ana"}));
    // The 12-character maximum drops "supercalifragil". Folding turns "acción" into "accion" and
    // "Ñandú" into "Ñandu" but leaves "pingüino" alone.
    EXPECT_EQ(SeleccionarDeLista("", 12, true),
              (V{U"niño", U"accion", U"pingüino", U"Ñandu", U"Ana", U"accion"}));
    EXPECT_EQ(SeleccionarDeLista("Z", 16), V{});
}

TEST(ListaPropia, UnaListaCortaJuegaVeinticuatroPalabrasSoloDeEsaLista)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteContadora());
    motor.FijarLista({U"sol", U"luna"});
    motor.SeleccionarPalabras();
    // A two-word list still yields a 24-word game, so words are drawn repeatedly from the list.
    EXPECT_EQ(motor.palabrasPartida(), 24);
    std::map<std::u32string, int> vistas;
    for (int i = 0; i < 24; ++i) {
        ++vistas[motor.palabraActual()];
        TerminarPalabra(motor);
    }
    EXPECT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[U"sol"] + vistas[U"luna"], 24);
    // One message has been shown after the 24th word is finished.
    EXPECT_EQ(vista.mensajesMostrados.size(), 1u);
}

TEST(ListaPropia, CuentaDesdeLaSiguienteSeleccionYVaciaVuelveAlBanco)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(3));
    motor.SeleccionarPalabras();
    motor.FijarLista({U"sol"});
    // The game in play keeps drawing from the bank until the selection is made again.
    EXPECT_EQ(motor.TamanoSeleccion(), motor::kTamanoBanco);
    EXPECT_TRUE(Contiene(motor.seleccion(), U"zumbido"));
    motor.SeleccionarPalabras();
    EXPECT_TRUE(motor.hayLista());
    EXPECT_EQ(motor.seleccion(), std::vector<std::u32string>{U"sol"});
    EXPECT_EQ(motor.palabraActual(), U"sol");

    // An empty list clears hayLista, but the old selection stays until the next
    // SeleccionarPalabras brings back the full bank.
    motor.FijarLista({});
    EXPECT_FALSE(motor.hayLista());
    EXPECT_EQ(motor.seleccion(), std::vector<std::u32string>{U"sol"});
    motor.SeleccionarPalabras();
    EXPECT_EQ(motor.TamanoSeleccion(), motor::kTamanoBanco);
}

TEST(ListaPropia, SinNadaQueElegirDiceNoHayPalabras)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    motor.FijarLista({U"sol", U"luna"});
    Configurar(motor, "W", 16);
    motor.SeleccionarPalabras();
    // No word in the list starts with W, so the game has no words and the view shows kSinPalabras.
    EXPECT_EQ(motor.palabrasPartida(), 0);
    EXPECT_EQ(vista.marcado, kSinPalabras);
}

TEST(ListaPropia, NoPasaDelMaximoDePalabras)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    // Builds a list 5 entries over the cap, with "luna" last. It lies beyond the
    // kMaximoPalabrasLista limit, and the checks below show it is absent.
    std::vector<std::u32string> muchas(motor::kMaximoPalabrasLista + 5, U"sol");
    muchas.back() = U"luna";
    motor.FijarLista(std::move(muchas));
    motor.SeleccionarPalabras();
    EXPECT_EQ(motor.TamanoSeleccion(), motor::kMaximoPalabrasLista);
    EXPECT_FALSE(Contiene(motor.seleccion(), U"luna"));
}

} // namespace
