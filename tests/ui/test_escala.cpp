// The game on a netbook screen (1024 × 600) that cannot hold the window at its design size:
// everything shrinks by one factor, and full screen, F2 and F11 work from the keyboard.
#include "tests/ui/Ayudas.h"
#include "ui/Escala.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untJugador.h"
#include "ui/ventanas/untPrincipal.h"
#include "ui/ventanas/untProgreso.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Returns the control's rectangle in its top-level window's coordinates, mapping the origin
// through every parent, so it can be compared with design rectangles scaled by escala::Mapear
// however deeply the control is nested.
QRect ZonaEnVentana(const QWidget* control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

} // namespace

// init builds a fresh shown main window for each test and cleanup destroys it, so moves and
// full-screen toggles never carry over to the next test.
class PruebaEscala : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmPrincipal> ventana;

private slots:
    void init()
    {
        ventana = VentanaMostrada();
        // If the window could not be created, QVERIFY in init fails the current test before it
        // runs.
        QVERIFY(ventana);
    }
    void cleanup() { ventana.reset(); }

    void theWindowShrinksToFitWithItsFrame()
    {
        const QRect area = ventana->screen()->availableGeometry();
        // A factor below 1 means the window was shrunk for this screen. Its size is the design
        // size times the factor: a factor of 0.8 gives 704 × 524.8, rounded by toSize to 704 ×
        // 525.
        QVERIFY(ventana->factorEscala() < 1);
        QVERIFY(area.contains(ventana->frameGeometry()));
        QCOMPARE(ventana->size(), (QSizeF(880, 656) * ventana->factorEscala()).toSize());
        // The minimum and maximum sizes are equal, so the shrunk window keeps a fixed size.
        QCOMPARE(ventana->minimumSize(), ventana->maximumSize());
    }

    void oneFactorScalesGeometryAndFonts_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("diseno");
        // Each row gives a control's rectangle at factor 1; the test compares its window position
        // and size with that rectangle mapped by the current factor.
        QTest::newRow("lblTexto") << "lblTexto" << QRect(0, 0, 880, 87);
        QTest::newRow("pnlBotones") << "pnlBotones" << QRect(101, 88, 706, 182);
        QTest::newRow("Image4") << "Image4" << QRect(824, 3, 51, 51);
        QTest::newRow("pbBar") << "pbBar" << QRect(1, 317, 879, 7);
        QTest::newRow("Image1") << "Image1" << QRect(0, 323, 880, 314);
        QTest::newRow("panel24") << "panel24" << QRect(770, 534, 110, 105);
        QTest::newRow("status bar") << "AdvOfficeStatusBar1" << QRect(0, 637, 880, 19);
    }
    void oneFactorScalesGeometryAndFonts()
    {
        QFETCH(QString, nombre);
        QFETCH(QRect, diseno);
        const auto* control = ventana->findChild<QWidget*>(nombre);
        QVERIFY(control);
        QCOMPARE(ZonaEnVentana(control), escala::Mapear(diseno, ventana->factorEscala()));
    }

    void tilesStillTouchAndTheWordFontShrinks()
    {
        // Compares each tile with the next of panel1..panel24, skipping i = 7 and 15, so the pairs
        // panel8/panel9 and panel16/panel17 are not checked.
        for (int i = 0; i + 1 < 24; ++i) {
            if ((i + 1) % 8 == 0)
                continue;
            // right() + 1 must equal the next tile's left edge, so rounding after scaling leaves
            // neither a gap nor an overlap.
            QCOMPARE(Numerados<PanelDegradado>(*ventana, "panel%1", 1)[std::size_t(i)]
                             ->geometry()
                             .right() +
                         1,
                     Numerados<PanelDegradado>(*ventana, "panel%1", 1)[std::size_t(i + 1)]
                         ->geometry()
                         .left());
        }
        // The word's design font size of 57 px is scaled by the same factor and rounded.
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->font().pixelSize(),
                 qRound(57 * ventana->factorEscala()));
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ZonaTecla("letraA"),
                 escala::Mapear(QRect(87, 92, 40, 40), ventana->factorEscala()));
    }

    void aKeyPressStillRepaintsOnlyTheChangedKeys()
    {
        // Pressing q first and processing events means the repaint for q has already happened
        // before the recording starts.
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'q');
        QCoreApplication::processEvents();
        RegistroPintado registro;
        // The filter is installed only after the flush, so it records only the paints caused by
        // pressing z.
        Hijo<TecladoPantalla>(*ventana, "pnlBotones")->installEventFilter(&registro);
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'z');
        QCoreApplication::processEvents();
        const QRegion esperado =
            QRegion(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ZonaTecla("letraQ")) +
            Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ZonaTecla("letraZ");
        QVERIFY(!registro.pintado.isEmpty());
        // Some painting must have happened, and everything painted must lie within the Q and Z key
        // zones.
        QVERIFY((registro.pintado - esperado).isEmpty());
    }

    void f11TogglesFullScreenWithTheDesignCentredThenGivesTheWindowBack()
    {
        const qreal enVentana = ventana->factorEscala();
        // Where the child left it, not where it would be fitted.
        ventana->move(ventana->pos() - QPoint(40, 0));
        // Expects the window to start centred on the 1024-wide screen; after the move, its left
        // edge is the centred left edge minus 40.
        QTRY_COMPARE(ventana->geometry().left(), (1024 - ventana->width()) / 2 - 40);
        const QRect antes = ventana->geometry();
        const QRect palabraAntes = ZonaEnVentana(Hijo<EtiquetaMarcado>(*ventana, "lblTexto"));
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_F11);
        QTRY_VERIFY(ventana->isFullScreen());
        QTRY_COMPARE(ventana->size(), ventana->screen()->geometry().size());
        // In full screen the factor becomes 600 / 656, which fits the design's height to the
        // screen.
        QCOMPARE(ventana->factorEscala(), 600.0 / 656);
        // The design is centred: the word spans its middle, the background fills it all.
        QCOMPARE(ZonaEnVentana(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")).center().x(),
                 1024 / 2 - 1);
        QCOMPARE(ventana->findChild<QWidget*>("AdvSmoothPanel1")->size(), QSize(1024, 600));

        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_F11);
        QTRY_VERIFY(!ventana->isFullScreen());
        // Leaving full screen restores the exact earlier geometry, including the 40-pixel move.
        QTRY_COMPARE(ventana->geometry(), antes);
        QCOMPARE(ventana->factorEscala(), enVentana);
        QCOMPARE(ZonaEnVentana(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")), palabraAntes);
        QCOMPARE(ventana->minimumSize(), ventana->maximumSize());
    }

    void f2OpensTheSettingsAtTheSameFactorOnScreen()
    {
        QRect zonaDialogo;
        qreal factorDialogo = 0;
        // The callback runs when the settings dialog opens: it records the dialog's frame and
        // factor, then accepts it, so the dialog closes before the checks below run.
        AlAbrirse<TfrmConfiguracion>([&](TfrmConfiguracion& dialogo) {
            zonaDialogo = dialogo.frameGeometry();
            factorDialogo = escala::Factor(&dialogo);
            dialogo.accept();
        });
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_F2);
        QCOMPARE(factorDialogo, ventana->factorEscala());
        QVERIFY(ventana->screen()->availableGeometry().contains(zonaDialogo));
        QCOMPARE(zonaDialogo.center(), ventana->screen()->availableGeometry().center());
        QCOMPARE(Hijo<ImagenSvg>(*ventana, "Image4")->toolTip(),
                 QStringLiteral("Configuración (F2)"));
    }

    // The player windows are taller than the other dialogs: on this screen they shrink
    // below the game's own factor to fit the work area.
    void thePlayerWindowsFitTheScreen_data()
    {
        QTest::addColumn<QString>("cual");
        QTest::newRow("¿Quién juega?") << "jugador";
        QTest::newRow("Mi progreso") << "progreso";
    }
    void thePlayerWindowsFitTheScreen()
    {
        QFETCH(QString, cual);
        std::unique_ptr<QDialog> dialogo;
        if (cual == "jugador")
            dialogo = std::make_unique<TfrmJugador>(ventana.get(), QList<Jugador>{{"Ana", "gato"}});
        else
            dialogo = std::make_unique<TfrmProgreso>(ventana.get(), DatosProgreso{});
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
        const QRect area = ventana->screen()->availableGeometry();
        // The dialog's factor may be lower than the game's factor so that its frame fits the work
        // area.
        QVERIFY(escala::Factor(dialogo.get()) <= ventana->factorEscala());
        QVERIFY(area.contains(dialogo->frameGeometry()));
        QCOMPARE(dialogo->frameGeometry().center(), area.center());
    }

    void functionKeysNeverReachTheGame()
    {
        const QString antes = Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado();
        // F1, F5 and F12 must change neither the word's markup nor the engine's highlighted key.
        for (const Qt::Key tecla : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F12})
            QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), tecla);
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado(), antes);
        QVERIFY(!ventana->motor().teclaResaltada());
    }
};

QTEST_MAIN(PruebaEscala)
#include "test_escala.moc"
