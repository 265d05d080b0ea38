// The Latin-American keyboard beside Spain's: its table, which key each typed character
// flashes on either layout, the hand of each key, and the layout chosen from a locale
// name or from the command line.
#include "engine/Distribucion.h"
#include "engine/MotorPractica.h"
#include "engine/Teclado.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using motor::BuscarTecla;
using motor::Distribucion;
using motor::kTeclado;
using motor::kTecladoLatinoamerica;
using motor::MotorPractica;
using motor::NombreTecla;
using motor::Tecla;

namespace {

constexpr Distribucion kEspana = Distribucion::Espana;
constexpr Distribucion kLatam = Distribucion::Latinoamerica;

// Writes the code point in decimal after "U+", not in hex. It appears only in trace messages.
std::string Codigo(char32_t k)
{
    return "U+" + std::to_string(static_cast<std::uint32_t>(k));
}

// ---------------------------------------------------------------- the tables

TEST(TablaLatinoamerica, MismasTeclasQueEspanaConOtrasLeyendas)
{
    // Compared by address: TablaTeclado returns the tables themselves.
    EXPECT_EQ(&motor::TablaTeclado(kEspana), &kTeclado);
    EXPECT_EQ(&motor::TablaTeclado(kLatam), &kTecladoLatinoamerica);

    // What each physical key types on the Latin-American layout, without and with Shift.
    const std::map<std::size_t, std::pair<std::string_view, std::string_view>> distintas = {
        {0, {"|", "°"}},  {1, {"1", "!"}},  {2, {"2", "\""}}, {3, {"3", "#"}},  {4, {"4", "$"}},
        {5, {"5", "%"}},  {6, {"6", "&"}},  {7, {"7", "/"}},  {8, {"8", "("}},  {9, {"9", ")"}},
        {10, {"0", "="}}, {11, {"'", "?"}}, {12, {"¿", "¡"}}, {25, {"´", "¨"}}, {26, {"+", "*"}},
        {39, {"{", "["}}, {50, {",", ";"}}, {51, {".", ":"}}, {52, {"-", "_"}},
    };
    // Walks both tables by the same index, so they must list the keys in the same order. Geometry,
    // caption size and tint must match. Only the indexes in distintas carry different captions and
    // a Shift caption.
    for (std::size_t i = 0; i < motor::kNumeroTeclas; ++i) {
        const Tecla& espana = kTeclado[i];
        const Tecla& latam = kTecladoLatinoamerica[i];
        SCOPED_TRACE(std::string(espana.nombre));
        EXPECT_EQ(latam.nombre, espana.nombre);
        EXPECT_EQ(latam.x, espana.x);
        EXPECT_EQ(latam.y, espana.y);
        EXPECT_EQ(latam.ancho, espana.ancho);
        EXPECT_EQ(latam.alto, espana.alto);
        EXPECT_EQ(latam.puntosLeyenda, espana.puntosLeyenda);
        EXPECT_EQ(motor::TintaTecla(latam.nombre), motor::TintaTecla(espana.nombre));
        EXPECT_TRUE(espana.leyendaMayus.empty()); // Spain's captions stay as they are
        if (const auto it = distintas.find(i); it != distintas.end()) {
            EXPECT_EQ(latam.leyenda, it->second.first);
            EXPECT_EQ(latam.leyendaMayus, it->second.second);
        } else {
            EXPECT_EQ(latam.leyenda, espana.leyenda); // letters, Ñ and the named keys
            EXPECT_TRUE(latam.leyendaMayus.empty());
        }
    }
}

TEST(TablaLatinoamerica, BuscarTeclaDevuelveLaDeCadaTabla)
{
    // Names match in any case ("letraq", "LETRABARRA"), and each layout returns its own table's
    // entry. The one-argument BuscarTecla gives Spain's.
    for (const auto& [nombre, espana, latam] :
         {std::tuple{"letraTilde", "´", "{"}, std::tuple{"letracorcheteabrir", "[", "´"},
          std::tuple{"LETRABARRA", "\\", "|"}, std::tuple{"letraq", "Q", "Q"}}) {
        SCOPED_TRACE(nombre);
        const Tecla* enEspana = BuscarTecla(nombre, kEspana);
        const Tecla* enLatam = BuscarTecla(nombre, kLatam);
        ASSERT_NE(enEspana, nullptr);
        ASSERT_NE(enLatam, nullptr);
        EXPECT_EQ(enEspana, BuscarTecla(nombre));
        EXPECT_EQ(enEspana->leyenda, espana);
        EXPECT_EQ(enLatam->leyenda, latam);
    }
    // Names not in the table, and the empty name, find nothing.
    EXPECT_EQ(BuscarTecla("letra[", kLatam), nullptr);
    EXPECT_EQ(BuscarTecla("", kLatam), nullptr);
}

// ---------------------------------------------------------------- typed character → key

struct CasoCaracter {
    char32_t k;
    const char* espana; // the item that flashes on each layout, nullptr for none
    const char* latam;
};

// For each character on each layout, NombreTecla gives a name that BuscarTecla must resolve to the
// expected key or to nothing, and TeclaDeCaracter must agree. Accented vowels and ü flash their
// base letter, not the accent key. Codes 8 and 13 reach Backspace and Enter, while AltGr
// characters, escape, NUL, an emoji and 0x110000 reach nothing.
TEST(CaracterATecla, AmbasDistribuciones)
{
    const CasoCaracter casos[] = {
        // Same on both.
        {U'a', "letraA", "letraA"},
        {U'A', "letraA", "letraA"},
        {U'z', "letraZ", "letraZ"},
        {U'Q', "letraQ", "letraQ"},
        {U'5', "letra5", "letra5"},
        {U'0', "letra0", "letra0"},
        {U'ñ', "letraNN", "letraNN"},
        {U'Ñ', "letraNN", "letraNN"},
        {U'á', "letraA", "letraA"},
        {U'É', "letraE", "letraE"},
        {U'í', "letraI", "letraI"},
        {U'Ó', "letraO", "letraO"},
        {U'ú', "letraU", "letraU"},
        {U'ü', "letraU", "letraU"},
        {U'Ü', "letraU", "letraU"},
        {U',', "letraComa", "letraComa"},
        {U'.', "letraPunto", "letraPunto"},
        {U'-', "letraRaya", "letraRaya"},
        {8, "letraBackSpace", "letraBackSpace"},
        {13, "letraIntro", "letraIntro"},
        // The keys that differ, with their Shift characters.
        {U'\\', "letraBarra", nullptr},
        {U'|', nullptr, "letraBarra"},
        {U'°', nullptr, "letraBarra"},
        {U'!', nullptr, "letra1"},
        {U'"', nullptr, "letra2"},
        {U'#', nullptr, "letra3"},
        {U'$', nullptr, "letra4"},
        {U'%', nullptr, "letra5"},
        {U'&', nullptr, "letra6"},
        {U'/', nullptr, "letra7"},
        {U'(', nullptr, "letra8"},
        {U')', nullptr, "letra9"},
        {U'=', nullptr, "letra0"},
        {U'\'', nullptr, "letraInterrogacionAbrir"},
        {U'?', "letraInterrogacionCerrar", "letraInterrogacionAbrir"},
        {U'¿', "letraInterrogacionAbrir", "letraInterrogacionCerrar"},
        {U'¡', nullptr, "letraInterrogacionCerrar"},
        {U'´', "letraTilde", "letraCorcheteAbrir"},
        {U'¨', nullptr, "letraCorcheteAbrir"},
        {U'+', nullptr, "letraCorcheteCerrar"},
        {U'*', nullptr, "letraCorcheteCerrar"},
        {U'[', "letraCorcheteAbrir", "letraTilde"},
        {U'{', nullptr, "letraTilde"},
        {U']', "letraCorcheteCerrar", nullptr},
        {U';', nullptr, "letraComa"},
        {U':', nullptr, "letraPunto"},
        {U'_', nullptr, "letraRaya"},
        // Neither: AltGr characters, keys the table lacks, and everything else.
        {U'@', nullptr, nullptr},
        {U'}', nullptr, nullptr},
        {U'<', nullptr, nullptr},
        {U'ç', nullptr, nullptr},
        {U'à', nullptr, nullptr},
        {U' ', nullptr, nullptr},
        {27, nullptr, nullptr},
        {0, nullptr, nullptr},
        {0x1F600, nullptr, nullptr},
        {0x110000, nullptr, nullptr},
    };
    for (const CasoCaracter& caso : casos) {
        SCOPED_TRACE(Codigo(caso.k));
        const std::pair<Distribucion, const char*> porDistribucion[] = {{kEspana, caso.espana},
                                                                        {kLatam, caso.latam}};
        for (const auto& [d, esperado] : porDistribucion) {
            SCOPED_TRACE(d == kEspana ? "Espana" : "Latinoamerica");
            // The name may be non-empty even for a character with no key; only the lookup decides.
            const std::string nombre = NombreTecla(caso.k, d);
            const Tecla* tecla = BuscarTecla(nombre, d);
            if (esperado) {
                ASSERT_NE(tecla, nullptr) << nombre;
                EXPECT_EQ(tecla->nombre, esperado);
            } else {
                EXPECT_EQ(tecla, nullptr) << nombre;
            }
            EXPECT_EQ(motor::TeclaDeCaracter(caso.k, d), tecla);
        }
        // Spain's mapping is the one-layout function, names included.
        EXPECT_EQ(NombreTecla(caso.k, kEspana), NombreTecla(caso.k));
    }
}

// Codes 0 to 0x7FF, plus a surrogate, the replacement character, the largest code point, one past
// it and the largest uint32, are checked on both layouts. TeclaDeCaracter and IndiceTecla must
// agree with the name lookup. ASSERT stops at the first mismatch instead of repeating it for
// thousands of codes.
TEST(CaracterATecla, IndiceIgualQueBuscarPorNombre)
{
    std::vector<char32_t> caracteres;
    for (char32_t k = 0; k < 0x800; ++k)
        caracteres.push_back(k);
    for (char32_t k : {0xD800u, 0xFFFDu, 0x1F600u, 0x10FFFFu, 0x110000u, 0xFFFFFFFFu})
        caracteres.push_back(k);
    for (Distribucion d : {kEspana, kLatam}) {
        const Tecla* primera = motor::TablaTeclado(d).data();
        for (char32_t k : caracteres) {
            const Tecla* tecla = BuscarTecla(NombreTecla(k, d), d);
            ASSERT_EQ(motor::TeclaDeCaracter(k, d), tecla) << Codigo(k);
            // The index is the pointer's offset from the start of that layout's table, or −1 when
            // no key is found.
            ASSERT_EQ(motor::IndiceTecla(k, d), tecla ? tecla - primera : -1) << Codigo(k);
        }
    }
}

TEST(CaracterATecla, CadaTeclaConLeyendaTieneSuCaracter)
{
    // Some typed character reaches every key with a character caption, and Backspace and
    // Enter reach theirs; the other named keys, `letra` and the spacer are never flashed.
    for (Distribucion d : {kEspana, kLatam}) {
        std::set<std::string_view> alcanzadas;
        for (char32_t k = 0; k < 0x800; ++k) {
            if (const Tecla* tecla = motor::TeclaDeCaracter(k, d))
                alcanzadas.insert(tecla->nombre);
        }
        for (const Tecla& t : motor::TablaTeclado(d)) {
            // A key counts as a character key when puntosLeyenda is 14 and its caption is
            // non-empty.
            const bool conCaracter = t.puntosLeyenda == 14 && !t.leyenda.empty();
            const bool conNombre = t.nombre == "letraBackSpace" || t.nombre == "letraIntro";
            // alcanzadas is a set, so the count is 0 or 1. A key must be reached exactly when it
            // is a character key or Backspace/Enter.
            EXPECT_EQ(alcanzadas.count(t.nombre), conCaracter || conNombre ? 1u : 0u)
                << t.nombre << (d == kEspana ? " Espana" : " Latinoamerica");
        }
    }
}

// ---------------------------------------------------------------- the flash

TEST(CaracterATecla, ElDestelloSigueLaDistribucion)
{
    const CasoCaracter casos[] = {
        {U'+', nullptr, "letraCorcheteCerrar"},
        {U'´', "letraTilde", "letraCorcheteAbrir"},
        {U'{', nullptr, "letraTilde"},
        {U'?', "letraInterrogacionCerrar", "letraInterrogacionAbrir"},
        {U'é', "letraE", "letraE"},
        {U'Ñ', "letraNN", "letraNN"},
        {U'\\', "letraBarra", nullptr},
    };
    for (Distribucion d : {kEspana, kLatam}) {
        VistaGrabadora vista;
        MotorPractica motor(vista, FuenteFija(1));
        // A new engine starts on Spain's layout until FijarDistribucion changes it.
        EXPECT_EQ(motor.distribucion(), kEspana);
        motor.FijarDistribucion(d);
        EXPECT_EQ(motor.distribucion(), d);
        for (const CasoCaracter& caso : casos) {
            SCOPED_TRACE(Codigo(caso.k) + (d == kEspana ? " Espana" : " Latinoamerica"));
            const char* esperado = d == kEspana ? caso.espana : caso.latam;
            // Ends any earlier flash and empties the log, so the log holds only this key's calls.
            motor.FinResaltado();
            vista.registro.clear();
            motor.ResaltarTecla(caso.k, true);
            if (esperado) {
                // rbegin()[1] is the entry before the last. The flash paints the key red there,
                // and teclaResaltada names the same key.
                EXPECT_EQ(vista.registro.rbegin()[1],
                          std::string("ColorearTecla ") + esperado + " 255,0,0");
                EXPECT_EQ(motor.teclaResaltada(), std::optional<std::string>(esperado));
            } else {
                EXPECT_EQ(vista.registro.size(), 1u); // the markup only
            }
        }
    }
}

// ---------------------------------------------------------------- hands

TEST(Manos, IzquierdaHastaCincoTGYB)
{
    const std::set<std::string_view> izquierda = {
        "letraBarra",          "letra1", "letra2", "letra3", "letra4", "letra5",
        "letraTabulador",      "letraQ", "letraW", "letraE", "letraR", "letraT",
        "letraBloqMayusculas", "letraA", "letraS", "letraD", "letraF", "letraG",
        "letraShift1",         "letraZ", "letraX", "letraC", "letraV", "letraB",
    };
    // On Spain's table, the number row up to 5, Q–T, A–G, Z–B, the backslash key, Tab, Caps Lock
    // and the left Shift are left-hand. Every other key, the right Shift included, is right-hand.
    for (const Tecla& t : kTeclado) {
        const auto esperada =
            izquierda.count(t.nombre) ? motor::Mano::Izquierda : motor::Mano::Derecha;
        EXPECT_EQ(motor::ManoTecla(t.nombre), esperada) << t.nombre;
    }
    // Names match in any case. "letraÑ" is not a key name, since that key is letraNN, so it gets
    // no hand, like the empty name.
    EXPECT_EQ(motor::ManoTecla("letrag"), motor::Mano::Izquierda);
    EXPECT_EQ(motor::ManoTecla("letrah"), motor::Mano::Derecha);
    EXPECT_EQ(motor::ManoTecla("letraÑ"), std::nullopt);
    EXPECT_EQ(motor::ManoTecla(""), std::nullopt);
}

// ---------------------------------------------------------------- choosing the layout

TEST(EleccionDistribucion, PorLocale)
{
    // Latin America is chosen when the language is "es" and the region is a Latin American
    // country, 419 or US, in any case, with '_' or '-', an encoding or @ suffix, or a script
    // subtag before the region. Everything else falls back to Spain: "es" alone or with Spain,
    // other languages even in Mexico ("en_MX"), "est" (which only starts with "es"), a bare "es_",
    // C, POSIX and the empty string.
    const std::pair<std::string_view, Distribucion> casos[] = {
        {"es_MX", kLatam},        {"es-AR", kLatam},       {"es_419", kLatam},
        {"es-419", kLatam},       {"es_US", kLatam},       {"es_MX.UTF-8", kLatam},
        {"es_CO@latin", kLatam},  {"ES_mx", kLatam},       {"es-Latn-MX", kLatam},
        {"es_ES", kEspana},       {"es-ES", kEspana},      {"es_es", kEspana},
        {"es_ES.UTF-8", kEspana}, {"es_ES@euro", kEspana}, {"es-ES_tradnl", kEspana},
        {"es", kEspana},          {"es.UTF-8", kEspana},   {"es-Latn", kEspana},
        {"es_", kEspana},         {"ca_ES", kEspana},      {"eu_ES", kEspana},
        {"gl_ES", kEspana},       {"en_US", kEspana},      {"en_MX", kEspana},
        {"pt_BR", kEspana},       {"est_EE", kEspana},     {"C", kEspana},
        {"POSIX", kEspana},       {"", kEspana},
    };
    for (const auto& [locale, esperada] : casos)
        EXPECT_EQ(motor::DistribucionDeLocale(locale), esperada) << locale;
}

TEST(EleccionDistribucion, PorOpcion)
{
    // Only the two layout names match, in any case. An abbreviation, a locale, an empty string or
    // a trailing space gives nullopt rather than a default.
    const std::pair<std::string_view, std::optional<Distribucion>> casos[] = {
        {"espana", kEspana}, {"latinoamerica", kLatam}, {"Latinoamerica", kLatam},
        {"ESPANA", kEspana}, {"latam", std::nullopt},   {"es_MX", std::nullopt},
        {"", std::nullopt},  {"espana ", std::nullopt},
    };
    for (const auto& [nombre, esperada] : casos)
        EXPECT_EQ(motor::DistribucionDeNombre(nombre), esperada) << nombre;
}

} // namespace
