// The main window driven as a child would: key presses and input-method commits on the
// focused keyboard, checked on the widgets the window shows.
#include "tests/ui/Ayudas.h"
#include "ui/controles/BarraProgreso.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/ventanas/untPrincipal.h"

#include <QInputMethodEvent>
#include <QPaintEvent>
#include <QTest>

namespace {

// Colours the checks expect: green for the part typed right, red for a missed character, navy for
// what is still to type, and lime for a key flashed after a right press.
const QColor kVerde(0x00, 0x80, 0x00);
const QColor kRojo(0xFF, 0x00, 0x00);
const QColor kAzulMarino(0x00, 0x00, 0x80);
const QColor kLima(0, 255, 0);

// The engine holds the word as UTF-32 code points, so it is turned into a QString before being
// compared with the label's text.
QString Palabra(TfrmPrincipal& ventana)
{
    const auto& palabra = ventana.motor().palabraActual();
    return QString::fromUcs4(palabra.data(), qsizetype(palabra.size()));
}

// Collects the children that Numerados finds for the pattern "panel%1" from 1 on and counts the
// visible ones. A finished word hides one tile, so the count goes 24 at the start, then 23 after
// one word.
int PanelesVisibles(const TfrmPrincipal& ventana)
{
    const QList<PanelDegradado*> paneles = Numerados<PanelDegradado>(ventana, "panel%1", 1);
    return int(std::count_if(paneles.begin(), paneles.end(),
                             [](const PanelDegradado* p) { return p->isVisible(); }));
}

// Types one character as the platform delivers it: a key press, or for letters that a
// Spanish keyboard composes from a dead key, an input-method commit.
void Teclear(TfrmPrincipal& ventana, QChar c)
{
    // ASCII characters go through toLatin1 as plain key clicks. Anything else, such as 'á', goes
    // as a commit string, as an input method would deliver it. Both go to the on-screen keyboard,
    // which holds focus.
    if (c.unicode() < 0x80) {
        QTest::keyClick(Hijo<TecladoPantalla>(ventana, "pnlBotones"), c.toLatin1());
    } else {
        QInputMethodEvent entrada;
        entrada.setCommitString(QString(c));
        QCoreApplication::sendEvent(Hijo<TecladoPantalla>(ventana, "pnlBotones"), &entrada);
    }
}

} // namespace

class PruebaPrincipal : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmPrincipal> ventana;

