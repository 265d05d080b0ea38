// The coach: the hint after a pause, the Caps Lock notice, the progress line, the summary
// of a finished game and the choice of keyboard.
#include "engine/Pista.h"
#include "engine/Teclado.h"
#include "tests/ui/Ayudas.h"
#include "ui/DistribucionTeclado.h"
#include "ui/Estilo.h"
#include "ui/PistaTeclado.h"
#include "ui/controles/BarraEstado.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/TecladoPantalla.h"
#include "ui/controles/TeclasRepaso.h"
#include "ui/ventanas/untMensaje.h"
#include "ui/ventanas/untPrincipal.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Passes the length explicitly, because a string_view need not end in a null; the bytes are read
// as UTF-8.
QString Texto(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two colours.
double Luminancia(QRgb c)
{
    // Converts an sRGB channel to linear light: small values scale straight and the rest follow
    // the 2.4 power curve, so 0 maps to 0 and 255 to 1.
    const auto lineal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * lineal(qRed(c)) + 0.7152 * lineal(qGreen(c)) + 0.0722 * lineal(qBlue(c));
}

double Contraste(QRgb a, QRgb b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    // The lighter colour always goes on top, so the ratio is at least 1 whatever the order; white
    // on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Rgb(motor::ColorRGB c)
{
    // Gives a QRgb so motor colours compare directly with pixels read from grabbed images.
    return estilo::Qt(c).rgb();
}

} // namespace

// Registers both types so the keyboard-choice rows can use them as QTest columns.
Q_DECLARE_METATYPE(std::optional<motor::Distribucion>)
Q_DECLARE_METATYPE(motor::Distribucion)

class PruebaCoach : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmPrincipal> ventana;

    // The hinted key at every frame, from the first until the hint has held still for a
    // while.
    static QStringList TeclaDeCadaCuadro(PistaTeclado& pista, const TecladoPantalla& teclado)
    {
        // Each frame's key is read before the frame advances, so the first entry is the hint just
        // after the wait ends. Twice kCuadrosAnimados frames reach past the pulse, into the frames
        // where the hint should hold still.
        QStringList cuadros;
        for (int cuadro = 0; cuadro < 2 * PistaTeclado::kCuadrosAnimados; ++cuadro) {
            cuadros << Texto(teclado.teclaPista());
            pista.Cuadro();
        }
        return cuadros;
    }

private slots:
    void init()
    {
        // init and cleanup run around every test function, so each one starts with a freshly shown
        // main window.
        ventana = VentanaMostrada();
        QVERIFY(ventana);
    }
    void cleanup() { ventana.reset(); }

    void theHintWaitsThreeSecondsAfterEachKey()
    {
        PistaTeclado& pista = *Hijo<PistaTeclado>(*ventana, "pista");
        QCOMPARE(pista.espera().interval(), 3000);
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), '1');
        QVERIFY(pista.espera().isActive());
        QVERIFY(!pista.visible());
        QVERIFY(!pista.animacion().isActive()); // nothing wakes the program before it shows
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->teclaPista(), std::string_view());

        // Called directly, so the hint shows at once instead of after a real three-second wait.
        pista.EsperaCumplida();
        // The hint must start on the first key of the expected character on the Spanish layout.
        const auto esperado =
            motor::TeclasPista(*ventana->motor().CaracterEsperado(), motor::Distribucion::Espana);
        QVERIFY(!esperado.empty());
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->teclaPista(), esperado.front());
        QVERIFY(pista.animacion().isActive());
        QCOMPARE(pista.animacion().interval(), 100); // at most ten frames a second

        // Any key, even Shift alone, takes it away and starts the wait again.
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_Shift);
        // Shift types no character, yet still hides the hint and clears the on-screen key.
        QVERIFY(!pista.visible());
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->teclaPista(), std::string_view());
        QVERIFY(!pista.animacion().isActive());
        QVERIFY(pista.espera().isActive());
    }

    void theHintWalksThroughTheKeysOfACharacterOnceAndStaysOnTheLast_data()
    {
        QTest::addColumn<QString>("caracter");
        QTest::addColumn<QStringList>("teclas");
        QTest::newRow("á: accent, then a") << "á" << QStringList{"letraTilde", "letraA"};
        QTest::newRow("ó: accent, then o") << "ó" << QStringList{"letraTilde", "letraO"};
        QTest::newRow("Ñ: left Mayús, then Ñ") << "Ñ" << QStringList{"letraShift1", "letraNN"};
        QTest::newRow("J: left Mayús, then J") << "J" << QStringList{"letraShift1", "letraJ"};
        QTest::newRow("Q: right Mayús, then Q") << "Q" << QStringList{"letraShift2", "letraQ"};
        QTest::newRow("ñ: just Ñ") << "ñ" << QStringList{"letraNN"};
    }
    // The window never sees the dead key ´, so a hint that went back to it would ask for a
    // second one: each key but the last gets one pulse, then the last key keeps the hint,
    // pulsing and then held still, and no earlier key ever shows again.
    void theHintWalksThroughTheKeysOfACharacterOnceAndStaysOnTheLast()
    {
        QFETCH(QString, caracter);
        QFETCH(QStringList, teclas);
        // A separate hint on the window's keyboard, fed the row's character instead of the game's,
        // so any character can be tried.
        PistaTeclado pista(*Hijo<TecladoPantalla>(*ventana, "pnlBotones"), [&] {
            return motor::TeclasPista(caracter.toUcs4().front(), motor::Distribucion::Espana);
        });
        pista.EsperaCumplida();
        const QStringList cuadros =
            TeclaDeCadaCuadro(pista, *Hijo<TecladoPantalla>(*ventana, "pnlBotones"));
        QStringList esperados;
        // Each key but the last holds kCuadrosPorTecla frames. For "á" that is letraTilde for
        // those frames, then letraA for the rest; for "ñ" the loop is skipped and every frame is
        // letraNN.
        for (qsizetype i = 0; i + 1 < teclas.size(); ++i) {
            for (int cuadro = 0; cuadro < PistaTeclado::kCuadrosPorTecla; ++cuadro)
                esperados << teclas[i];
        }
        // The last key fills the list up to the recorded count, covering the pulse and the still
        // frames alike.
        while (esperados.size() < cuadros.size())
            esperados << teclas.back();
        QCOMPARE(cuadros, esperados);
        // Held still: no more wake-ups.
        QVERIFY(!pista.animacion().isActive());
        QCOMPARE(Texto(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->teclaPista()), teclas.back());
    }

    // The hint's dark ring stands out at least 3:1 from every face colour the keyboard has,
    // and from every face as the keyboard draws it, on both layouts.
    void theHintRingContrastsWithEveryKeyFace()
    {
        // 3:1 is the WCAG minimum contrast for non-text graphics such as this ring.
        const QRgb anillo = Rgb(TecladoPantalla::kColorAnilloPista);
        const std::pair<const char*, motor::ColorRGB> colores[] = {
            {"kColorTeclaDefecto", motor::kColorTeclaDefecto},
            {"colorAnular", motor::colorAnular},
            {"colorAnularBase", motor::colorAnularBase},
            {"colorCorazon", motor::colorCorazon},
            {"colorCorazonBase", motor::colorCorazonBase},
            {"colorIndiceIzq", motor::colorIndiceIzq},
            {"colorIndiceIzqBase", motor::colorIndiceIzqBase},
            {"colorIndiceDer", motor::colorIndiceDer},
            {"colorIndiceDerBase", motor::colorIndiceDerBase},
            {"colorMeniqueBase", motor::colorMeniqueBase},
        };
        for (const auto& [nombre, color] : colores) {
            const double contraste = Contraste(anillo, Rgb(color));
            QVERIFY2(contraste >= 3,
                     qPrintable(QStringLiteral("%1: %2:1").arg(nombre).arg(contraste)));
        }
        TecladoPantalla& teclado = *Hijo<TecladoPantalla>(*ventana, "pnlBotones");
        for (motor::Distribucion d :
             {motor::Distribucion::Espana, motor::Distribucion::Latinoamerica}) {
            teclado.FijarTabla(motor::TablaTeclado(d));
            const QImage imagen = teclado.grab().toImage();
            // EnVentana scales a 5-pixel square to the window, and its width tells how far in from
            // a key's corner the face starts, clear of the border.
            const int dentro = teclado.EnVentana(QRect(0, 0, 5, 5)).width(); // past the border
            for (const motor::Tecla& tecla : motor::TablaTeclado(d)) {
                const QRect zona = teclado.ZonaTecla(tecla.nombre);
                // A key with an empty zone has no face on this layout and is skipped.
                if (zona.isEmpty())
                    continue;
                // One sample per key, taken just inside the top-left corner as drawn, so this
                // checks what the keyboard paints and not only the named colours.
                const QRgb cara = imagen.pixel(zona.topLeft() + QPoint(dentro, dentro));
                const double contraste = Contraste(anillo, cara);
                QVERIFY2(contraste >= 3, qPrintable(QStringLiteral("%1: %2:1 on %3")
                                                        .arg(Texto(tecla.nombre))
                                                        .arg(contraste)
                                                        .arg(QColor(cara).name())));
            }
        }
    }

    void theHintRingIsDrawnOnPaleAndDarkKeys_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::newRow("´") << "letraTilde";
        QTest::newRow("Mayús") << "letraShift1";
        QTest::newRow("I") << "letraI";
        QTest::newRow("S") << "letraS"; // the darkest face
    }
    // The ring is drawn in the colour checked above, at the faintest and the fullest of the
    // pulse, and goes with the hint.
    void theHintRingIsDrawnOnPaleAndDarkKeys()
    {
        QFETCH(QString, tecla);
        const std::string nombre = tecla.toStdString();
        TecladoPantalla& teclado = *Hijo<TecladoPantalla>(*ventana, "pnlBotones");
        const QRect zona = teclado.ZonaTecla(nombre);
        QVERIFY(!zona.isEmpty());
        // Ring pixels down the key's middle, through its upper quarter (above the caption).
        const auto pixelesDelAnillo = [&] {
            const QImage imagen = teclado.grab().toImage();
            int n = 0;
            // Only the upper quarter is scanned, so the caption's pixels are never counted as
            // ring.
            for (int y = zona.top(); y < zona.top() + zona.height() / 4; ++y)
                n += imagen.pixel(zona.center().x(), y) == Rgb(TecladoPantalla::kColorAnilloPista);
            return n;
        };
        // Without a hint, no pixel in that strip has the ring colour.
        QCOMPARE(pixelesDelAnillo(), 0);
        for (qreal intensidad : {0.0, 1.0}) {
            teclado.FijarPista(nombre, intensidad);
            // At least two exact matches at both ends of the pulse: the intensity never changes
            // the ring's colour.
            QVERIFY2(pixelesDelAnillo() >= 2, qPrintable(QString::number(intensidad)));
        }
        // An empty name removes the hint, and with it the ring.
        teclado.FijarPista({}, 0);
        QCOMPARE(pixelesDelAnillo(), 0);
    }

    void capsLockIsInferredFromTheCaseOfLetters()
    {
        // Pairs the on-screen Bloq Mayús light with the status bar notice, so every step checks
        // both together.
        const auto bloq = [&] {
            return std::pair(
                Hijo<TecladoPantalla>(*ventana, "pnlBotones")->encendida("letraBloqMayusculas"),
                Hijo<BarraEstado>(*ventana, "AdvOfficeStatusBar1")->TextoAviso());
        };
        const QString aviso = "Bloq Mayús está activado: pulsa Bloq. para quitarlo";
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'a');
        // Lower case without Shift means no lock.
        QCOMPARE(bloq(), std::pair(false, QString()));
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"),
                        'A'); // upper case without Shift
        QCOMPARE(bloq(), std::pair(true, aviso));
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), '5'); // no case: no news
        QCOMPARE(bloq(), std::pair(true, aviso));
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'B',
                        Qt::ShiftModifier); // as Shift asks
        QCOMPARE(bloq(), std::pair(false, QString()));
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'b',
                        Qt::ShiftModifier); // lower case with Shift
        QCOMPARE(bloq(), std::pair(true, aviso));
        // Lower case without Shift turns the lock off again.
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'c');
        QCOMPARE(bloq(), std::pair(false, QString()));
    }

    void theStatusBarFollowsWordAndAccuracy()
    {
        BarraEstado& barra = *Hijo<BarraEstado>(*ventana, "AdvOfficeStatusBar1");
        // No key pressed yet, so no accuracy is shown.
        QCOMPARE(barra.TextoProgreso(), QStringLiteral("Palabra 1 de 24"));
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"),
                        '1'); // always wrong: words hold letters only
        // One wrong key out of one gives 0 %.
        QCOMPARE(barra.TextoProgreso(), QStringLiteral("Palabra 1 de 24 · 0 % de aciertos"));
        const std::u32string palabra = ventana->motor().palabraActual();
        for (char32_t c : palabra)
            ventana->FormKeyPress(c);
        // The word's letters are right out of that many keys plus the earlier wrong one,
        // truncated: a 6-letter word gives 600 / 7 = 85.
        const int aciertos = int(palabra.size()) * 100 / int(palabra.size() + 1);
        QCOMPARE(barra.TextoProgreso(),
                 QStringLiteral("Palabra 2 de 24 · %1 % de aciertos").arg(aciertos));
    }

    void theFinalDialogSumsUpTheGame()
    {
        // Limiting the letters to W makes the game pick new words; the rest of the test types
        // whisky for each of them.
        ventana->motor().ajustes().letraFiltro.assign(1, 'W');
        ventana->motor().SeleccionarPalabras();
        QString linea;
        QList<TeclaRepaso> teclas;
        // Runs when the summary dialog opens at the end of the game: it reads the summary line and
        // the keys listed, then clicks AdvGlowButton1.
        AlAbrirse<TfrmMensaje>([&](TfrmMensaje& dialogo) {
            linea = Hijo<QLabel>(dialogo, "lblResumen")->text();
            teclas = Hijo<TeclasRepaso>(dialogo, "teclasRepaso")->teclas();
            QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "AdvGlowButton1"), Qt::LeftButton);
        });
        // Two wrong keys where "w" is expected, one where "k" is.
        QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "qqwhisyky");
        // 24 words of 6 letters make 144 right keys among 147, and 14400 / 147 = 97.96, shown
        // truncated as 97 %.
        for (int palabra = 1; palabra < 24; ++palabra)
            QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "whisky");
        QVERIFY2(linea.startsWith("24 palabras en "), qPrintable(linea));
        QVERIFY2(linea.endsWith(" palabras por minuto · 97 % de aciertos"), qPrintable(linea));
        // W comes first, with two misses, then K, with one.
        const QList<TeclaRepaso> esperadas{{"W", QColor(124, 176, 220)},
                                           {"K", QColor(255, 255, 0)}};
        QCOMPARE(teclas, esperadas);
        // A new game starts new counts.
        QCOMPARE(Hijo<BarraEstado>(*ventana, "AdvOfficeStatusBar1")->TextoProgreso(),
                 QStringLiteral("Palabra 1 de 24"));
    }

    void theKeyboardIsChosenByOptionThenInputMethodThenSystem_data()
    {
        using D = motor::Distribucion;
        QTest::addColumn<std::optional<D>>("opcion");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<D>("distribucion");
        QTest::newRow("Mexico") << std::optional<D>() << "es_MX"
                                << "es_MX" << D::Latinoamerica;
        // The input method's country wins over the system's: es_AR on an en_US system still gives
        // Latinoamerica.
        QTest::newRow("Argentina keyboard on an English system") << std::optional<D>() << "es_AR"
                                                                 << "en_US" << D::Latinoamerica;
        QTest::newRow("Spain") << std::optional<D>() << "es_ES"
                               << "es_MX" << D::Espana;
        // C carries no language, so the system's es_CO decides.
        QTest::newRow("no input method language: the system's") << std::optional<D>() << "C"
                                                                << "es_CO" << D::Latinoamerica;
        // A locale that isn't Spanish gives Espana.
        QTest::newRow("English") << std::optional<D>() << "en_GB"
                                 << "en_GB" << D::Espana;
        // An explicit option overrides both locales.
        QTest::newRow("option espana wins") << std::optional<D>(D::Espana) << "es_MX"
                                            << "es_MX" << D::Espana;
        QTest::newRow("option latinoamerica wins") << std::optional<D>(D::Latinoamerica) << "es_ES"
                                                   << "es_ES" << D::Latinoamerica;
    }
    void theKeyboardIsChosenByOptionThenInputMethodThenSystem()
    {
        using D = motor::Distribucion;
        QFETCH(std::optional<D>, opcion);
        QFETCH(QString, metodo);
        QFETCH(QString, sistema);
        QFETCH(D, distribucion);
        QCOMPARE(ElegirDistribucion(opcion, QLocale(metodo), QLocale(sistema)), distribucion);
    }

    void theLatinAmericanKeyboardShowsItsOwnCaptionsAndFlashesThePhysicalKey()
    {
        // The layout changes the captions but not the name of the physical key that lights up.
        ventana->FijarDistribucion(motor::Distribucion::Latinoamerica);
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), '+');
        // "+" is right of the accent key, where Spain's keyboard has "]".
        QCOMPARE(ventana->motor().teclaResaltada().value_or(""), "letraCorcheteCerrar");
    }
};

// QTEST_MAIN supplies main() for this test class.
QTEST_MAIN(PruebaCoach)
#include "test_coach.moc"
