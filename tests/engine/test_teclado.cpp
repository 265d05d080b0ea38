// The on-screen keyboard: key table, finger colours, key lookup and the flash.
#include "engine/MotorPractica.h"
#include "engine/Teclado.h"
#include "tests/engine/VistaGrabadora.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

using motor::BuscarTecla;
using motor::ColorRGB;
using motor::kTeclado;
using motor::MotorPractica;
using motor::NombreTecla;
using motor::Tecla;
using motor::TintaTecla;

namespace {

// ---------------------------------------------------------------- key table

TEST(Teclado, FilasContiguasDeCuarentaDeAlto)
{
    // The table has 54 items, counting the spacer that the checks below skip or step over.
    EXPECT_EQ(kTeclado.size(), 54u);
    EXPECT_EQ(motor::kFuenteLeyenda, "Tahoma");

    // Names must be unique, since BuscarTecla and TintaTecla look items up by name.
    std::set<std::string_view> nombres;
    for (const Tecla& t : kTeclado) {
        EXPECT_TRUE(nombres.insert(t.nombre).second) << "repeated " << t.nombre;
        EXPECT_EQ(t.alto, 40) << t.nombre;
    }

    // Rows start at Y 2, 47, 92, 137 on items 0, 14, 28, 42; inside a row each key starts
    // 5 px after the previous one ends, and every row ends at X 677 (the spacer aside).
    const std::map<std::size_t, int> inicioFila = {{0, 2}, {14, 47}, {28, 92}, {42, 137}};
    for (std::size_t i = 0; i < kTeclado.size(); ++i) {
        const Tecla& t = kTeclado[i];
        SCOPED_TRACE(std::string(t.nombre));
        if (auto fila = inicioFila.find(i); fila != inicioFila.end()) {
            EXPECT_EQ(t.x, 2);
            EXPECT_EQ(t.y, fila->second);
            if (i > 0) {
                // When the item just before a row start is the spacer, the previous row's end is
                // taken from the item before it, so the spacer's own position never counts toward
                // the 677 check.
                const Tecla& fin = kTeclado[i - 1].nombre == motor::kEspaciador ? kTeclado[i - 2]
                                                                                : kTeclado[i - 1];
                EXPECT_EQ(fin.x + fin.ancho, 677) << "row before ends at " << fin.nombre;
            }
        } else {
            const Tecla& previa = kTeclado[i - 1];
            EXPECT_EQ(t.y, previa.y);
            // For example, letra1 starts at 47 = 2 + 40 + 5, right after letraBarra.
            EXPECT_EQ(t.x, previa.x + previa.ancho + 5);
        }
    }
    // The last row ends at 552 + 125 = 677 with letraShift2.
    EXPECT_EQ(kTeclado.back().x + kTeclado.back().ancho, 677);
}

TEST(Teclado, TeclasConNombreEnDocePuntos)
{
    // Items labelled with a word use 12-point legends; every other item except the spacer uses 14.
    const std::map<std::string_view, std::string_view> conNombre = {
        {"letraBackSpace", "Borrar"}, {"letraTabulador", "Tab"}, {"letraBloqMayusculas", "Bloq."},
        {"letraIntro", "Intro"},      {"letraShift1", "Mayús."}, {"letraShift2", "Mayús"},
    };
    for (const Tecla& t : kTeclado) {
        if (t.nombre == motor::kEspaciador)
            continue;
        const auto it = conNombre.find(t.nombre);
        if (it != conNombre.end()) {
            EXPECT_EQ(t.puntosLeyenda, 12) << t.nombre;
            EXPECT_EQ(t.leyenda, it->second) << t.nombre;
        } else {
            EXPECT_EQ(t.puntosLeyenda, 14) << t.nombre;
        }
    }
}

TEST(Teclado, PosicionesYLeyendas)
{
    struct Fila {
        std::size_t indice;
        std::string_view nombre, leyenda;
        int x, y, ancho;
    };
    // Each row's last key ends at 677: Borrar 587 + 90, Intro 582 + 95, and the key at 607 with
    // width 70. ButtonBarItem1 starts at 682, which is 677 + 5.
    const Fila filas[] = {
        {0, "letraBarra", "\\", 2, 2, 40},
        {1, "letra1", "1", 47, 2, 40},
        {10, "letra0", "0", 452, 2, 40},
        {11, "letraInterrogacionAbrir", "¿", 497, 2, 40},
        {12, "letraInterrogacionCerrar", "?", 542, 2, 40},
        {13, "letraBackSpace", "Borrar", 587, 2, 90},
        {14, "letraTabulador", "Tab", 2, 47, 60},
        {15, "letraQ", "Q", 67, 47, 40},
        {24, "letraP", "P", 472, 47, 40},
        {25, "letraCorcheteAbrir", "[", 517, 47, 40},
        {26, "letraCorcheteCerrar", "]", 562, 47, 40},
        {27, "letra", "", 607, 47, 70},
        {28, "letraBloqMayusculas", "Bloq.", 2, 92, 80},
        {29, "letraA", "A", 87, 92, 40},
        {38, "letraNN", "Ñ", 492, 92, 40},
        {39, "letraTilde", "´", 537, 92, 40},
        {40, "letraIntro", "Intro", 582, 92, 95},
        {41, "ButtonBarItem1", "", 682, 92, 22},
        {42, "letraShift1", "Mayús.", 2, 137, 95},
        {43, "letraZ", "Z", 102, 137, 40},
        {49, "letraM", "M", 372, 137, 40},
        {50, "letraComa", ",", 417, 137, 40},
        {51, "letraPunto", ".", 462, 137, 40},
        {52, "letraRaya", "-", 507, 137, 40},
        {53, "letraShift2", "Mayús", 552, 137, 125},
    };
    for (const Fila& f : filas) {
        const Tecla& t = kTeclado.at(f.indice);
        SCOPED_TRACE(std::to_string(f.indice));
        EXPECT_EQ(t.nombre, f.nombre);
        EXPECT_EQ(t.leyenda, f.leyenda);
        EXPECT_EQ(t.x, f.x);
        EXPECT_EQ(t.y, f.y);
        EXPECT_EQ(t.ancho, f.ancho);
    }
}

TEST(Teclado, FilasDeLetras)
{
    // The letter rows start at items 15, 29 and 43. Each name is "letra" followed by the legend.
    const std::pair<std::size_t, std::string_view> filas[] = {
        {15, "QWERTYUIOP"}, {29, "ASDFGHJKL"}, {43, "ZXCVBNM"}};
    for (const auto& [inicio, letras] : filas) {
        for (std::size_t i = 0; i < letras.size(); ++i) {
            const Tecla& t = kTeclado[inicio + i];
            EXPECT_EQ(t.leyenda, letras.substr(i, 1));
            EXPECT_EQ(t.nombre, "letra" + std::string(letras.substr(i, 1)));
        }
    }
    // Digits 1–9 occupy items 1–9; 0 sits at item 10.
    for (std::size_t i = 1; i <= 9; ++i)
        EXPECT_EQ(kTeclado[i].nombre, "letra" + std::to_string(i));
}

// ---------------------------------------------------------------- finger colours

TEST(Teclado, ColoresDeDedo)
{
    const ColorRGB anular{124, 176, 220}, anularBase{0, 96, 185}, corazon{255, 255, 160},
        corazonBase{255, 255, 0}, indiceIzq{255, 128, 128}, indiceIzqBase{255, 0, 0},
        indiceDer{128, 255, 128}, indiceDerBase{0, 254, 6}, meniqueBase{255, 189, 0};
    // Keys missing from this map must have no tint. That includes every little-finger key except A
    // and Ñ, and every non-letter key except the comma and the period.
    const std::map<std::string_view, ColorRGB> tinta = {
        {"letra2", anular},       {"letraW", anular},        {"letraX", anular},
        {"letra9", anular},       {"letraO", anular},        {"letraPunto", anular},
        {"letraS", anularBase},   {"letraL", anularBase},    {"letra3", corazon},
        {"letraE", corazon},      {"letraC", corazon},       {"letra8", corazon},
        {"letraI", corazon},      {"letraComa", corazon},    {"letraD", corazonBase},
        {"letraK", corazonBase},  {"letra4", indiceIzq},     {"letra5", indiceIzq},
        {"letraR", indiceIzq},    {"letraT", indiceIzq},     {"letraG", indiceIzq},
        {"letraV", indiceIzq},    {"letraB", indiceIzq},     {"letraF", indiceIzqBase},
        {"letra6", indiceDer},    {"letra7", indiceDer},     {"letraY", indiceDer},
        {"letraU", indiceDer},    {"letraH", indiceDer},     {"letraN", indiceDer},
        {"letraM", indiceDer},    {"letraJ", indiceDerBase}, {"letraA", meniqueBase},
        {"letraNN", meniqueBase},
    };
    for (const Tecla& t : kTeclado) {
        const auto it = tinta.find(t.nombre);
        if (it != tinta.end()) {
            EXPECT_EQ(TintaTecla(t.nombre), std::optional<ColorRGB>(it->second)) << t.nombre;
        } else {
            EXPECT_EQ(TintaTecla(t.nombre), std::nullopt) << t.nombre;
        }
    }
    // J's base colour is {0,254,6}, not pure green.
    EXPECT_EQ(TintaTecla("letraJ"), std::optional<ColorRGB>(ColorRGB{0, 254, 6}));
    for (std::string_view sinTinta :
         {"letra1", "letraQ", "letraZ", "letra0", "letraP", "letraRaya", "letraShift2"})
        EXPECT_EQ(TintaTecla(sinTinta), std::nullopt) << sinTinta;

    // The default key fill and the border colour.
    EXPECT_EQ(motor::kColorTeclaDefecto, (ColorRGB{255, 226, 130}));
    EXPECT_EQ(motor::kColorBordeTecla, (ColorRGB{51, 51, 53}));
}

// ---------------------------------------------------------------- the physical model

using motor::Dedo;
using motor::Fila;
using motor::Mano;
using motor::TeclaFisica;

TEST(ModeloTeclado, CadaDedoTieneUnaZonaSeguidaEnCadaFilaYUnaTeclaBase)
{
    // Along a row the fingers go from the left little finger to the right one without
    // turning back, and every finger has a key in every row.
    for (std::size_t i = 1; i < motor::kNumeroTeclas; ++i) {
        // kTeclasFisicas is ordered row by row. Within a row, the finger never goes back and
        // advances by at most one; a new row starts again at MeniqueIzq.
        const motor::DatosTecla &previa = motor::kTeclasFisicas[i - 1],
                                &tecla = motor::kTeclasFisicas[i];
        if (tecla.fila == previa.fila) {
            EXPECT_LE(previa.dedo, tecla.dedo) << tecla.nombre;
            EXPECT_LE(int(tecla.dedo) - int(previa.dedo), 1) << tecla.nombre;
        } else {
            EXPECT_EQ(previa.dedo, Dedo::MeniqueDer) << previa.nombre;
            EXPECT_EQ(tecla.dedo, Dedo::MeniqueIzq) << tecla.nombre;
        }
    }
    // One resting key per finger, on the middle row, pressed by that finger.
    std::set<TeclaFisica> bases;
    for (std::size_t d = 0; d < motor::kNumeroDedos; ++d) {
        // Dedo(d) assumes the fingers are numbered 0 to kNumeroDedos − 1 with no gaps.
        const TeclaFisica base = motor::TeclaBase(Dedo(d));
        EXPECT_EQ(motor::Fisica(base).dedo, Dedo(d));
        EXPECT_EQ(motor::Fisica(base).fila, Fila::Central);
        bases.insert(base);
    }
    // Equal sizes prove every finger has its own base key.
    EXPECT_EQ(bases.size(), motor::kNumeroDedos);
}

TEST(ModeloTeclado, ElColorSaleDelDedo)
{
    struct Colores {
        Dedo dedo;
        std::optional<ColorRGB> alcanzada, base;
    };
    // Indexed by finger, in enum order (the ASSERT below checks this). Little fingers have no
    // reach colour, so only their base key is tinted. The middle and ring fingers share colours
    // across hands, while the two index fingers have their own.
    const Colores colores[] = {
        {Dedo::MeniqueIzq, std::nullopt, motor::colorMeniqueBase},
        {Dedo::AnularIzq, motor::colorAnular, motor::colorAnularBase},
        {Dedo::CorazonIzq, motor::colorCorazon, motor::colorCorazonBase},
        {Dedo::IndiceIzq, motor::colorIndiceIzq, motor::colorIndiceIzqBase},
        {Dedo::IndiceDer, motor::colorIndiceDer, motor::colorIndiceDerBase},
        {Dedo::CorazonDer, motor::colorCorazon, motor::colorCorazonBase},
        {Dedo::AnularDer, motor::colorAnular, motor::colorAnularBase},
        {Dedo::MeniqueDer, std::nullopt, motor::colorMeniqueBase},
    };
    for (const motor::DatosTecla& tecla : motor::kTeclasFisicas) {
        const Colores& c = colores[std::size_t(tecla.dedo)];
        ASSERT_EQ(c.dedo, tecla.dedo);
        const bool base = motor::TeclaBase(tecla.dedo) == tecla.id;
        // A finger's base key gets its base colour and every other key gets the reach colour.
        // Lookup by name must agree with lookup by id.
        EXPECT_EQ(motor::TintaTecla(tecla.id), base ? c.base : c.alcanzada) << tecla.nombre;
        EXPECT_EQ(TintaTecla(tecla.nombre), motor::TintaTecla(tecla.id)) << tecla.nombre;
    }
}

TEST(ModeloTeclado, LasManosSePartenEntre5y6TyYGyHByN)
{
    // The last key of the left hand in each row; the Mayús to hold is the other hand's.
    const std::map<Fila, TeclaFisica> ultimaIzquierda = {
        {Fila::Numeros, TeclaFisica::Cinco},
        {Fila::Superior, TeclaFisica::T},
        {Fila::Central, TeclaFisica::G},
        {Fila::Inferior, TeclaFisica::B},
    };
    for (const motor::DatosTecla& tecla : motor::kTeclasFisicas) {
        const Mano esperada =
            tecla.id <= ultimaIzquierda.at(tecla.fila) ? Mano::Izquierda : Mano::Derecha;
        EXPECT_EQ(motor::ManoTecla(tecla.id), esperada) << tecla.nombre;
        EXPECT_EQ(motor::ManoTecla(tecla.nombre), esperada) << tecla.nombre;
        const TeclaFisica mayus = motor::MayusOpuesta(tecla.id);
        EXPECT_EQ(mayus,
                  esperada == Mano::Izquierda ? TeclaFisica::MayusDer : TeclaFisica::MayusIzq);
        // MayusOpuesta always returns the other hand's shift key.
        EXPECT_NE(motor::ManoTecla(mayus), esperada) << tecla.nombre;
    }
}

TEST(ModeloTeclado, TodasLasDistribucionesCompartenLasTeclasFisicas)
{
    const int arribaFila[] = {2, 47, 92, 137};
    // Every layout must match kTeclasFisicas in id, name, geometry, row and finger. Legends are
    // not compared here.
    for (motor::Distribucion d : motor::kDistribuciones) {
        const auto& tabla = motor::TablaTeclado(d);
        SCOPED_TRACE(int(d));
        for (std::size_t i = 0; i < motor::kNumeroTeclas; ++i) {
            const Tecla& tecla = tabla[i];
            const motor::DatosTecla& fisica = motor::kTeclasFisicas[i];
            EXPECT_EQ(tecla.id, TeclaFisica(i));
            EXPECT_EQ(tecla.nombre, fisica.nombre);
            EXPECT_EQ((std::array{tecla.x, tecla.y, tecla.ancho, tecla.alto}),
                      (std::array{fisica.x, fisica.y, fisica.ancho, fisica.alto}))
                << tecla.nombre;
            // Row tops are 2, 47, 92 and 137, indexed by the row's enum value.
            EXPECT_EQ(tecla.y, arribaFila[std::size_t(tecla.fila)]) << tecla.nombre;
            EXPECT_EQ(tecla.fila, fisica.fila);
            EXPECT_EQ(tecla.dedo, fisica.dedo);
        }
    }
}

// ---------------------------------------------------------------- typed character → key

struct CasoNombre {
    char32_t tecla;
    // nullptr leaves the name unchecked and requires only that the lookup finds nothing.
    const char* nombre;     // nullptr: any name, as long as it finds no key
    const char* encontrada; // the table item it finds, nullptr for none
};

TEST(Teclado, NombreTeclaYBusqueda)
{
    // Letters keep their case in the name ("letraa"), and BuscarTecla ignores ASCII case. Ñ gives
    // letraNN, and accented vowels and ü give their plain vowel's key. Characters 8 and 13 map to
    // BackSpace and Intro, while 9 finds nothing even though a Tab item exists. Other characters
    // become "letra" plus their UTF-8 bytes and match no item.
    const CasoNombre casos[] = {
        {U'.', "letraPunto", "letraPunto"},
        {U',', "letraComa", "letraComa"},
        {U'-', "letraRaya", "letraRaya"},
        {U'[', "letraCorcheteAbrir", "letraCorcheteAbrir"},
        {U']', "letraCorcheteCerrar", "letraCorcheteCerrar"},
        {U'¿', "letraInterrogacionAbrir", "letraInterrogacionAbrir"},
        {U'?', "letraInterrogacionCerrar", "letraInterrogacionCerrar"},
        {U'\\', "letraBarra", "letraBarra"},
        {8, "letraBackSpace", "letraBackSpace"},
        {13, "letraIntro", "letraIntro"},
        {U'a', "letraa", "letraA"},
        {U'A', "letraA", "letraA"},
        {U'z', "letraz", "letraZ"},
        {U'0', "letra0", "letra0"},
        {U'ñ', "letraNN", "letraNN"},
        {U'Ñ', "letraNN", "letraNN"},
        {U'á', "letraA", "letraA"},
        {U'Á', "letraA", "letraA"},
        {U'é', "letraE", "letraE"},
        {U'É', "letraE", "letraE"},
        {U'í', "letraI", "letraI"},
        {U'Í', "letraI", "letraI"},
        {U'ó', "letraO", "letraO"},
        {U'Ó', "letraO", "letraO"},
        {U'ú', "letraU", "letraU"},
        {U'Ú', "letraU", "letraU"},
        {U'ü', "letraU", "letraU"},
        {U'Ü', "letraU", "letraU"},
        {U'´', "letraTilde", "letraTilde"},
        {U' ', "letra ", nullptr},
        {27, "letra\x1B", nullptr},
        {U'!', "letra!", nullptr},
        {U'@', "letra@", nullptr},
        {U'à', "letra\xC3\xA0", nullptr},
        {U'ç', "letra\xC3\xA7", nullptr},
        {0x1F600, "letra\xF0\x9F\x98\x80", nullptr},
        {0, nullptr, nullptr},
        {9, nullptr, nullptr},
        {0xD800, nullptr, nullptr},
        {0x110000, nullptr, nullptr},
    };
    for (const CasoNombre& caso : casos) {
        SCOPED_TRACE("U+" + std::to_string(static_cast<std::uint32_t>(caso.tecla)));
        const std::string nombre = NombreTecla(caso.tecla);
        if (caso.nombre) {
            EXPECT_EQ(nombre, caso.nombre);
        }
        const Tecla* tecla = BuscarTecla(nombre);
        if (caso.encontrada) {
            ASSERT_NE(tecla, nullptr);
            EXPECT_EQ(tecla->nombre, caso.encontrada);
        } else {
            // gtest builds the streamed message only when the check fails, which is exactly when
            // tecla is non-null.
            EXPECT_EQ(tecla, nullptr) << tecla->nombre;
        }
    }
}

TEST(Teclado, LetrasYCifrasEncuentranSuTecla)
{
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string esperado = std::string("letra") + static_cast<char>(std::toupper(c));
        // Both cases of each letter must reach the item named "letra" plus the uppercase letter.
        for (char32_t k : {char32_t(c), char32_t(std::toupper(c))}) {
            const Tecla* tecla = BuscarTecla(NombreTecla(k));
            ASSERT_NE(tecla, nullptr) << c;
            EXPECT_EQ(tecla->nombre, esperado);
        }
    }
    for (char c = '0'; c <= '9'; ++c) {
        const Tecla* tecla = BuscarTecla(NombreTecla(char32_t(c)));
        ASSERT_NE(tecla, nullptr) << c;
        EXPECT_EQ(tecla->nombre, std::string("letra") + c);
    }
}

