// The coach: the hint after a pause, the Caps Lock notice, the progress line, the summary
// of a finished game and the choice of keyboard.
#include "Ayudas.h"
#include "BarraEstado.h"
#include "BotonBrillante.h"
#include "DistribucionTeclado.h"
#include "Pista.h"
#include "PistaTeclado.h"
#include "TeclasRepaso.h"
#include "untMensaje.h"
#include "untPrincipal.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString Texto(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

} // namespace

Q_DECLARE_METATYPE(std::optional<motor::Distribucion>)
Q_DECLARE_METATYPE(motor::Distribucion)

class PruebaCoach : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmPrincipal> ventana;

    // The hinted key at every frame, from the first until the hint has held still for a
    // while.
    static QStringList TeclaDeCadaCuadro(PistaTeclado& pista, const TecladoPantalla& teclado)
    {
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
        ventana = VentanaMostrada();
        QVERIFY(ventana);
    }
    void cleanup() { ventana.reset(); }

    void theHintWaitsThreeSecondsAfterEachKey()
    {
        PistaTeclado& pista = *ventana->pista;
        QCOMPARE(pista.espera().interval(), 3000);
        QTest::keyClick(ventana->pnlBotones, '1');
        QVERIFY(pista.espera().isActive());
        QVERIFY(!pista.visible());
        QVERIFY(!pista.animacion().isActive()); // nothing wakes the program before it shows
        QCOMPARE(ventana->pnlBotones->teclaPista(), std::string_view());

        pista.EsperaCumplida();
        const auto esperado =
            motor::TeclasPista(*ventana->motor().CaracterEsperado(), motor::Distribucion::Espana);
        QVERIFY(!esperado.empty());
        QCOMPARE(ventana->pnlBotones->teclaPista(), esperado.front());
        QVERIFY(pista.animacion().isActive());
        QCOMPARE(pista.animacion().interval(), 100); // at most ten frames a second

        // Any key, even Shift alone, takes it away and starts the wait again.
        QTest::keyClick(ventana->pnlBotones, Qt::Key_Shift);
        QVERIFY(!pista.visible());
        QCOMPARE(ventana->pnlBotones->teclaPista(), std::string_view());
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
        PistaTeclado pista(*ventana->pnlBotones, [&] {
            return motor::TeclasPista(caracter.toUcs4().front(), motor::Distribucion::Espana);
        });
        pista.EsperaCumplida();
        const QStringList cuadros = TeclaDeCadaCuadro(pista, *ventana->pnlBotones);
        QStringList esperados;
        for (qsizetype i = 0; i + 1 < teclas.size(); ++i) {
            for (int cuadro = 0; cuadro < PistaTeclado::kCuadrosPorTecla; ++cuadro)
                esperados << teclas[i];
        }
        while (esperados.size() < cuadros.size())
            esperados << teclas.back();
        QCOMPARE(cuadros, esperados);
        // Held still: no more wake-ups.
        QVERIFY(!pista.animacion().isActive());
        QCOMPARE(Texto(ventana->pnlBotones->teclaPista()), teclas.back());
    }

    void capsLockIsInferredFromTheCaseOfLetters()
    {
        const auto bloq = [&] {
            return std::pair(ventana->pnlBotones->encendida("letraBloqMayusculas"),
                             ventana->barraEstado->TextoAviso());
        };
        const QString aviso = "Bloq Mayús está activado: pulsa Bloq. para quitarlo";
        QTest::keyClick(ventana->pnlBotones, 'a');
        QCOMPARE(bloq(), std::pair(false, QString()));
        QTest::keyClick(ventana->pnlBotones, 'A'); // upper case without Shift
        QCOMPARE(bloq(), std::pair(true, aviso));
        QTest::keyClick(ventana->pnlBotones, '5'); // no case: no news
        QCOMPARE(bloq(), std::pair(true, aviso));
        QTest::keyClick(ventana->pnlBotones, 'B', Qt::ShiftModifier); // as Shift asks
        QCOMPARE(bloq(), std::pair(false, QString()));
        QTest::keyClick(ventana->pnlBotones, 'b', Qt::ShiftModifier); // lower case with Shift
        QCOMPARE(bloq(), std::pair(true, aviso));
        QTest::keyClick(ventana->pnlBotones, 'c');
        QCOMPARE(bloq(), std::pair(false, QString()));
    }

    void theStatusBarFollowsWordAndAccuracy()
    {
        BarraEstado& barra = *ventana->barraEstado;
        QCOMPARE(barra.TextoProgreso(), QStringLiteral("Palabra 1 de 24"));
        QTest::keyClick(ventana->pnlBotones, '1'); // always wrong: words hold letters only
        QCOMPARE(barra.TextoProgreso(), QStringLiteral("Palabra 1 de 24 · 0 % de aciertos"));
        const std::u32string palabra = ventana->motor().palabraActual();
        for (char32_t c : palabra)
            ventana->FormKeyPress(c);
        const int aciertos = int(palabra.size()) * 100 / int(palabra.size() + 1);
        QCOMPARE(barra.TextoProgreso(),
                 QStringLiteral("Palabra 2 de 24 · %1 % de aciertos").arg(aciertos));
    }

    void theFinalDialogSumsUpTheGame()
    {
        ventana->motor().ajustes().letraFiltro.assign(1, 'W');
        ventana->motor().SeleccionarPalabras();
        QString linea;
        QList<TeclaRepaso> teclas;
        AlAbrirse<TfrmMensaje>([&](TfrmMensaje& dialogo) {
            linea = dialogo.lblResumen->text();
            teclas = dialogo.teclasRepaso->teclas();
            QTest::mouseClick(dialogo.AdvGlowButton1, Qt::LeftButton);
        });
        // Two wrong keys where "w" is expected, one where "k" is.
        QTest::keyClicks(ventana->pnlBotones, "qqwhisyky");
        for (int palabra = 1; palabra < 24; ++palabra)
            QTest::keyClicks(ventana->pnlBotones, "whisky");
        QVERIFY2(linea.startsWith("24 palabras en "), qPrintable(linea));
        QVERIFY2(linea.endsWith(" palabras por minuto · 97 % de aciertos"), qPrintable(linea));
        const QList<TeclaRepaso> esperadas{{"W", QColor(124, 176, 220)},
                                           {"K", QColor(255, 255, 0)}};
        QCOMPARE(teclas, esperadas);
        // A new game starts new counts.
        QCOMPARE(ventana->barraEstado->TextoProgreso(), QStringLiteral("Palabra 1 de 24"));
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
        QTest::newRow("Argentina keyboard on an English system") << std::optional<D>() << "es_AR"
                                                                 << "en_US" << D::Latinoamerica;
        QTest::newRow("Spain") << std::optional<D>() << "es_ES"
                               << "es_MX" << D::Espana;
        QTest::newRow("no input method language: the system's") << std::optional<D>() << "C"
                                                                << "es_CO" << D::Latinoamerica;
        QTest::newRow("English") << std::optional<D>() << "en_GB"
                                 << "en_GB" << D::Espana;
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
        ventana->FijarDistribucion(motor::Distribucion::Latinoamerica);
        QTest::keyClick(ventana->pnlBotones, '+');
        // "+" is right of the accent key, where Spain's keyboard has "]".
        QCOMPARE(ventana->motor().teclaResaltada().value_or(""), "letraCorcheteCerrar");
    }
};

QTEST_MAIN(PruebaCoach)
#include "test_coach.moc"