private slots:
    // Each slot gets a freshly shown window, and a null one fails the slot at once. cleanup
    // destroys it, so a flash or timer started in one slot cannot carry into the next.
    void init()
    {
        ventana = VentanaMostrada();
        QVERIFY(ventana);
    }
    void cleanup() { ventana.reset(); }

    void theWindowIsFixedWithItsCaption()
    {
        QCOMPARE(ventana->size(), QSize(880, 656));
        // Equal minimum and maximum sizes leave the user no way to resize the window.
        QCOMPARE(ventana->minimumSize(), ventana->maximumSize());
        QCOMPARE(
            ventana->windowTitle(),
            QString::fromUtf8("Teclarina con \"Zumbalina\" (Colegio Brisalta Mayo 2016) v1.0"));
        QVERIFY(!(ventana->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(ventana->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // At the start the whole word is one navy span, centred, with all 24 tiles shown and the bar
    // at 0.
    void atStartAWordIsShownInNavyWithAllTilesAndAnEmptyBar()
    {
        const ParrafoMarcado& parrafo = Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->parrafo();
        QCOMPARE(parrafo.alineacion, Qt::AlignHCenter);
        QVERIFY(!Palabra(*ventana).isEmpty());
        QCOMPARE(parrafo.TextoPlano(), Palabra(*ventana));
        QCOMPARE(parrafo.tramos.size(), 1);
        QCOMPARE(parrafo.tramos[0].color, kAzulMarino);
        QCOMPARE(PanelesVisibles(*ventana), 24);
        QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 0);
        QVERIFY(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->hasFocus());
    }

    // After the first right letter, span 0 holds the typed prefix in green and span 1, when the
    // word has more letters, holds the rest in navy. NombreTecla maps the code point to a key
    // name, and BuscarTecla finds the key whose caption must flash lime.
    void aRightKeyTurnsGreenAndFlashesItsKeyLime()
    {
        const QString palabra = Palabra(*ventana);
        Teclear(*ventana, palabra[0]);
        const ParrafoMarcado& parrafo = Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->parrafo();
        QCOMPARE(parrafo.tramos[0].texto, palabra.left(1));
        QCOMPARE(parrafo.tramos[0].color, kVerde);
        if (palabra.size() > 1)
            QCOMPARE(parrafo.tramos[1].color, kAzulMarino);
        const std::string tecla = motor::NombreTecla(palabra[0].unicode());
        const motor::Tecla* item = motor::BuscarTecla(tecla);
        QVERIFY(item);
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda(item->nombre), kLima);
    }

    // Backspace is not in any word, so it counts as a miss. The character expected at that point
    // turns red, the position stays at 1 instead of advancing, and the Backspace key itself
    // flashes red, driven by Timer1.
    void aWrongKeyShowsTheExpectedCharacterInRedAndFlashesRed()
    {
        const QString palabra = Palabra(*ventana);
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_Backspace);
        const ParrafoMarcado& parrafo = Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->parrafo();
        QCOMPARE(parrafo.tramos[0].texto, palabra.left(1));
        QCOMPARE(parrafo.tramos[0].color, kRojo);
        QCOMPARE(ventana->motor().posicion(), 1);
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda("letraBackSpace"),
                 kRojo);
        QVERIFY(Hijo<QTimer>(*ventana, "Timer1")->isActive());
    }

    // Return is a miss as well. The 2000 ms timeout leaves room for one Timer1 period, after which
    // the caption goes back to the palette's WindowText colour and the timer is stopped rather
    // than left repeating.
    void theFlashEndsAtTheTimerTick()
    {
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_Return);
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda("letraIntro"), kRojo);
        const QColor textoVentana =
            Hijo<TecladoPantalla>(*ventana, "pnlBotones")->palette().color(QPalette::WindowText);
        QTRY_COMPARE_WITH_TIMEOUT(
            Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda("letraIntro"), textoVentana,
            2000);
        QVERIFY(!Hijo<QTimer>(*ventana, "Timer1")->isActive());
    }

    void aSecondFlashKeepsTheRunningPeriod()
    {
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), '1');
        QTest::qWait(200);
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), '2');
        // Restarted, the period would have about 500 ms left; kept, at most 300 ms.
        QVERIFY2(Hijo<QTimer>(*ventana, "Timer1")->remainingTime() < 450,
                 qPrintable(QString::number(Hijo<QTimer>(*ventana, "Timer1")->remainingTime())));
        // The second press takes the flash over, so key "1" is already back to its normal caption
        // colour: one key flashes at a time.
        QCOMPARE(
            Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda("letra1"),
            Hijo<TecladoPantalla>(*ventana, "pnlBotones")->palette().color(QPalette::WindowText));
    }

    // Tab and Shift+Tab are focus keys. Neither changes the markup nor highlights a key, so they
    // count as neither a hit nor a miss.
    void tabNeverReachesTheGame()
    {
        const QString marcado = Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado();
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_Tab);
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_Backtab,
                        Qt::ShiftModifier);
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado(), marcado);
        QCOMPARE(ventana->motor().teclaResaltada(), std::nullopt);
    }

    void aFinishedWordHidesOneTileAndMovesTheBar()
    {
        for (QChar c : Palabra(*ventana))
            Teclear(*ventana, c);
        QCOMPARE(PanelesVisibles(*ventana), 23);
        QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 2);
        // The bar's fill length drops the fraction: 70.32 becomes 70 pixels.
        QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->LargoRelleno(),
                 70); // 879 × 2 / 25 = 70.32
    }

    void aCommittedAccentedLetterCountsAsOneCharacter()
    {
        // "M" with at most 3 letters gives "mal", "mar", "más" or "muy": draw until "más"
        // comes (each draw restarts the generator from the clock).
        ventana->motor().ajustes() = motor::AjustesPractica{std::string(1, 'M'), 3, false};
        const QString mas = QString::fromUtf8("más");
        // 1000 draws bound the loop so that a run which never draws "más" fails on the compare
        // instead of hanging.
        for (int intento = 0; intento < 1000 && Palabra(*ventana) != mas; ++intento)
            ventana->motor().SeleccionarPalabras();
        QCOMPARE(Palabra(*ventana), mas);

        Teclear(*ventana, u'm');
        Teclear(*ventana, u'á');
        // Positions start at 1 for a fresh word, so reaching 3 after 'm' and the committed 'á'
        // shows that the accented letter advanced by exactly one.
        QCOMPARE(ventana->motor().posicion(), 3);
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->parrafo().tramos[0].texto,
                 QString::fromUtf8("má"));
        // The accent key's vowel flashes.
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda("letraA"), kLima);
    }

    // A pre-edit string with no commit is what a dead key alone produces: nothing is typed, and no
    // key is highlighted.
    void aLoneDeadKeyCommitsNothingAndDoesNothing()
    {
        const QString marcado = Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado();
        QInputMethodEvent preedicion(QString::fromUtf8("´"), {});
        QCoreApplication::sendEvent(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), &preedicion);
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado(), marcado);
        QCOMPARE(ventana->motor().teclaResaltada(), std::nullopt);
    }

    void aKeyPressRepaintsOnlyTheKeysWhoseColourChanged()
    {
        // Pressing 'q' first leaves a flash to be undone. The following processEvents flushes its
        // repaint before the recorder is installed, so that repaint is not counted.
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'q');
        QCoreApplication::processEvents();
        RegistroPintado registro;
        Hijo<TecladoPantalla>(*ventana, "pnlBotones")->installEventFilter(&registro);
        // Pressing 'z' ends the flash on Q and starts one on Z, so only those two key rects should
        // change.
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'z');
        QCoreApplication::processEvents();
        const QRegion esperado =
            QRegion(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ZonaTecla("letraQ")) +
            Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ZonaTecla("letraZ");
        QVERIFY(!registro.pintado.isEmpty());
        // RegistroPintado gathers the regions painted through its event filter. Whatever is left
        // after taking away the two key zones was repainted needlessly.
        QVERIFY2((registro.pintado - esperado).isEmpty(),
                 "the whole keyboard was repainted for one key");
    }
};

QTEST_MAIN(PruebaPrincipal)
#include "test_principal.moc"
