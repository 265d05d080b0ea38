// What a screen reader finds: names, roles, values and keys, through QAccessible; and what
// it is told when a new word comes.
#include "tests/ui/Ayudas.h"
#include "ui/Estilo.h"
#include "ui/controles/BarraEstado.h"
#include "ui/controles/BarraProgreso.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/Deslizador.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/controles/ListaDesplegable.h"
#include "ui/controles/TeclasRepaso.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untMensaje.h"
#include "ui/ventanas/untPrincipal.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// The dialogs and the main window, built on demand by name.
std::unique_ptr<QWidget> Ventana(const QString& nombre)
{
    // Any name other than principal or configuracion yields a message dialog; the tables use
    // mensaje for it.
    if (nombre == "principal")
        return std::make_unique<TfrmPrincipal>();
    if (nombre == "configuracion")
        return std::make_unique<TfrmConfiguracion>(nullptr);
    return std::make_unique<TfrmMensaje>(nullptr);
}

// An empty control name means the window itself. A name that no descendant has gives null, which
// every caller checks with QVERIFY.
QAccessibleInterface* Interfaz(QWidget& ventana, const QString& control)
{
    auto* widget = control.isEmpty() ? &ventana : ventana.findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The item a widget's reader focus is on: its one child, where it has one.
QAccessibleInterface* Elemento(QWidget* widget)
{
    // The widget's only accessible child, or null when it has none or more than one.
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(widget);
    return interfaz->childCount() == 1 ? interfaz->child(0) : nullptr;
}

} // namespace

