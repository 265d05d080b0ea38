// Whole sessions through the real dialogs: the settings from the gear, a game played to
// the congratulation, and each way of leaving it.
#include "tests/ui/Ayudas.h"
#include "ui/GuardaTeclas.h"
#include "ui/controles/BarraEstado.h"
#include "ui/controles/BarraProgreso.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/Deslizador.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/controles/ListaDesplegable.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untMensaje.h"
#include "ui/ventanas/untPrincipal.h"
#include "ui/ventanas/untTransparencia.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

#include <functional>
#include <optional>
#include <utility>

namespace {

int PanelesVisibles(const TfrmPrincipal& ventana)
{
    const QList<PanelDegradado*> paneles = Numerados<PanelDegradado>(ventana, "panel%1", 1);
    return int(std::count_if(paneles.begin(), paneles.end(),
                             [](const PanelDegradado* p) { return p->isVisible(); }));
}

using ListaPalabras = std::vector<std::u32string>;
// Turns a braced list into a ListaPalabras, so that data rows can stream it; an empty list gives
// an empty vector.
ListaPalabras Palabras(std::initializer_list<std::u32string> lista)
{
    return lista;
}

// Calls `accion` once, as soon as the dimming overlay is shown: a dialog is opening.
class AlAtenuar : public QObject {
public:
    explicit AlAtenuar(std::function<void()> accion) : accion_(std::move(accion))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // std::exchange clears the action before calling it, so it runs on the first show only and
        // later overlays are ignored.
        if (accion_ && evento->type() == QEvent::Show && qobject_cast<TfrmTransparencia*>(objeto))
            std::exchange(accion_, nullptr)();
        // Returning false lets the Show event go on to the overlay as usual.
        return false;
    }

private:
    std::function<void()> accion_;
};

} // namespace

// Registers the word list with the meta-type system so QTest can hold it as a data column.
Q_DECLARE_METATYPE(ListaPalabras)

