/*
 * Qt Test suite that drives the settings dialog TfrmConfiguracion and its Deslizador slider with
 * synthetic mouse and keyboard events, then reads the results back through the dialog's getters
 * (letraElegida, posicionTamano, sinTildes, voz). The helpers in the anonymous namespace build
 * those inputs: Raton sends single raw mouse events, PuntoDeValor turns a slider value into a
 * point on its track, and ElegirConElRaton opens the letter list and clicks one row. Each slot
 * creates its own dialog or slider on the stack, so tests share no widget state; only the font
 * substitutes registered in initTestCase carry over. Tests that need focus or a popup first show
 * the dialog and wait until it is exposed or active. Each data-driven slot takes its rows from the
 * matching _data function through QFETCH.
 */
#include "tests/ui/Ayudas.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/Deslizador.h"
#include "ui/controles/ListaDesplegable.h"
#include "ui/ventanas/untConfiguracion.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

namespace {

// The tests pass this reason to FijarVoz and SaberVoz, then compare lblSinVoz and the checkbox's
// accessible description against the same constant.
const QString kMotivoSinVoz = QStringLiteral("No hay una voz en español instalada");

// The settings on screen and active, "Decir la palabra" as given.
bool MostrarConVoz(TfrmConfiguracion& dialogo, bool activa, bool hayVoz)
{
    // The voice state is set before show(), so the dialog opens with it already applied.
    dialogo.FijarVoz(activa, hayVoz, kMotivoSinVoz);
    dialogo.show();
    dialogo.activateWindow();
    // Focus and Tab checks need an active window, because QApplication::focusWidget stays null
    // until the window has been activated.
    return QTest::qWaitForWindowActive(&dialogo);
}

void Raton(QWidget* destino, QEvent::Type tipo, QPointF donde, Qt::MouseButtons botones)
{
    // The event's button is always the left one, while `botones` gives the buttons held after it:
    // presses and moves pass LeftButton, releases pass NoButton. The global position comes from
    // mapToGlobal, so it matches the local point.
    QMouseEvent evento(tipo, donde, destino->mapToGlobal(donde), Qt::LeftButton, botones,
                       Qt::NoModifier);
    // sendEvent delivers the event at once and bypasses QTest's own click timing, so the caller
    // decides whether the second press arrives as a plain press or as a double-click.
    QApplication::sendEvent(destino, &evento);
}

// The pointer position on the slider that stands for value `v` (4 at the track's start,
// 16 at its end).
QPointF PuntoDeValor(const Deslizador& deslizador, double v)
{
    const QRectF pista = deslizador.Pista();
    // Linear map over the 12 units from 4 to 16. For example, on a track 200 px wide, v = 10 gives
    // left + 6/12·200 = left + 100. Values outside 4..16 land beyond the track's ends, which lets
    // callers test clamping.
    return {pista.left() + (v - 4) / 12 * pista.width(), pista.top()};
}

void ElegirConElRaton(QComboBox* lista, int indice)
{
    // showPopup opens the list asynchronously, so the popup window must be exposed before its
    // geometry and scroll bar are checked.
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    QVERIFY(QTest::qWaitForWindowExposed(vista->window()));
    // Ten rows at a time, scrolled: not the 27 items stacked over the whole dialog.
    QVERIFY(vista->window()->height() <= 11 * vista->sizeHintForRow(0));
    // A visible scroll bar confirms that the 27 items do not all fit in the popup.
    QVERIFY(vista->verticalScrollBar()->isVisible());
    const QModelIndex item = vista->model()->index(indice, 0);
    // Rows past the first screenful sit outside the viewport; without scrollTo, visualRect would
    // give a point the click could not reach.
    vista->scrollTo(item);
    const QPoint centro = vista->visualRect(item).center();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
    // The popup hides after the click has been processed, so QTRY_VERIFY keeps polling until it is
    // gone.
    QTRY_VERIFY(!vista->isVisible());
}

} // namespace