// QTEST_MAIN runs each private slot as one test case. A slot ending in _data supplies the rows for
// the test of the same name, which reads each column with QFETCH.
class PruebaAccesibilidad : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any window is built.
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    // Each row gives a window, a control's object name (empty for the window itself), the expected
    // accessible name, and the role as an int, matching the int column.
    void nombresYPapeles_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("papel");
        const int boton = QAccessible::Button;
        const int texto = QAccessible::StaticText;
        QTest::newRow("ventana") << "principal"
                                 << ""
                                 << "Teclarina con \"Zumbalina\" (Colegio Brisalta Mayo 2016) v1.0"
                                 << int(QAccessible::Window);
        QTest::newRow("engranaje") << "principal"
                                   << "Image4"
                                   << "Configuración" << boton;
        QTest::newRow("Mi camino") << "principal"
                                   << "Image5"
                                   << "Mi camino" << boton;
        QTest::newRow("progreso") << "principal"
                                  << "pbBar"
                                  << "Progreso de la partida" << int(QAccessible::ProgressBar);
        QTest::newRow("barra de estado") << "principal"
                                         << "AdvOfficeStatusBar1"
                                         << "Palabra 1 de 24" << int(QAccessible::StatusBar);
        QTest::newRow("ajustes") << "configuracion"
                                 << ""
                                 << "Configuración" << int(QAccessible::Dialog);
        QTest::newRow("mensaje") << "mensaje"
                                 << ""
                                 << "Fin de la partida" << int(QAccessible::Dialog);
        QTest::newRow("felicitación") << "mensaje"
                                      << "lblMensaje"
                                      << "¡Genial!" << texto;
        QTest::newRow("resumen") << "mensaje"
                                 << "lblResumen"
                                 << "24 palabras" << texto; // the line starts so
        QTest::newRow("Para practicar") << "mensaje"
                                        << "teclasRepaso"
                                        << "Para practicar: W, K" << texto;
        QTest::newRow("deslizador") << "configuracion"
                                    << "cmbTamanoPalabra"
                                    << "Nº Máximo de letras de Palabra" << int(QAccessible::Slider);
        QTest::newRow("casilla") << "configuracion"
                                 << "chkNoTildes"
                                 << "No mostrar las tildes" << int(QAccessible::CheckBox);
        QTest::newRow("Aceptar") << "configuracion"
                                 << "btnCerrar"
                                 << "Aceptar" << boton;
        QTest::newRow("Empezar otra vez") << "mensaje"
                                          << "AdvGlowButton1"
                                          << "Empezar otra vez" << boton;
        QTest::newRow("Finalizar") << "mensaje"
                                   << "btnCerrar"
                                   << "Finalizar" << boton;
    }
    // Message dialogs are first filled with 24 words in 60 s, 96% hits, and missed keys W and K.
    // That is where the rows "24 palabras" and "Para practicar: W, K" get their text.
    void nombresYPapeles()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, control);
        QFETCH(QString, nombre);
        QFETCH(int, papel);
        const auto v = Ventana(ventana);
        if (auto* mensaje = qobject_cast<TfrmMensaje*>(v.get())) {
            EstablecerMensaje(*mensaje, "¡Genial!");
            motor::ResumenPartida resumen;
            resumen.palabras = 24;
            resumen.tiempo = std::chrono::seconds(60);
            resumen.palabrasPorMinuto = 24;
            resumen.porcentajeAciertos = 96;
            resumen.teclasFalladas = {"letraW", "letraK"};
            EstablecerResumen(*mensaje, resumen, motor::Distribucion::Espana);
        }
        QAccessibleInterface* interfaz = Interfaz(*v, control);
        QVERIFY(interfaz);
        // The summary label is only checked by its start, plus equality with the label's whole
        // text, so the table need not spell out the full line.
        if (control == "lblResumen") {
            QVERIFY(interfaz->text(QAccessible::Name).startsWith(nombre));
            QCOMPARE(interfaz->text(QAccessible::Name), v->findChild<QLabel*>(control)->text());
        } else {
            QCOMPARE(interfaz->text(QAccessible::Name), nombre);
        }
        QCOMPARE(int(interfaz->role()), papel);
    }

    // The status bar reads who plays, and tells the keys that change the player and the sound.
    void barraDeEstadoDiceQuienJuega()
    {
        // Without a player, the name has no "Juega". After FijarJugador and FijarSonido, the name
        // names the player, and the description gives the F5 and F6 keys with the sound level's
        // label.
        TfrmPrincipal ventana;
        BarraEstado& barra = *Hijo<BarraEstado>(ventana, "AdvOfficeStatusBar1");
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(&barra);
        QVERIFY(!interfaz->text(QAccessible::Name).contains(QStringLiteral("Juega")));
        barra.FijarJugador(QStringLiteral("Ana"));
        barra.FijarSonido(motor::NivelSonido::SoloErrores);
        // QVERIFY2 prints the actual name when the check fails.
        QVERIFY2(interfaz->text(QAccessible::Name).contains(QStringLiteral("Juega Ana")),
                 qPrintable(interfaz->text(QAccessible::Name)));
        QCOMPARE(interfaz->text(QAccessible::Description),
                 QStringLiteral("Cambiar de jugador (F5) · Sonido: Solo errores (F6)"));
    }

    // Pictures and tiles only decorate: the game's panel holds the word, the keyboard, the
    // gear, the bar and the status bar, and nothing else.
    void decoradosFueraDelArbol()
    {
        // Collects the object name of every accessible child of the panel, checking that each
        // index round-trips through indexOfChild. The names are sorted, so the order in the tree
        // does not matter.
        TfrmPrincipal ventana;
        QAccessibleInterface* panel = Interfaz(ventana, "AdvSmoothPanel1");
        QVERIFY(panel);
        QStringList hijos;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* hijo = panel->child(i);
            QCOMPARE(panel->indexOfChild(hijo), i);
            hijos << hijo->object()->objectName();
        }
        hijos.sort();
        QCOMPARE(hijos, (QStringList{"AdvOfficeStatusBar1", "Image4", "Image5", "lblTexto", "pbBar",
                                     "pnlBotones"}));
        // A decorative tile is not a child of the panel (index -1), while Image1 still answers,
        // with the Graphic role.
        QCOMPARE(panel->indexOfChild(Interfaz(ventana, "panel7")), -1);
        QCOMPARE(Interfaz(ventana, "Image1")->role(), QAccessible::Graphic);
    }

    // Keys that do what a click does, as a reader tells them. Tab never reaches these: the
    // game keeps its keys, and the message's Tab does nothing.
    void teclasDeLosBotones_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tecla");
        QTest::newRow("engranaje") << "principal"
                                   << "Image4"
                                   << "F2";
        QTest::newRow("Mi camino") << "principal"
                                   << "Image5"
                                   << "F3";
        QTest::newRow("Empezar otra vez") << "mensaje"
                                          << "AdvGlowButton1"
                                          << "Alt+E";
        QTest::newRow("Finalizar") << "mensaje"
                                   << "btnCerrar"
                                   << "Alt+F";
    }
    // Each control must report its accelerator, take no focus (NoFocus), and offer a press action.
    void teclasDeLosBotones()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, control);
        QFETCH(QString, tecla);
        const auto v = Ventana(ventana);
        QAccessibleInterface* interfaz = Interfaz(*v, control);
        QVERIFY(interfaz);
        QCOMPARE(interfaz->text(QAccessible::Accelerator), tecla);
        QCOMPARE(v->findChild<QWidget*>(control)->focusPolicy(), Qt::NoFocus);
        QAccessibleActionInterface* acciones = interfaz->actionInterface();
        QVERIFY(acciones);
        QVERIFY(acciones->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Pressing the gear from a reader opens the settings, as a click does.
    void elEngranajeSePulsa()
    {
        // abiertos can only be true right after doAction if the settings dialog ran its own event
        // loop during the press. In that loop the AlAbrirse poller, armed beforehand, fires and
        // closes the dialog through btnCerrar, which lets doAction return.
        const auto ventana = VentanaMostrada();
        QVERIFY(ventana);
        bool abiertos = false;
        AlAbrirse<TfrmConfiguracion>([&](TfrmConfiguracion& dialogo) {
            abiertos = true;
            QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "btnCerrar"), Qt::LeftButton);
        });
        QAccessibleInterface* engranaje =
            QAccessible::queryAccessibleInterface(Hijo<ImagenSvg>(*ventana, "Image4"));
        engranaje->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(abiertos);
    }

    // The list reads the item it shows, as its value and as its text; a reader hears each
    // item picked with the list closed.
    void listaDiceSuValor()
    {
        // Shown and active so that the key clicks below reach the list.
        TfrmConfiguracion dialogo(nullptr);
        dialogo.show();
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(
            Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"));
        QCOMPARE(lista->text(QAccessible::Name), "Selección letra");
        // Before any key is pressed, the default item is exposed both as Value and through the
        // text interface.
        QCOMPARE(lista->text(QAccessible::Value), "Selección letra aleatoria");
        QAccessibleTextInterface* texto = lista->textInterface();
        QVERIFY(texto);
        QCOMPARE(texto->text(0, texto->characterCount()), "Selección letra aleatoria");

        // No single item child exists until a key picks an item.
        QCOMPARE(Elemento(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra")), nullptr);
        // Typing w picks Letra W. The list then has exactly one child: a ListItem whose parent is
        // the list, at index 0.
        QTest::keyClick(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), 'w');
        QAccessibleInterface* w = Elemento(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"));
        QVERIFY(w);
        QCOMPARE(w->text(QAccessible::Name), "Letra W");
        QCOMPARE(w->role(), QAccessible::ListItem);
        QCOMPARE(w->parent(), lista);
        QCOMPARE(lista->indexOfChild(w), 0);
        // Key_Up moves to the previous item, Letra V. The value, the text and the child item all
        // follow it.
        QTest::keyClick(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), Qt::Key_Up);
        QCOMPARE(lista->text(QAccessible::Value), "Letra V");
        QCOMPARE(texto->text(0, texto->characterCount()), "Letra V");
        QCOMPARE(
            Elemento(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"))->text(QAccessible::Name),
            "Letra V");
    }

    void progresoDaSuValor()
    {
        // The bar starts at 0 of 25. Typing every character of the current word through
        // FormKeyPress moves it to 2.
        TfrmPrincipal ventana;
        QAccessibleValueInterface* valor =
            QAccessible::queryAccessibleInterface(Hijo<BarraProgreso>(ventana, "pbBar"))
                ->valueInterface();
        QVERIFY(valor);
        QCOMPARE(valor->currentValue().toInt(), 0);
        QCOMPARE(valor->maximumValue().toInt(), 25);
        for (char32_t c : ventana.motor().palabraActual())
            ventana.FormKeyPress(c);
        QCOMPARE(valor->currentValue().toInt(), 2);
    }

    // Each new word becomes a new current item of the focused keyboard, named with it (its
    // reader focus goes there); one drawn again right after itself is said to come again.
    void cadaPalabraNuevaSeAnuncia()
    {
        // Shown so that the keyboard can take focus; QTRY_VERIFY waits until it has.
        const auto ventana = VentanaMostrada();
        QVERIFY(ventana);
        QTRY_VERIFY(Hijo<TecladoPantalla>(*ventana, "pnlBotones")->hasFocus());
        motor::MotorPractica& motor = ventana->motor();
        // With letraFiltro set to W and the words reselected, the names expected below are all for
        // whisky.
        motor.ajustes().letraFiltro.assign(1, 'W');
        motor.SeleccionarPalabras();
        // Read as it is announced: an item older than the one before is gone by then.
        struct Visto {
            QAccessibleInterface* elemento;
            QString nombre;
            QAccessible::Role papel;
            bool enfocado;
        };
        QList<Visto> vistos;
        // Takes a snapshot of the keyboard's current item. A failed QVERIFY inside this lambda
        // returns only from the lambda.
        const auto ver = [&] {
            QAccessibleInterface* elemento =
                Elemento(Hijo<TecladoPantalla>(*ventana, "pnlBotones"));
            QVERIFY(elemento);
            vistos << Visto{elemento, elemento->text(QAccessible::Name), elemento->role(),
                            bool(elemento->state().focused)};
        };
        ver();
        // The 1 is a wrong key, so the word is not finished and the current item must be the same
        // one.
        QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "wh1is");
        QCOMPARE(Elemento(Hijo<TecladoPantalla>(*ventana, "pnlBotones")),
                 vistos.last().elemento); // keys say nothing new
        // "ky" finishes the first word, so the next word's item is captured.
        QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "ky");
        ver();
        QTest::keyClicks(Hijo<TecladoPantalla>(*ventana, "pnlBotones"), "whisky");
        ver();
        const QStringList esperados{"Escribe: whisky", "Escribe otra vez: whisky",
                                    "Escribe: whisky"};
        // One snapshot per announced word. Each must have the expected name, the StaticText role
        // and focus, and be a different item from the one before.
        QCOMPARE(vistos.size(), esperados.size());
        for (int i = 0; i < esperados.size(); ++i) {
            QCOMPARE(vistos[i].nombre, esperados[i]);
            QCOMPARE(vistos[i].papel, QAccessible::StaticText);
            QVERIFY(vistos[i].enfocado);
            if (i > 0)
                QVERIFY(vistos[i].elemento != vistos[i - 1].elemento);
        }
        // The keyboard itself is a Pane named after the current word, and the last item announced
        // is its child at index 0.
        QAccessibleInterface* teclado =
            QAccessible::queryAccessibleInterface(Hijo<TecladoPantalla>(*ventana, "pnlBotones"));
        QCOMPARE(teclado->role(), QAccessible::Pane);
        QCOMPARE(teclado->text(QAccessible::Name), "Escribe: whisky");
        QCOMPARE(teclado->indexOfChild(vistos.last().elemento), 0);
    }

    // The letter list is labelled by the text above it (on Linux its name is its current
    // item's text, so the label is given as a relation).
    void listaEtiquetada()
    {
        // The list must have exactly one Label relation, and it must name the list by the text
        // above it.
        TfrmConfiguracion dialogo(nullptr);
        QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(
            Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"));
        QVERIFY(lista);
        QCOMPARE(lista->role(), QAccessible::ComboBox);
        QStringList etiquetas;
        for (const auto& [otra, relacion] : lista->relations(QAccessible::Label))
            etiquetas << otra->text(QAccessible::Name);
        QCOMPARE(etiquetas, QStringList{"Selección letra"});
    }

    // The word label reads the word to type, and changes with the word only.
    void etiquetaDiceLaPalabra()
    {
        TfrmPrincipal ventana;
        QAccessibleInterface* interfaz =
            QAccessible::queryAccessibleInterface(Hijo<EtiquetaMarcado>(ventana, "lblTexto"));
        QVERIFY(interfaz);
        QCOMPARE(interfaz->role(), QAccessible::StaticText);
        const auto nombreDe = [](const std::u32string& palabra) {
            return "Escribe: " + QString::fromStdU32String(palabra);
        };
        const std::u32string primera = ventana.motor().palabraActual();
        QCOMPARE(interfaz->text(QAccessible::Name), nombreDe(primera));

        // A right key recolours the word, a wrong one too: the name stays.
        ventana.FormKeyPress(primera[0]);
        // U'1' is a wrong key.
        ventana.FormKeyPress(U'1');
        QCOMPARE(interfaz->text(QAccessible::Name), nombreDe(primera));

        // The word finished, the next one is named (the same word may come again).
        for (std::size_t i = 1; i < primera.size(); ++i)
            ventana.FormKeyPress(primera[i]);
        // After the first word the bar is at 2, the same value progresoDaSuValor checks.
        QCOMPARE(Hijo<BarraProgreso>(ventana, "pbBar")->posicion(), 2);
        QCOMPARE(interfaz->text(QAccessible::Name), nombreDe(ventana.motor().palabraActual()));
    }

    void deslizadorDaYTomaSuValor()
    {
        // The slider runs from 4 to 16 in steps of 4 and starts at 16.
        TfrmConfiguracion dialogo(nullptr);
        QAccessibleInterface* interfaz =
            QAccessible::queryAccessibleInterface(Hijo<Deslizador>(dialogo, "cmbTamanoPalabra"));
        QVERIFY(interfaz);
        QAccessibleValueInterface* valor = interfaz->valueInterface();
        QVERIFY(valor);
        QCOMPARE(valor->currentValue().toInt(), 16);
        QCOMPARE(valor->minimumValue().toInt(), 4);
        QCOMPARE(valor->maximumValue().toInt(), 16);
        QCOMPARE(valor->minimumStepSize().toInt(), 4);
        QCOMPARE(interfaz->text(QAccessible::Value), "16");

        // Left lowers the value by one step: 16 becomes 12.
        QTest::keyClick(Hijo<Deslizador>(dialogo, "cmbTamanoPalabra"), Qt::Key_Left);
        QCOMPARE(valor->currentValue().toInt(), 12);
        QCOMPARE(interfaz->text(QAccessible::Value), "12");

        // Set from a screen reader: it rests where a drag to that value would.
        valor->setCurrentValue(6.5);
        // 6.5 lies between 4 and 8 and is nearer 8. A value of 40, above the range, rests at the
        // maximum, 16.
        QCOMPARE(dialogo.posicionTamano(), 8);
        valor->setCurrentValue(40);
        QCOMPARE(dialogo.posicionTamano(), 16);
    }
};

// QTEST_MAIN creates the application and runs every slot. The .moc include provides the
// meta-object code for a Q_OBJECT class defined in this .cpp.
QTEST_MAIN(PruebaAccesibilidad)
#include "test_accesibilidad.moc"