class PruebaSesion : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmPrincipal> ventana;

    // Opens the settings from the gear, lets `elegir` work the dialog, then presses "Aceptar".
    void Configurar(std::function<void(TfrmConfiguracion&)> elegir)
    {
        // The handler is registered before the gear is clicked, because the click is what opens
        // the dialog. btnCerrar is the dialog's accept button.
        AlAbrirse<TfrmConfiguracion>([elegir](TfrmConfiguracion& dialogo) {
            elegir(dialogo);
            QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "btnCerrar"), Qt::LeftButton);
        });
        QTest::mouseClick(Hijo<ImagenSvg>(*ventana, "Image4"), Qt::LeftButton);
    }

    // Choosing W leaves "whisky" as the word, which the restarted game shows afterwards. Typing it
    // 24 times, once for each tile, finishes the game and brings up the final message.
    void JugarPartidaDeWhisky()
    {
        Configurar([](TfrmConfiguracion& d) {
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'w');
        });
        for (int palabra = 0; palabra < 24; ++palabra)
            QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "whisky");
    }

    // After any way of leaving a dialog, neither the overlay, the settings nor the message may
    // linger as a child, and no modal widget may be left active.
    void NadaQuedaAbierto()
    {
        QVERIFY(ventana->findChildren<TfrmTransparencia*>().isEmpty());
        QVERIFY(ventana->findChildren<TfrmConfiguracion*>().isEmpty());
        QVERIFY(ventana->findChildren<TfrmMensaje*>().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

private slots:
    void init()
    {
        ventana = VentanaMostrada();
        QVERIFY(ventana);
    }
    void cleanup() { ventana.reset(); }

    void letterWPlaysTwentyFourWhiskiesToTheMessageAndStartsAgain()
    {
        QString mensaje;
        AlAbrirse<TfrmMensaje>([&](TfrmMensaje& dialogo) {
            mensaje = Hijo<QLabel>(dialogo, "lblMensaje")->text();
            // While the message is up, exactly one dimming overlay covers the window, all tiles
            // are hidden and the bar is at 25.
            QVERIFY(ventana->findChildren<TfrmTransparencia*>().size() == 1);
            QCOMPARE(PanelesVisibles(*ventana), 0);
            QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 25);
            // AdvGlowButton1 starts a new game, checked below as 24 tiles, an empty bar and
            // "whisky" at position 1.
            QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "AdvGlowButton1"), Qt::LeftButton);
        });
        JugarPartidaDeWhisky();

        QVERIFY(std::find(motor::mensajes.begin(), motor::mensajes.end(), mensaje.toStdString()) !=
                motor::mensajes.end());
        QVERIFY(ventana->isVisible());
        QCOMPARE(PanelesVisibles(*ventana), 24);
        QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 0);
        QCOMPARE(ventana->motor().palabraActual(), std::u32string(U"whisky"));
        QCOMPARE(ventana->motor().posicion(), 1);
        NadaQuedaAbierto();
    }

    void finalizarClosesTheWindow()
    {
        AlAbrirse<TfrmMensaje>([](TfrmMensaje& d) {
            QTest::mouseClick(Hijo<BotonBrillante>(d, "btnCerrar"), Qt::LeftButton);
        });
        JugarPartidaDeWhisky();
        QVERIFY(!ventana->isVisible());
        NadaQuedaAbierto();
    }

    void enterAndSpaceOnTheMessageEndTheProgram_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpaceOnTheMessageEndTheProgram()
    {
        QFETCH(int, tecla);
        AlAbrirse<TfrmMensaje>([tecla](TfrmMensaje& d) {
            // A key typed on from the last word does nothing...
            auto ahora = std::make_shared<qint64>(0);
            d.guarda.FijarRelojes([ahora] { return *ahora; }, [] { return std::nullopt; });
            // Mostrada starts the wait at time 0, so the key that follows falls inside it and is
            // ignored.
            d.guarda.Mostrada();
            QTest::keyClick(&d, Qt::Key(tecla));
            QVERIFY(d.isVisible());
            // ... one pressed after the wait answers.
            *ahora = GuardaTeclas::kEsperaMs;
            // Escape and Tab are ignored even after the wait; only the key under test closes the
            // message and, with it, the main window.
            QTest::keyClick(&d, Qt::Key(Qt::Key_Escape)); // changes nothing
            QTest::keyClick(&d, Qt::Key_Tab);
            QVERIFY(d.isVisible());
            QTest::keyClick(&d, Qt::Key(tecla));
        });
        JugarPartidaDeWhisky();
        QVERIFY(!ventana->isVisible());
        NadaQuedaAbierto();
    }

    // Alt+E and Alt+F press the message's buttons, once the guard's wait is over.
    void theMessagesMnemonicsPressItsButtons_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("otraVez");
        QTest::newRow("Alt+E: Empezar otra vez") << int(Qt::Key_E) << true;
        QTest::newRow("Alt+F: Finalizar") << int(Qt::Key_F) << false;
    }
    void theMessagesMnemonicsPressItsButtons()
    {
        QFETCH(int, tecla);
        QFETCH(bool, otraVez);
        AlAbrirse<TfrmMensaje>([tecla](TfrmMensaje& d) {
            auto ahora = std::make_shared<qint64>(0);
            d.guarda.FijarRelojes([ahora] { return *ahora; }, [] { return std::nullopt; });
            d.guarda.Mostrada();
            // An Alt mnemonic is ignored during the wait in the same way as a plain key.
            QTest::keyClick(&d, Qt::Key(tecla), Qt::AltModifier);
            QTest::qWait(200); // longer than a button's animated press
            QVERIFY(d.isVisible());
            *ahora = GuardaTeclas::kEsperaMs;
            QTest::keyClick(&d, Qt::Key(tecla), Qt::AltModifier);
        });
        JugarPartidaDeWhisky();
        QCOMPARE(ventana->isVisible(), otraVez);
        if (otraVez) {
            QCOMPARE(PanelesVisibles(*ventana), 24);
            QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 0);
            QCOMPARE(ventana->motor().posicion(), 1);
        }
        NadaQuedaAbierto();
    }

    void settingsRestrictTheWords_data()
    {
        QTest::addColumn<QChar>("letra");
        QTest::addColumn<int>("tecla"); // slider key: End keeps 16, Home goes to 4
        QTest::addColumn<ListaPalabras>("seleccion");
        // Q with at most 4 letters leaves only "que", and W with 4 leaves nothing.
        QTest::newRow("Q, 4") << QChar('q') << int(Qt::Key_Home) << Palabras({U"que"});
        QTest::newRow("K, 16") << QChar('k') << int(Qt::Key_End)
                               << Palabras({U"karate", U"kilo", U"kiosco", U"kiwi"});
        QTest::newRow("W, 4") << QChar('w') << int(Qt::Key_Home) << Palabras({});
    }
    void settingsRestrictTheWords()
    {
        QFETCH(QChar, letra);
        QFETCH(int, tecla);
        QFETCH(ListaPalabras, seleccion);
        Configurar([&](TfrmConfiguracion& d) {
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), letra.toLatin1());
            QTest::keyClick(Hijo<Deslizador>(d, "cmbTamanoPalabra"), Qt::Key(tecla));
        });
        QCOMPARE(ventana->motor().seleccion(), seleccion);
        QCOMPARE(PanelesVisibles(*ventana), 24);
        QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 0);
        NadaQuedaAbierto();
    }

    void anEmptySelectionShowsTheNoticeWhileKeysAreTyped()
    {
        Configurar([](TfrmConfiguracion& d) {
            // X limited to 4 letters leaves no words, so the label holds the notice instead of a
            // word.
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'x');
            QTest::keyClick(Hijo<Deslizador>(d, "cmbTamanoPalabra"), Qt::Key_Home);
        });
        const QString aviso = QString::fromUtf8(motor::kMarcadoSinPalabras.data());
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado(), aviso);
        QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "xeno");
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->marcado(), aviso);
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->parrafo().TextoPlano(),
                 QString("No hay palabras"));
        // Keys typed with no word to match count as misses, so the last key pressed, O, flashes
        // red, and no tile is hidden.
        QCOMPARE(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->ColorLeyenda("letraO"),
                 QColor(255, 0, 0));
        QCOMPARE(PanelesVisibles(*ventana), 24);
    }

    void foldingAccentsLeavesNoAccentedVowel()
    {
        Configurar([](TfrmConfiguracion& d) {
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'm');
            // A click on this label switches accent folding on, so with M the words "más" and
            // "mas" collapse into a selection of 86 words with no accented vowel.
            QTest::mouseClick(Hijo<QLabel>(d, "AdvSmoothLabel3"), Qt::LeftButton);
        });
        const auto& seleccion = ventana->motor().seleccion();
        QCOMPARE(seleccion.size(), std::size_t(86));
        QVERIFY(std::find(seleccion.begin(), seleccion.end(), U"mexicano") != seleccion.end());
        QVERIFY(std::find(seleccion.begin(), seleccion.end(), U"mas") != seleccion.end());
        for (const auto& palabra : seleccion)
            QVERIFY(palabra.find_first_of(U"áéíóúÁÉÍÓÚ") == std::u32string::npos);
    }

    void closingTheSettingsAnotherWayStillAppliesThem()
    {
        AlAbrirse<TfrmConfiguracion>([](TfrmConfiguracion& d) {
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'k');
            d.close(); // the system's close command (Alt+F4)
        });
        QTest::mouseClick(Hijo<ImagenSvg>(*ventana, "Image4"), Qt::LeftButton);
        // K on its own gives four words, so the choice was applied even though the dialog was
        // closed rather than accepted.
        QCOMPARE(ventana->motor().seleccion().size(), std::size_t(4));
        NadaQuedaAbierto();
    }

    // Keys that reach the main window while a dialog is up or still opening were typed on out
    // of habit or meant for the dialog. None reaches the game, nor a command: not even an
    // input-method commit, which goes to the window's focused control until the dialog has
    // the keyboard.
    void noKeyReachesTheGameWhileADialogIsUpOrOpening_data()
    {
        QTest::addColumn<bool>("mensaje");    // the final message, else the settings
        QTest::addColumn<bool>("abriendose"); // while it opens, else once it is up
        QTest::newRow("settings opening") << false << true;
        QTest::newRow("settings up") << false << false;
        QTest::newRow("final message opening") << true << true;
        QTest::newRow("final message up") << true << false;
    }
    void noKeyReachesTheGameWhileADialogIsUpOrOpening()
    {
        QFETCH(bool, mensaje);
        QFETCH(bool, abriendose);
        // For the message case, 23 whole words and "whisk" leave the game one key from its end;
        // the 'y' clicked below finishes it and opens the message.
        if (mensaje) {
            Configurar([](TfrmConfiguracion& d) {
                QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'w');
            });
            for (int palabra = 0; palabra < 23; ++palabra)
                QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "whisky");
            QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "whisk");
        }
        bool tecleado = false;
        const auto teclear = [&] {
            // teclear records accuracy, position and highlighted key before trying three kinds of
            // input, and checks that none of them changed anything.
            const motor::MotorPractica& juego = ventana->motor();
            const auto aciertos = juego.porcentajeAciertos();
            const auto posicion = juego.posicion();
            const auto resaltada = juego.teclaResaltada();
            // With Caps Lock on, a dead key and a vowel: a capital with no Shift.
            QInputMethodEvent entrada;
            entrada.setCommitString(QString::fromUtf8("É"));
            QCoreApplication::sendEvent(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), &entrada);
            QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'X');
            // F11 must not reach the window's commands either; pantallaCompleta stays false
            // afterwards.
            QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), Qt::Key_F11);
            QCOMPARE(juego.porcentajeAciertos(), aciertos);
            QCOMPARE(juego.posicion(), posicion);
            QCOMPARE(juego.teclaResaltada(), resaltada);
            tecleado = true;
        };
        std::optional<AlAtenuar> alAtenuar;
        // With `abriendose` set, the keys are sent as soon as the overlay appears, before the
        // dialog has taken the keyboard. Otherwise they are sent from inside the open dialog.
        if (abriendose)
            alAtenuar.emplace(teclear);
        if (mensaje) {
            AlAbrirse<TfrmMensaje>([&](TfrmMensaje& d) {
                if (!abriendose)
                    teclear();
                QTest::mouseClick(Hijo<BotonBrillante>(d, "AdvGlowButton1"), Qt::LeftButton);
            });
            QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'y');
        } else {
            AlAbrirse<TfrmConfiguracion>([&](TfrmConfiguracion& d) {
                if (!abriendose)
                    teclear();
                QTest::mouseClick(Hijo<BotonBrillante>(d, "btnCerrar"), Qt::LeftButton);
            });
            QTest::mouseClick(Hijo<ImagenSvg>(*ventana, "Image4"), Qt::LeftButton);
        }
        // tecleado proves the keys were really sent, in case neither hook ever fired.
        QVERIFY(tecleado);
        QCOMPARE(Hijo<BarraEstado>(*ventana, "AdvOfficeStatusBar1")->TextoAviso(), QString());
        QVERIFY(!ventana->pantallaCompleta());
        NadaQuedaAbierto();
        // Once the dialog is gone, keys count again.
        QTest::keyClick(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), 'X');
        QVERIFY(!Hijo<BarraEstado>(*ventana, "AdvOfficeStatusBar1")->TextoAviso().isEmpty());
    }

    void acceptingUntouchedSettingsRestoresTheDefaultsAndANewGame()
    {
        Configurar([](TfrmConfiguracion& d) {
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'w');
        });
        // One "whisky" finishes a word, which hides a tile, so the reset below can be seen.
        QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "whisky");
        QCOMPARE(PanelesVisibles(*ventana), 23);

        // Accepting the settings untouched brings back the full default list of 1495 words and
        // starts a new game: 24 tiles, an empty bar and position 1.
        Configurar([](TfrmConfiguracion&) {});
        QCOMPARE(ventana->motor().seleccion().size(), std::size_t(1495));
        QCOMPARE(PanelesVisibles(*ventana), 24);
        QCOMPARE(Hijo<BarraProgreso>(*ventana, "pbBar")->posicion(), 0);
        QCOMPARE(ventana->motor().posicion(), 1);
    }
};

QTEST_MAIN(PruebaSesion)
#include "test_sesion.moc"