// The test class; its private slots run in declaration order, and the moc include at the end of
// the file provides the meta-object that Q_OBJECT needs.
class PruebaConfiguracion : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every later slot sees the same font setup.
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    void textosYControles()
    {
        TfrmConfiguracion dialogo(nullptr);
        // The minimum and maximum sizes are equal, so the dialog keeps a fixed size of 651×321 and
        // cannot be resized.
        QCOMPARE(dialogo.minimumSize(), QSize(651, 321));
        QCOMPARE(dialogo.maximumSize(), QSize(651, 321));
        QVERIFY(dialogo.windowFlags() & Qt::FramelessWindowHint);
        // Children are found by objectName through Hijo, so renaming a widget breaks these
        // lookups.
        QCOMPARE(Hijo<QLabel>(dialogo, "AdvSmoothLabel1")->text(), "Selección letra");
        QCOMPARE(Hijo<QLabel>(dialogo, "AdvSmoothLabel2")->text(),
                 "Nº Máximo de letras de Palabra");
        QCOMPARE(Hijo<QLabel>(dialogo, "AdvSmoothLabel3")->text(), "No mostrar las tildes");
        // The label serves as the clickable text of chkNoTildes, whose own text is empty (checked
        // on the next line); etiquetaAlternaLaCasilla tests the click itself.
        QCOMPARE(Hijo<QLabel>(dialogo, "AdvSmoothLabel3")->cursor().shape(),
                 Qt::PointingHandCursor);
        QCOMPARE(Hijo<QCheckBox>(dialogo, "chkNoTildes")->text(), "");
        QCOMPARE(Hijo<BotonBrillante>(dialogo, "btnCerrar")->text(), "Aceptar");
        // With NoFocus, Aceptar stays out of the Tab cycle checked in ordenDeTabulacion.
        QCOMPARE(Hijo<BotonBrillante>(dialogo, "btnCerrar")->focusPolicy(), Qt::NoFocus);

        QComboBox* lista = Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra");
        // 27 items: one "no letter" entry followed by the letters A to Z.
        QCOMPARE(lista->count(), 27);
        QCOMPARE(lista->itemText(0), "Selección letra aleatoria");
        QCOMPARE(lista->itemData(0).toString(), "");
        // Item i holds the letter 'A' + i − 1, so i = 1 gives A and i = 26 gives Z; its data is
        // the bare letter, which letraElegida returns.
        for (int i = 1; i <= 26; ++i) {
            const QString letra(QChar('A' + i - 1));
            QCOMPARE(lista->itemText(i), "Letra " + letra);
            QCOMPARE(lista->itemData(i).toString(), letra);
        }
    }

    void abreConLosValoresPorDefecto()
    {
        TfrmConfiguracion dialogo(nullptr);
        QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra")->currentIndex(), 0);
        // By default index 0 is selected, and its empty data gives ""; the size starts at 16, the
        // slider's maximum, and the accent option starts off.
        QCOMPARE(dialogo.letraElegida(), "");
        QCOMPARE(dialogo.posicionTamano(), 16);
        QCOMPARE(dialogo.sinTildes(), false);
    }

    void eligeLaLetraConElRaton()
    {
        TfrmConfiguracion dialogo(nullptr);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        // Index 23 is 'A' + 22, the letter W.
        ElegirConElRaton(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), 23);
        QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra")->currentText(), "Letra W");
        QCOMPARE(dialogo.letraElegida(), "W");
        // The first item means "no letter", not a random one.
        ElegirConElRaton(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), 0);
        QCOMPARE(dialogo.letraElegida(), "");
    }

    void eligeLaLetraConElTeclado_data()
    {
        QTest::addColumn<QList<int>>("teclas");
        QTest::addColumn<QString>("letra");
        // Down from index 0 moves to A; End jumps to index 26 (Z); Home goes back to index 0,
        // whose data is "".
        QTest::newRow("abajo") << QList<int>{Qt::Key_Down} << "A";
        QTest::newRow("abajo dos veces") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "B";
        QTest::newRow("fin") << QList<int>{Qt::Key_End} << "Z";
        QTest::newRow("fin e inicio") << QList<int>{Qt::Key_End, Qt::Key_Home} << "";
        QTest::newRow("letra w") << QList<int>{Qt::Key_W} << "W";
        // Item 0, "Selección letra aleatoria", also begins with S; this row expects the S key to
        // pick the letter S and not that first item.
        QTest::newRow("letra s (no la primera opción)") << QList<int>{Qt::Key_S} << "S";
    }
    void eligeLaLetraConElTeclado()
    {
        QFETCH(QList<int>, teclas);
        QFETCH(QString, letra);
        TfrmConfiguracion dialogo(nullptr);
        for (int tecla : teclas) {
            // Letter keys carry their lowercase letter as text, as a real key press would.
            // Qt::Key_A..Key_Z share their codes with uppercase ASCII, so Key_W gives 'W', lowered
            // to "w". All other keys send empty text.
            const QString texto = tecla >= Qt::Key_A && tecla <= Qt::Key_Z
                                      ? QString(QChar(tecla)).toLower()
                                      : QString();
            QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
            // The keys go straight to the closed combo box, so this test never shows the dialog.
            QApplication::sendEvent(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), &pulsada);
        }
        QCOMPARE(dialogo.letraElegida(), letra);
        QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra")->currentData().toString(),
                 letra);
    }

    // With the list open, a letter picks its item as with the list closed (the list's own
    // search would go by the items' first letters: "l" to "Letra A"), and the list closes.
    void eligeLaLetraConLaListaAbierta_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("letra");
        QTest::newRow("l") << int(Qt::Key_L) << "L";
        QTest::newRow("s") << int(Qt::Key_S) << "S";
        QTest::newRow("a") << int(Qt::Key_A) << "A";
        QTest::newRow("w") << int(Qt::Key_W) << "W";
    }
    void eligeLaLetraConLaListaAbierta()
    {
        QFETCH(int, tecla);
        QFETCH(QString, letra);
        TfrmConfiguracion dialogo(nullptr);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QComboBox* lista = Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra");
        // QSignalSpy on activated counts how many user choices were made; each key must produce
        // exactly one.
        QSignalSpy elegidas(lista, &QComboBox::activated);
        lista->showPopup();
        QAbstractItemView* vista = lista->view();
        QVERIFY(QTest::qWaitForWindowExposed(vista->window()));
        // While the list is open, keys reach the popup's view and not the combo box, so they are
        // sent to the view.
        QTest::keyClick(vista, Qt::Key(tecla));
        QCOMPARE(lista->currentText(), "Letra " + letra);
        QCOMPARE(dialogo.letraElegida(), letra);
        QCOMPARE(elegidas.count(), 1);
        QTRY_VERIFY(!vista->isVisible());
    }

    // Keys that are no letter keep their usual meaning in the open list.
    void laListaAbiertaSigueConLasFlechas()
    {
        TfrmConfiguracion dialogo(nullptr);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QComboBox* lista = Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra");
        lista->showPopup();
        QAbstractItemView* vista = lista->view();
        QVERIFY(QTest::qWaitForWindowExposed(vista->window()));
        // Two Downs from index 0 reach index 2, which is B; Return confirms it and closes the
        // popup.
        QTest::keyClick(vista, Qt::Key_Down);
        QTest::keyClick(vista, Qt::Key_Down);
        QTest::keyClick(vista, Qt::Key_Return);
        QTRY_VERIFY(!vista->isVisible());
        QCOMPARE(dialogo.letraElegida(), "B");
    }

    void etiquetaAlternaLaCasilla()
    {
        TfrmConfiguracion dialogo(nullptr);
        QLabel* etiqueta = Hijo<QLabel>(dialogo, "AdvSmoothLabel3");
        // mouseClick sends a press and a release at the label's centre, so each call toggles the
        // box once.
        QTest::mouseClick(etiqueta, Qt::LeftButton);
        QCOMPARE(dialogo.sinTildes(), true);
        QTest::mouseClick(etiqueta, Qt::LeftButton);
        QCOMPARE(dialogo.sinTildes(), false);

        // A quick double click: its second press comes as a double-click event.
        const QPointF centro = QRectF(etiqueta->rect()).center();
        // The four events below are sent in order: press, release, double-click, release.
        Raton(etiqueta, QEvent::MouseButtonPress, centro, Qt::LeftButton);
        Raton(etiqueta, QEvent::MouseButtonRelease, centro, Qt::NoButton);
        Raton(etiqueta, QEvent::MouseButtonDblClick, centro, Qt::LeftButton);
        Raton(etiqueta, QEvent::MouseButtonRelease, centro, Qt::NoButton);
        // The expected value, false, is the state before the four events, so the two clicks
        // together leave the box as it was.
        QCOMPARE(dialogo.sinTildes(), false);

        // A press that leaves the label before release is no click.
        Raton(etiqueta, QEvent::MouseButtonPress, centro, Qt::LeftButton);
        // The release at (-5, -5) falls outside the label's rect.
        Raton(etiqueta, QEvent::MouseButtonRelease, QPointF(-5, -5), Qt::NoButton);
        QCOMPARE(dialogo.sinTildes(), false);
    }

    void deslizadorAjustaAlMultiploMasCercano_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("posicion");
        // Expected positions are multiples of 4 clamped to 4..16. Ties at 6, 10 and 14 go to 8, 8
        // and 16, the even multiple: 10 / 4 = 2.5 gives 2·4 = 8, and 10.01 / 4 = 2.5025 gives 12.
        // Values below 4 give 4 and values above 16 give 16.
        const QList<std::pair<double, int>> casos{
            {4, 4},      {5.9, 4},   {6, 8},   {7.99, 8},  {9.5, 8}, {10, 8},
            {10.01, 12}, {10.5, 12}, {12, 12}, {13.9, 12}, {14, 16}, {16, 16},
            {2, 4},      {1.9, 4},   {-3, 4},  {17.9, 16}, {18, 16}, {40, 16},
        };
        for (const auto& [valor, posicion] : casos)
            QTest::addRow("%g", valor) << valor << posicion;
    }
    void deslizadorAjustaAlMultiploMasCercano()
    {
        QFETCH(double, valor);
        QFETCH(int, posicion);
        QCOMPARE(deslizador::PosicionAjustada(valor), posicion);
    }

    void deslizadorValorEnPunto()
    {
        // Maps x over width linearly to 4 + 12·x/width: 100 of 200 gives 10. The value is not
        // clamped: −50 gives 4 − 3 = 1, and clamping is left to PosicionAjustada.
        QCOMPARE(deslizador::ValorEnPunto(0, 200), 4.0);
        QCOMPARE(deslizador::ValorEnPunto(100, 200), 10.0);
        QCOMPARE(deslizador::ValorEnPunto(200, 200), 16.0);
        QCOMPARE(deslizador::ValorEnPunto(-50, 200), 1.0);
    }

    void deslizadorSeArrastra()
    {
        Deslizador deslizador;
        // A nonzero size gives Pista a real track before PuntoDeValor uses it.
        deslizador.resize(250, 33);
        // Moves that keep the same snapped position (6 while at 8, and −20 or 99 at the ends) must
        // not emit posicionCambiada.
        QSignalSpy cambios(&deslizador, &Deslizador::posicionCambiada);
        // The press falls on value 16, where the thumb sits by default, so it starts a drag
        // without moving the slider.
        Raton(&deslizador, QEvent::MouseButtonPress, PuntoDeValor(deslizador, 16), Qt::LeftButton);
        const QList<std::pair<double, int>> recorrido{{9.5, 8}, {10.5, 12}, {10, 8},  {6, 8},
                                                      {5.5, 4}, {-20, 4},   {14, 16}, {99, 16}};
        for (const auto& [valor, posicion] : recorrido) {
            Raton(&deslizador, QEvent::MouseMove, PuntoDeValor(deslizador, valor), Qt::LeftButton);
            // QVERIFY2 prints the failing value, because several rows share the same expected
            // position.
            QVERIFY2(deslizador.posicion() == posicion, qPrintable(QString::number(valor)));
        }
        Raton(&deslizador, QEvent::MouseButtonRelease, PuntoDeValor(deslizador, 16), Qt::NoButton);
        QCOMPARE(cambios.count(), 5); // 16→8→12→8→4→16: one signal per real move
        // Once released, the pointer no longer drags it.
        Raton(&deslizador, QEvent::MouseMove, PuntoDeValor(deslizador, 4), Qt::NoButton);
        // After the release, a move without a button held must leave the position at 16.
        QCOMPARE(deslizador.posicion(), 16);
    }

    void deslizadorClicJuntoAlMandoDaUnPaso()
    {
        Deslizador deslizador;
        deslizador.resize(250, 33);
        // Clicks at the point for `valor` and returns the new position. Starting from 16, a click
        // on either side of the thumb moves one step of 4 toward it, however far away it is: 12,
        // 8, then 12 again, then 8 and 4.
        const auto clic = [&](double valor) {
            QTest::mouseClick(&deslizador, Qt::LeftButton, {},
                              PuntoDeValor(deslizador, valor).toPoint());
            return deslizador.posicion();
        };
        QCOMPARE(clic(4), 12); // far to the left: still one step only
        QCOMPARE(clic(4), 8);
        QCOMPARE(clic(15), 12);
        QCOMPARE(clic(12), 12); // on the thumb: no step
        QCOMPARE(clic(4.5), 8);
        QCOMPARE(clic(4.5), 4);
        QCOMPARE(clic(2), 4); // beyond the track's start, at the minimum
    }

    void deslizadorTeclado_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("hasta");
        // Right and Up add one step of 4; Left and Down subtract one; Home and End jump to 4 and
        // 16; at either end the position stays clamped; PageUp leaves it unchanged.
        QTest::newRow("derecha") << 8 << int(Qt::Key_Right) << 12;
        QTest::newRow("arriba") << 8 << int(Qt::Key_Up) << 12;
        QTest::newRow("izquierda") << 8 << int(Qt::Key_Left) << 4;
        QTest::newRow("abajo") << 8 << int(Qt::Key_Down) << 4;
        QTest::newRow("inicio") << 12 << int(Qt::Key_Home) << 4;
        QTest::newRow("fin") << 8 << int(Qt::Key_End) << 16;
        QTest::newRow("derecha en el máximo") << 16 << int(Qt::Key_Right) << 16;
        QTest::newRow("arriba en el máximo") << 16 << int(Qt::Key_Up) << 16;
        QTest::newRow("izquierda en el mínimo") << 4 << int(Qt::Key_Left) << 4;
        QTest::newRow("abajo en el mínimo") << 4 << int(Qt::Key_Down) << 4;
        QTest::newRow("avance de página") << 8 << int(Qt::Key_PageUp) << 8;
    }
    void deslizadorTeclado()
    {
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(int, hasta);
        Deslizador deslizador;
        // FijarPosicion sets the starting value directly; keyClick sends the key to the widget, so
        // the slider never needs to be shown.
        deslizador.FijarPosicion(desde);
        QTest::keyClick(&deslizador, Qt::Key(tecla));
        QCOMPARE(deslizador.posicion(), hasta);
    }

    void posicionTamanoEsLaDelDeslizador()
    {
        TfrmConfiguracion dialogo(nullptr);
        // Left from the default 16 gives 12, which the dialog reports through posicionTamano, read
        // from the slider named cmbTamanoPalabra.
        QTest::keyClick(Hijo<Deslizador>(dialogo, "cmbTamanoPalabra"), Qt::Key_Left);
        QCOMPARE(dialogo.posicionTamano(), 12);
    }

    void ordenDeTabulacion()
    {
        TfrmConfiguracion dialogo(nullptr);
        dialogo.show();
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        // "Quitar" is disabled while the game's own words are chosen, and so skipped.
        const QList<QWidget*> ciclo{Hijo<Deslizador>(dialogo, "cmbTamanoPalabra"),
                                    Hijo<QCheckBox>(dialogo, "chkNoTildes"),
                                    Hijo<ListaDesplegable>(dialogo, "cmbListas"),
                                    Hijo<BotonBrillante>(dialogo, "btnMisPalabras"),
                                    Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"),
                                    Hijo<Deslizador>(dialogo, "cmbTamanoPalabra")};
        // Focus starts on the letter list; the last element of the cycle shows that Tab wraps from
        // the letter list back to the slider.
        QCOMPARE(QApplication::focusWidget(), Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"));
        for (QWidget* siguiente : ciclo) {
            // Each Tab goes to whichever widget holds focus at that moment, as a real key press
            // would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), siguiente);
        }
        // Space on the focused checkbox toggles it, the same as a mouse click.
        QTest::keyClick(Hijo<QCheckBox>(dialogo, "chkNoTildes"), Qt::Key_Space);
        QCOMPARE(dialogo.sinTildes(), true);
    }

    // "Decir la palabra" can be ticked only where a Spanish voice speaks; otherwise the box
    // is disabled, skipped by Tab, and the reason is written beside it.
    void decirLaPalabraSoloConVozEspanola_data()
    {
        QTest::addColumn<bool>("activa");
        QTest::addColumn<bool>("hayVoz");
        QTest::addColumn<bool>("marcada");
        // On and a voice present gives ticked; off with a voice present gives unticked but
        // enabled; on without a voice gives unticked and disabled.
        QTest::newRow("voice on") << true << true << true;
        QTest::newRow("voice off") << false << true << false;
        QTest::newRow("no Spanish voice") << true << false << false;
    }
    void decirLaPalabraSoloConVozEspanola()
    {
        QFETCH(bool, activa);
        QFETCH(bool, hayVoz);
        QFETCH(bool, marcada);
        TfrmConfiguracion dialogo(nullptr);
        QVERIFY(MostrarConVoz(dialogo, activa, hayVoz));
        QCOMPARE(dialogo.voz(), marcada);
        QCOMPARE(Hijo<QCheckBox>(dialogo, "chkVoz")->isEnabled(), hayVoz);
        QCOMPARE(Hijo<QLabel>(dialogo, "lblSinVoz")->text(), hayVoz ? QString() : kMotivoSinVoz);
        // Focus is placed on chkNoTildes so the next Tab shows whether chkVoz is in the cycle or
        // skipped.
        Hijo<QCheckBox>(dialogo, "chkNoTildes")->setFocus();
        QTest::keyClick(Hijo<QCheckBox>(dialogo, "chkNoTildes"), Qt::Key_Tab);
        // The static_cast gives both branches of ?: the same pointer type.
        QCOMPARE(QApplication::focusWidget(),
                 hayVoz ? static_cast<QWidget*>(Hijo<QCheckBox>(dialogo, "chkVoz"))
                        : Hijo<ListaDesplegable>(dialogo, "cmbListas"));
        // Space is only tried where the box is enabled; a disabled box cannot take focus.
        if (hayVoz) {
            QTest::keyClick(Hijo<QCheckBox>(dialogo, "chkVoz"), Qt::Key_Space);
            QCOMPARE(dialogo.voz(), !marcada);
        }
    }

    // The speech engine is asked as the dialog opens, and answers while it is up: until then
    // the box is offered; a yes keeps what the child ticked, a no disables it with the reason.
    void decirLaPalabraSigueLaRespuestaDelMotor_data()
    {
        QTest::addColumn<bool>("hayVoz");
        QTest::newRow("a Spanish voice") << true;
        QTest::newRow("none") << false;
    }
    void decirLaPalabraSigueLaRespuestaDelMotor()
    {
        QFETCH(bool, hayVoz);
        TfrmConfiguracion dialogo(nullptr);
        // Starts with the voice off but a voice present, so the box is enabled and the child can
        // tick it before the engine answers.
        QVERIFY(MostrarConVoz(dialogo, false, true));
        QCheckBox* voz = Hijo<QCheckBox>(dialogo, "chkVoz");
        QVERIFY(voz->isEnabled());
        voz->setFocus();
        QTest::keyClick(voz, Qt::Key_Space);
        QCOMPARE(dialogo.voz(), true);
        // SaberVoz delivers the engine's late answer. A yes keeps the tick; a no unticks and
        // disables the box and puts the reason in both the label and the accessible description.
        dialogo.SaberVoz(hayVoz, kMotivoSinVoz);
        QCOMPARE(dialogo.voz(), hayVoz);
        QCOMPARE(voz->isChecked(), hayVoz);
        QCOMPARE(voz->isEnabled(), hayVoz);
        QCOMPARE(Hijo<QLabel>(dialogo, "lblSinVoz")->text(), hayVoz ? QString() : kMotivoSinVoz);
        QCOMPARE(voz->accessibleDescription(), hayVoz ? QString() : kMotivoSinVoz);
    }

    // Each reason the voice can't be used is read whole beside the box, never cut off.
    void motivoSinVozSeLeeEntero_data()
    {
        QTest::addColumn<QString>("motivo");
        // The longer reasons check that the label's size fits them and not only the shortest text.
        QTest::newRow("no Spanish voice") << QStringLiteral("No hay una voz en español instalada");
        QTest::newRow("no service")
            << QStringLiteral("No se puede usar la voz: el servicio de voz no responde");
        QTest::newRow("no SAPI") << QStringLiteral(
            "No se puede usar la voz: Windows no ofrece su servicio de voz");
    }
    void motivoSinVozSeLeeEntero()
    {
        QFETCH(QString, motivo);
        TfrmConfiguracion dialogo(nullptr);
        QVERIFY(MostrarConVoz(dialogo, false, true));
        dialogo.SaberVoz(false, motivo);
        const QLabel* etiqueta = Hijo<QLabel>(dialogo, "lblSinVoz");
        QCOMPARE(etiqueta->text(), motivo);
        // With word wrap on, the height needed at the label's current width comes from
        // heightForWidth; without it, the size hint's width must fit as well.
        const QSize necesita =
            etiqueta->wordWrap()
                ? QSize(etiqueta->width(), etiqueta->heightForWidth(etiqueta->width()))
                : etiqueta->sizeHint();
        QVERIFY2(necesita.width() <= etiqueta->width() && necesita.height() <= etiqueta->height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(necesita.width())
                                .arg(necesita.height())
                                .arg(etiqueta->width())
                                .arg(etiqueta->height())));
        // The label must also lie inside the dialog's rect, or the window itself would clip it.
        QVERIFY(dialogo.rect().contains(etiqueta->geometry()));
    }

    // Neither Enter nor Escape presses "Aceptar" or closes, wherever the focus is.
    void enterYEscapeNoCierran()
    {
        TfrmConfiguracion dialogo(nullptr);
        // open() shows the dialog window-modal without a local event loop, so the test keeps
        // running.
        dialogo.open();
        dialogo.setResult(-1); // showing resets it to 0
        for (QWidget* foco : QList<QWidget*>{Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"),
                                             Hijo<Deslizador>(dialogo, "cmbTamanoPalabra"),
                                             Hijo<QCheckBox>(dialogo, "chkNoTildes"),
                                             Hijo<ListaDesplegable>(dialogo, "cmbListas")}) {
            for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(foco, tecla);
                QVERIFY(dialogo.isVisible());
            }
        }
        // Any accept or reject would overwrite the −1 sentinel with 0 or 1, so −1 here proves that
        // none of the twelve keys closed the dialog.
        QCOMPARE(dialogo.result(), -1);
        // Neither Return, Enter nor Escape may change a setting on any of the focused widgets.
        QCOMPARE(dialogo.sinTildes(), false);
        QCOMPARE(dialogo.posicionTamano(), 16);
    }

    void aceptarCierraConAceptado()
    {
        TfrmConfiguracion dialogo(nullptr);
        // With a delay of 0, the click runs once exec()'s event loop is going; without it, exec()
        // would block before the click was ever sent.
        QTimer::singleShot(0, &dialogo, [&] {
            QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "btnCerrar"), Qt::LeftButton);
        });
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    }

    // Closing by the system (Alt+F4) cancels, and the values stay readable.
    void cerrarEsCancelarYConservaLosValores()
    {
        TfrmConfiguracion dialogo(nullptr);
        dialogo.open();
        // K on the closed list picks "Letra K", Home moves the slider to 4, and the label click
        // sets sinTildes.
        QTest::keyClick(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), Qt::Key_K);
        QTest::keyClick(Hijo<Deslizador>(dialogo, "cmbTamanoPalabra"), Qt::Key_Home);
        QTest::mouseClick(Hijo<QLabel>(dialogo, "AdvSmoothLabel3"), Qt::LeftButton);
        // close() returns true once the window has closed; the result must be Rejected, not
        // Accepted.
        QVERIFY(dialogo.close());
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        // The values chosen before the cancel can still be read after it.
        QCOMPARE(dialogo.letraElegida(), "K");
        QCOMPARE(dialogo.posicionTamano(), 4);
        QCOMPARE(dialogo.sinTildes(), true);
    }
};

// QTEST_MAIN provides main(), which creates the application and runs every private slot of the
// class.
QTEST_MAIN(PruebaConfiguracion)
#include "test_configuracion.moc"