TEST(Teclado, BusquedaIgnoraMayusculasAscii)
{
    // Case is ignored across the whole name, but the length must match exactly: a trailing space
    // or a truncated prefix finds nothing. "letraÑ" fails because Ñ is not ASCII and the item is
    // named letraNN.
    const std::pair<std::string_view, const char*> casos[] = {
        {"letraa", "letraA"},   {"LETRAA", "letraA"}, {"letrabackspace", "letraBackSpace"},
        {"LetraNn", "letraNN"}, {"letraA ", nullptr}, {"letr", nullptr},
        {"", nullptr},          {"letraÑ", nullptr},
    };
    for (const auto& [nombre, esperado] : casos) {
        const Tecla* tecla = BuscarTecla(nombre);
        if (esperado) {
            ASSERT_NE(tecla, nullptr) << nombre;
            EXPECT_EQ(tecla->nombre, esperado);
        } else {
            EXPECT_EQ(tecla, nullptr) << nombre;
        }
    }
}

// ---------------------------------------------------------------- the flash

TEST(Resaltado, LaTeclaAnteriorVuelveAlColorDeTextoAntesDeLaNueva)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    Configurar(motor, "W", 16);
    motor.SeleccionarPalabras();

    struct Paso {
        char32_t tecla;
        bool fallo;
        std::vector<std::string> colores; // the calls after MostrarMarcado
    };
    // Each flash first returns the previously lit key to "texto", then paints the new key green on
    // a hit or red on a miss, then starts the timer. é and E both reach letraE, so that key is
    // restored and repainted. A character with no key only redraws the marking and leaves B lit.
    const Paso pasos[] = {
        {U'a', false, {"ColorearTecla letraA 0,255,0", "ActivarTemporizador"}},
        {U'b',
         true,
         {"ColorearTecla letraA texto", "ColorearTecla letraB 255,0,0", "ActivarTemporizador"}},
        // no key for these: the flash on B stays and the timer is left alone
        {U' ', true, {}},
        {U'ç', false, {}},
        {0x1F600, true, {}},
        {27, true, {}},
        {U'é',
         false,
         {"ColorearTecla letraB texto", "ColorearTecla letraE 0,255,0", "ActivarTemporizador"}},
        {U'E',
         true,
         {"ColorearTecla letraE texto", "ColorearTecla letraE 255,0,0", "ActivarTemporizador"}},
        {8,
         true,
         {"ColorearTecla letraE texto", "ColorearTecla letraBackSpace 255,0,0",
          "ActivarTemporizador"}},
        {U'ñ',
         false,
         {"ColorearTecla letraBackSpace texto", "ColorearTecla letraNN 0,255,0",
          "ActivarTemporizador"}},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE("U+" + std::to_string(static_cast<std::uint32_t>(paso.tecla)));
        vista.registro.clear();
        motor.ResaltarTecla(paso.tecla, paso.fallo);
        // ResaltarTecla always begins with MostrarMarcado, even for a character with no key.
        std::vector<std::string> esperado = {"MostrarMarcado " +
                                             motor.FormatearPalabra(paso.fallo)};
        esperado.insert(esperado.end(), paso.colores.begin(), paso.colores.end());
        EXPECT_EQ(vista.registro, esperado);
    }
    // The last key flashed is the one remembered.
    EXPECT_EQ(motor.teclaResaltada(), std::optional<std::string>("letraNN"));

    // The tick ends the flash; the name is kept, so a later tick repeats the same call.
    for (int tic = 0; tic < 2; ++tic) {
        vista.registro.clear();
        motor.FinResaltado();
        EXPECT_EQ(vista.registro, std::vector<std::string>{"ColorearTecla letraNN texto"});
        EXPECT_EQ(motor.teclaResaltada(), std::optional<std::string>("letraNN"));
    }
}

// With no key ever flashed, FinResaltado makes no view calls at all.
TEST(Resaltado, FinResaltadoSinTeclaPreviaNoHaceNada)
{
    VistaGrabadora vista;
    MotorPractica motor(vista, FuenteFija(1));
    motor.FinResaltado();
    EXPECT_TRUE(vista.registro.empty());

    // A character that finds no key does not set one either.
    motor.ResaltarTecla(U'\U0001F600', true);
    vista.registro.clear();
    motor.FinResaltado();
    EXPECT_TRUE(vista.registro.empty());
}

} // namespace
