/*
 * Drives TfrmJugador with real key and mouse events and reads the outcome through result(),
 * eleccion(), pagina() and the focused widget's object name. Abierto opens a dialog with the key
 * guard's clock pointed at a counter. The counter starts at 0 and is moved to kEsperaMs once the
 * window is active, so scripted keys act. Pulsar reads a space-separated script: names found in
 * kTeclas are pressed as keys on whatever holds the focus, and every other word is typed letter by
 * letter. Ninos makes numbered children whose animals cycle through five ids; the rest of the
 * tests check ProblemaNombre, scaling, the animals and the accessible names directly.
 */
#include "tests/ui/Ayudas.h"
// "¿Quién juega?": moving between the children with the keyboard, choosing, playing as a
// guest, a new child's name and animal, many children, and names that must stay plain text.
#include "ui/Animales.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/GuardaTeclas.h"
#include "ui/Imagenes.h"
#include "ui/controles/BotonAnimal.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/EtiquetaRecortada.h"
#include "ui/ventanas/untJugador.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Names run "Niño 1" to "Niño n" and animals repeat every 5; zero gives an empty list.
QList<Jugador> Ninos(int cuantos)
{
    static const char* const animales[] = {"gato", "perro", "conejo", "oso", "zorro"};
    QList<Jugador> ninos;
    for (int i = 0; i < cuantos; ++i)
        ninos.append({QStringLiteral("Niño %1").arg(i + 1), animales[i % 5]});
    return ninos;
}

// A dialog shown and past the guard's half second, so that keys act.
std::unique_ptr<TfrmJugador> Abierto(const QList<Jugador>& ninos)
{
    // Static so that the capture-less lambda below can read it; each new dialog sets it back to 0,
    // so the guard's wait starts afresh.
    static qint64 ahora;
    ahora = 0;
    auto dialogo = std::make_unique<TfrmJugador>(nullptr, ninos);
    // The first clock returns the counter; the second always returns std::nullopt.
    dialogo->guarda.FijarRelojes([] { return ahora; }, [] { return std::nullopt; });
    dialogo->open();
    dialogo->setResult(-1); // showing resets it to 0
    dialogo->activateWindow();
    // The pointer is null when the window never becomes active, and each caller checks it with
    // QVERIFY.
    if (!QTest::qWaitForWindowActive(dialogo.get()))
        return nullptr;
    // From here the guard's clock reads exactly kEsperaMs; lasTeclasDelPrimerMedioSegundoNoEligen
    // shows that one millisecond less makes keys ignored.
    ahora = GuardaTeclas::kEsperaMs;
    return dialogo;
}

// Key names as Pulsar's scripts write them.
const QHash<QString, Qt::Key> kTeclas{
    {"←", Qt::Key_Left},        {"→", Qt::Key_Right},      {"↑", Qt::Key_Up},
    {"↓", Qt::Key_Down},        {"RePág", Qt::Key_PageUp}, {"AvPág", Qt::Key_PageDown},
    {"Inicio", Qt::Key_Home},   {"Fin", Qt::Key_End},      {"Intro", Qt::Key_Return},
    {"Espacio", Qt::Key_Space}, {"Esc", Qt::Key_Escape},
};

// Types `texto` into `control`, accents and all, one key event per character.
void Escribir(QWidget* control, const QString& texto)
{
    // Key(0) with the letter as text sends a character without a key code, which is how "ñ", "Á"
    // or an emoji reach the widget.
    for (const QChar letra : texto)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(0), QString(letra), Qt::NoModifier);
}

// Presses the named keys ("↓ → Intro"); any other word is typed as text, letter by letter.
void Pulsar(QDialog& dialogo, const QString& teclas)
{
    // Empty words are skipped, so an empty script presses nothing.
    for (const QString& tecla : teclas.split(u' ', Qt::SkipEmptyParts)) {
        if (kTeclas.contains(tecla)) {
            // The key goes to whatever holds the focus at that moment, so a focus move made by one
            // key decides where the next one lands.
            QTest::keyClick(dialogo.focusWidget(), kTeclas[tecla]);
            continue;
        }
        Escribir(dialogo.focusWidget(), tecla);
    }
}

QString Enfocado(const QDialog& dialogo)
{
    // Gives an empty string when nothing in the dialog holds the focus.
    return dialogo.focusWidget() ? dialogo.focusWidget()->objectName() : QString();
}

} // namespace

class PruebaJugador : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    // The expected cards show a grid of four per row and eight per page: ↓ from card 0 reaches
    // card 4, page 1 starts at card 8, and 50 children fill pages 0 to 6.
    void lasFlechasMuevenEntreTarjetasYPaginas_data()
    {
        QTest::addColumn<int>("ninos");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("enfocado");
        QTest::addColumn<int>("pagina");
        QTest::newRow("empieza en el primero") << 6 << ""
                                               << "btnJugador0" << 0;
        QTest::newRow("a la derecha") << 6 << "→"
                                      << "btnJugador1" << 0;
        QTest::newRow("a la izquierda del primero, nada") << 6 << "←"
                                                          << "btnJugador0" << 0;
        QTest::newRow("hacia abajo") << 6 << "↓"
                                     << "btnJugador4" << 0;
        QTest::newRow("hacia arriba desde la primera fila, nada") << 6 << "↑"
                                                                  << "btnJugador0" << 0;
        // From card 3, ↓ goes to the second row, which holds only cards 4 and 5, so the focus
        // lands on the row's last card, 5.
        QTest::newRow("abajo, a una fila incompleta") << 6 << "→ → → ↓"
                                                      << "btnJugador5" << 0;
        QTest::newRow("abajo desde la última fila: Nuevo jugador") << 6 << "↓ ↓"
                                                                   << "btnNuevo" << 0;
        // With 8 children, card 2 moves ↓ to card 6 and ↓ again to btnInvitado, while from the
        // first column (row above) it reaches btnNuevo.
        QTest::newRow("abajo desde la derecha: Jugar sin guardar") << 8 << "→ → ↓ ↓"
                                                                   << "btnInvitado" << 0;
        QTest::newRow("tras el último niño, Nuevo jugador") << 6 << "Fin →"
                                                            << "btnNuevo" << 0;
        QTest::newRow("de Jugar sin guardar, arriba a la última fila") << 6 << "↓ ↓ → ↑"
                                                                       << "btnJugador5" << 0;
        QTest::newRow("de Nuevo jugador, arriba") << 6 << "↓ ↓ ↑"
                                                  << "btnJugador4" << 0;
        QTest::newRow("abajo pasa de página") << 50 << "↓ ↓"
                                              << "btnJugador8" << 1;
        QTest::newRow("arriba vuelve de página") << 50 << "↓ ↓ ↑"
                                                 << "btnJugador4" << 0;
        QTest::newRow("a la derecha pasa de página") << 50 << "→ → → → → → → →"
                                                     << "btnJugador8" << 1;
        QTest::newRow("avance de página") << 50 << "AvPág AvPág"
                                          << "btnJugador16" << 2;
        QTest::newRow("avance de página en la última, nada") << 50 << "Fin AvPág"
                                                             << "btnJugador49" << 6;
        // Fin reaches card 49, the second card of page 6 (48 and 49); RePág keeps that place and
        // gives card 41, the second of page 5 (40 to 47).
        QTest::newRow("retroceso de página") << 50 << "Fin RePág"
                                             << "btnJugador41" << 5;
        QTest::newRow("inicio") << 50 << "Fin Inicio"
                                << "btnJugador0" << 0;
        QTest::newRow("sin niños, empieza en Nuevo jugador") << 0 << ""
                                                             << "btnNuevo" << 0;
        QTest::newRow("sin niños, a la derecha") << 0 << "→"
                                                 << "btnInvitado" << 0;
        // With no children, → reaches btnInvitado, ↑ does nothing and ← comes back to btnNuevo.
        QTest::newRow("sin niños, arriba, nada") << 0 << "→ ↑ ←"
                                                 << "btnNuevo" << 0;
    }
    void lasFlechasMuevenEntreTarjetasYPaginas()
    {
        QFETCH(int, ninos);
        QFETCH(QString, teclas);
        QFETCH(QString, enfocado);
        QFETCH(int, pagina);
        const auto dialogo = Abierto(Ninos(ninos));
        QVERIFY(dialogo);
        Pulsar(*dialogo, teclas);
        QCOMPARE(Enfocado(*dialogo), enfocado);
        QCOMPARE(dialogo->pagina(), pagina);
        // Only the page's cards show, and the focused one among them.
        for (int i = 0; i < ninos; ++i)
            QCOMPARE(Numerados<BotonAnimal>(*dialogo, "btnJugador%1", 0)[i]->isVisible(),
                     i / TfrmJugador::kPorPagina == pagina);
        QVERIFY(dialogo->focusWidget()->isVisible());
        QVERIFY(dialogo->isVisible());
    }

    // Ana, alba, Álvaro and Ángel start with "a"; Ñoño with "ñ", not "n".
    void unaLetraSaltaAlSiguienteNinoQueEmpiezaPorElla_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("enfocado");
        QTest::newRow("a: el siguiente con a") << "a"
                                               << "btnJugador2";
        QTest::newRow("A mayúscula también") << "A"
                                             << "btnJugador2";
        QTest::newRow("a a: las tildes no cuentan") << "a a"
                                                    << "btnJugador3";
        QTest::newRow("a a a a: vuelve a empezar") << "a a a a"
                                                   << "btnJugador0";
        QTest::newRow("n no es ñ") << "n"
                                   << "btnJugador5";
        QTest::newRow("ñ") << "ñ"
                           << "btnJugador4";
        QTest::newRow("n n: sólo hay uno, se queda") << "n n"
                                                     << "btnJugador5";
        QTest::newRow("z: nadie, se queda") << "z"
                                            << "btnJugador0";
        QTest::newRow("7: un número") << "7"
                                      << "btnJugador7";
        QTest::newRow("a en otra página") << "b a a a"
                                          << "btnJugador8";
    }
    void unaLetraSaltaAlSiguienteNinoQueEmpiezaPorElla()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, enfocado);
        // Indexes 0 to 8 as listed; from card 0, "a a a a" visits 2, 3, 8 and back to 0, since
        // Álvaro's accent and Ángel's leading spaces are ignored. "b a a a" goes 1, 2, 3 and then
        // 8 on page 1.
        const QList<Jugador> ninos{{"Ana", "gato"},    {"Bruno", "oso"},   {"alba", "pez"},
                                   {"Álvaro", "leon"}, {"Ñoño", "rana"},   {"Nico", "buho"},
                                   {"😀 Sol", "pez"},   {"7 Mares", "pez"}, {"  Ángel", "oso"}};
        const auto dialogo = Abierto(ninos);
        QVERIFY(dialogo);
        Pulsar(*dialogo, teclas);
        QCOMPARE(Enfocado(*dialogo), enfocado);
        QVERIFY(dialogo->focusWidget()->isVisible());
    }

    void introEligeEscapeJuegaSinGuardar_data()
    {
        QTest::addColumn<int>("ninos");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        const int guardado = int(EleccionJugador::Tipo::Guardado);
        const int invitado = int(EleccionJugador::Tipo::Invitado);
        // Each row's index is into the whole list, so card 49 on the last page gives 49.
        QTest::newRow("Intro") << 6 << "→ Intro" << int(QDialog::Accepted) << guardado << 1;
        QTest::newRow("Espacio") << 6 << "↓ Espacio" << int(QDialog::Accepted) << guardado << 4;
        QTest::newRow("en otra página")
            << 50 << "Fin Intro" << int(QDialog::Accepted) << guardado << 49;
        QTest::newRow("Escape") << 6 << "→ Esc" << int(QDialog::Rejected) << invitado << -1;
        // "↓ ↓ →" reaches btnInvitado, and choosing it ends the same way as Esc: rejected, as a
        // guest, with index -1.
        QTest::newRow("Jugar sin guardar")
            << 6 << "↓ ↓ → Intro" << int(QDialog::Rejected) << invitado << -1;
        QTest::newRow("sin niños, Escape")
            << 0 << "Esc" << int(QDialog::Rejected) << invitado << -1;
    }
    void introEligeEscapeJuegaSinGuardar()
    {
        QFETCH(int, ninos);
        QFETCH(QString, teclas);
        QFETCH(int, resultado);
        QFETCH(int, tipo);
        QFETCH(int, indice);
        const auto dialogo = Abierto(Ninos(ninos));
        QVERIFY(dialogo);
        Pulsar(*dialogo, teclas);
        // Every row closes the dialog, whether accepted or rejected.
        QVERIFY(!dialogo->isVisible());
        QCOMPARE(dialogo->result(), resultado);
        QCOMPARE(int(dialogo->eleccion().tipo), tipo);
        QCOMPARE(dialogo->eleccion().indice, indice);
    }

    void unClicEligeAlNino()
    {
        const auto dialogo = Abierto(Ninos(12));
        QVERIFY(dialogo);
        QTest::mouseClick(Hijo<BotonBrillante>(*dialogo, "btnSiguiente"), Qt::LeftButton);
        QCOMPARE(dialogo->pagina(), 1);
        QCOMPARE(Enfocado(*dialogo), "btnJugador8"); // the focus follows to the new page
        // Card 10 is the third of page 1; the choice reports its index in the whole list, 10.
        QTest::mouseClick(Numerados<BotonAnimal>(*dialogo, "btnJugador%1", 0)[10], Qt::LeftButton);
        QCOMPARE(dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(dialogo->eleccion().indice, 10);
    }

    // Keys of the game's word, typed on while the dialog appears, choose nothing.
    void lasTeclasDelPrimerMedioSegundoNoEligen()
    {
        TfrmJugador dialogo(nullptr, Ninos(3));
        qint64 ahora = 0;
        // A local counter captured by reference lets this test set the clock to any time, unlike
        // Abierto's.
        dialogo.guarda.FijarRelojes([&] { return ahora; }, [] { return std::nullopt; });
        dialogo.open();
        dialogo.setResult(-1);
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        // One millisecond before the wait ends, all three keys are refused: the dialog stays open
        // and the focus stays on the first card.
        ahora = GuardaTeclas::kEsperaMs - 1;
        Pulsar(dialogo, "→ Intro Esc");
        QVERIFY(dialogo.isVisible());
        QCOMPARE(Enfocado(dialogo), "btnJugador0");
        // At exactly kEsperaMs the same kind of key is accepted.
        ahora = GuardaTeclas::kEsperaMs;
        Pulsar(dialogo, "Intro");
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    }

    void sinNinosSoloNuevoJugadorYJugarSinGuardar()
    {
        const auto dialogo = Abierto({});
        QVERIFY(dialogo);
        QVERIFY(Numerados<BotonAnimal>(*dialogo, "btnJugador%1", 0).isEmpty());
        QVERIFY(Hijo<QLabel>(*dialogo, "lblVacio")->isVisible());
        QVERIFY(!Hijo<QLabel>(*dialogo, "lblPagina")->isVisible());
        QVERIFY(!Hijo<BotonBrillante>(*dialogo, "btnAnterior")->isVisible());
        QVERIFY(!Hijo<BotonBrillante>(*dialogo, "btnSiguiente")->isVisible());
        QStringList botones;
        // findChildren gives the buttons in child order, so the comparison below also checks that
        // order.
        for (const BotonAnimal* boton : dialogo->findChildren<BotonAnimal*>()) {
            if (boton->isVisible())
                botones << boton->text();
        }
        QCOMPARE(botones, QStringList({"Nuevo jugador", "Jugar sin guardar"}));
        // The focus starts on btnNuevo when there are no children, so Intro opens name entry.
        Pulsar(*dialogo, "Intro");
        QVERIFY(dialogo->pidiendoNombre());
        QCOMPARE(Enfocado(*dialogo), "txtNombre");
    }

    void conMuchosNinosHayPaginas()
    {
        const auto dialogo = Abierto(Ninos(50));
        QVERIFY(dialogo);
        // 50 children at eight a page need 7 pages, the last holding 49 and 50.
        QCOMPARE(dialogo->paginas(), 7);
        QCOMPARE(Hijo<QLabel>(*dialogo, "lblPagina")->text(), "Página 1 de 7");
        QVERIFY(!Hijo<BotonBrillante>(*dialogo, "btnAnterior")->isEnabled());
        Pulsar(*dialogo, "Fin");
        QCOMPARE(Hijo<QLabel>(*dialogo, "lblPagina")->text(), "Página 7 de 7");
        QVERIFY(!Hijo<BotonBrillante>(*dialogo, "btnSiguiente")->isEnabled());
        // Every card lies inside the dialog, clear of the page row and the two buttons.
        for (const BotonAnimal* boton : Numerados<BotonAnimal>(*dialogo, "btnJugador%1", 0)) {
            const QRect zona(boton->mapTo(dialogo.get(), QPoint()), boton->size());
            QVERIFY(dialogo->rect().contains(zona));
            // A card's bottom must lie above the top of the page label.
            QVERIFY(zona.bottom() <
                    Hijo<QLabel>(*dialogo, "lblPagina")->mapTo(dialogo.get(), QPoint()).y());
        }
    }

    void problemasDelNombre_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("problema");
        const QString vacio = "Escribe tu nombre, por favor.";
        const QString largo = "Un nombre puede tener 40 letras como mucho.";
        const QString repetido =
            "Ya hay un jugador con ese nombre: búscalo en la lista o escribe otro.";
        // An empty result means the name is accepted.
        QTest::newRow("vacío") << "" << vacio;
        // Names are trimmed first, so spaces and a tab alone count as empty, and Sofía with spaces
        // around passes.
        QTest::newRow("sólo espacios") << " \t  " << vacio;
        QTest::newRow("con espacios alrededor") << "  Sofía  "
                                                << "";
        QTest::newRow("40 letras") << QString(40, u'x') << "";
        QTest::newRow("41 letras") << QString(41, u'x') << largo;
        // Each 🦊 is two UTF-16 units, so 40 of them are 80 QChars; the limit counts characters,
        // not units.
        QTest::newRow("40 emoji son 40 letras") << QString("🦊").repeated(40) << "";
        QTest::newRow("41 emoji") << QString("🦊").repeated(41) << largo;
        QTest::newRow("ya existe") << "Ana" << repetido;
        // The check against existing names ignores case and surrounding spaces, so " ana " clashes
        // with Ana.
        QTest::newRow("ya existe, en minúsculas y con espacios") << " ana " << repetido;
        QTest::newRow("comillas y SQL") << "Robert'); DROP TABLE jugadores;--"
                                        << "";
    }
    void problemasDelNombre()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, problema);
        QCOMPARE(ProblemaNombre(nombre, {{"Ana", "gato"}, {"Bruno", "oso"}}), problema);
    }

    void unNinoNuevoEligeNombreYAnimal()
    {
        const auto dialogo = Abierto({{"Ana", "gato"}, {"Bruno", "perro"}});
        QVERIFY(dialogo);
        // From card 0, ↓ reaches btnNuevo because the second row is empty, and Intro opens name
        // entry.
        Pulsar(*dialogo, "↓ Intro");
        QVERIFY(dialogo->pidiendoNombre());
        QCOMPARE(Hijo<QLabel>(*dialogo, "lblTitulo")->text(), "Nuevo jugador");
        // The first animal no child has is chosen already.
        QVERIFY(dialogo->findChild<BotonAnimal*>("btnAnimal_conejo")->isChecked());

        // No name: a sentence, and the dialog stays.
        Pulsar(*dialogo, "Intro");
        // Intro with an empty name shows the warning and keeps the focus in the field.
        QVERIFY(dialogo->isVisible());
        QCOMPARE(Hijo<QLabel>(*dialogo, "lblAviso")->text(), "Escribe tu nombre, por favor.");
        QCOMPARE(Enfocado(*dialogo), "txtNombre");

        Escribir(Hijo<QLineEdit>(*dialogo, "txtNombre"), "  Sofía ");
        Pulsar(*dialogo, "↓ → ↓");
        // Moving through the animals with the arrows also checks the animal reached, leaving the
        // earlier one unchecked.
        QCOMPARE(Enfocado(*dialogo), "btnAnimal_leon");
        QVERIFY(dialogo->findChild<BotonAnimal*>("btnAnimal_leon")->isChecked());
        QVERIFY(!dialogo->findChild<BotonAnimal*>("btnAnimal_conejo")->isChecked());
        Pulsar(*dialogo, "Intro");
        QCOMPARE(dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(int(dialogo->eleccion().tipo), int(EleccionJugador::Tipo::Nuevo));
        // The name comes back trimmed, without the spaces typed around it.
        QCOMPARE(dialogo->eleccion().nuevo, Jugador({"Sofía", "leon"}));
    }

    void conElRatonTambien()
    {
        const auto dialogo = Abierto({});
        QVERIFY(dialogo);
        QTest::mouseClick(Hijo<BotonAnimal>(*dialogo, "btnNuevo"), Qt::LeftButton);
        // Clicks reach each control where it shows, not a panel laid over it.
        const auto clic = [&](QWidget* control) {
            const QPoint enDialogo = control->mapTo(dialogo.get(), control->rect().center());
            QWidget* debajo = dialogo->childAt(enDialogo);
            QTest::mouseClick(debajo, Qt::LeftButton, {},
                              debajo->mapFrom(dialogo.get(), enDialogo));
        };
        clic(dialogo->findChild<BotonAnimal*>("btnAnimal_rana"));
        QVERIFY(dialogo->findChild<BotonAnimal*>("btnAnimal_rana")->isChecked());
        clic(Hijo<QLineEdit>(*dialogo, "txtNombre"));
        QCOMPARE(Enfocado(*dialogo), "txtNombre");
        Escribir(Hijo<QLineEdit>(*dialogo, "txtNombre"), "Tomás");
        // Clicking btnListo accepts with the name typed and the animal clicked.
        clic(Hijo<BotonAnimal>(*dialogo, "btnListo"));
        QCOMPARE(dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(dialogo->eleccion().nuevo, Jugador({"Tomás", "rana"}));
    }

    void escapeEnElNinoNuevoVuelveALaLista()
    {
        const auto dialogo = Abierto(Ninos(2));
        QVERIFY(dialogo);
        QTest::mouseClick(Hijo<BotonAnimal>(*dialogo, "btnNuevo"), Qt::LeftButton);
        QVERIFY(dialogo->pidiendoNombre());
        QTest::keyClicks(Hijo<QLineEdit>(*dialogo, "txtNombre"), "Ana");
        // Esc in name entry goes back to the list instead of closing, with the focus on btnNuevo.
        Pulsar(*dialogo, "Esc");
        QVERIFY(dialogo->isVisible());
        QVERIFY(!dialogo->pidiendoNombre());
        QCOMPARE(Hijo<QLabel>(*dialogo, "lblTitulo")->text(), "¿Quién juega?");
        QCOMPARE(Enfocado(*dialogo), "btnNuevo");
        // A second Esc, now in the list, closes the dialog as a guest.
        Pulsar(*dialogo, "Esc");
        QCOMPARE(int(dialogo->eleccion().tipo), int(EleccionJugador::Tipo::Invitado));
    }

    void unNombreNoPasaDeCuarentaLetras()
    {
        const auto dialogo = Abierto({});
        QVERIFY(dialogo);
        Pulsar(*dialogo, "Intro");
        // Typed one by one, the keys after the fortieth are dropped.
        QTest::keyClicks(Hijo<QLineEdit>(*dialogo, "txtNombre"), QString(45, u'x'));
        QCOMPARE(Hijo<QLineEdit>(*dialogo, "txtNombre")->text(), QString(40, u'x'));
        Hijo<QLineEdit>(*dialogo, "txtNombre")->clear();
        Hijo<QLineEdit>(*dialogo, "txtNombre")
            ->insert(QString("🦊").repeated(41)); // pasted: refused whole
        QCOMPARE(Hijo<QLineEdit>(*dialogo, "txtNombre")->text(), QString());
    }

    // Names show as they were typed, never read as markup, cut to one line where long.
    void nombresHostilesSeMuestranComoTexto_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("etiquetas") << "<b>Ana</b><img src=x>";
        QTest::newRow("ampersand") << "Tom & Jerry";
        QTest::newRow("emoji") << "😀🦊 Sofía 👩🏽‍🚀";
        QTest::newRow("comillas y SQL") << "Robert'); DROP TABLE jugadores;--\"";
        QTest::newRow("200 letras") << QString("Ñandú").repeated(40);
        QTest::newRow("saltos de línea") << "uno\ndos\r\ntres\tcuatro\u2028cinco";
        QTest::newRow("vacío") << "";
    }
    void nombresHostilesSeMuestranComoTexto()
    {
        QFETCH(QString, nombre);
        // The dialog is never shown; the first card carries the hostile name and an animal id that
        // does not exist.
        TfrmJugador dialogo(nullptr, {{nombre, "no-existe"}, {"Ana", "gato"}});
        const BotonAnimal* boton = Numerados<BotonAnimal>(dialogo, "btnJugador%1", 0).front();
        QCOMPARE(boton->text(), nombre);
        QCOMPARE(boton->animal(), "gato"); // an unknown animal shows the first one
        QAccessibleInterface* accesible =
            QAccessible::queryAccessibleInterface(const_cast<BotonAnimal*>(boton));
        // Screen readers get the name exactly as typed.
        QCOMPARE(accesible->text(QAccessible::Name), nombre);
        QCOMPARE(accesible->role(), QAccessible::Button);

        // The shown text must fit the text zone on one line; where it differs from UnaLinea's
        // line, it must be that line's start followed by "…".
        const QString mostrado = boton->textoMostrado();
        const QString linea = UnaLinea(nombre);
        QVERIFY(!mostrado.contains(u'\n'));
        QVERIFY(boton->fontMetrics().horizontalAdvance(mostrado) <= boton->zonaTexto().width());
        if (mostrado != linea) {
            QVERIFY2(mostrado.endsWith(u'…'), qPrintable(mostrado));
            QVERIFY(linea.startsWith(mostrado.chopped(1)));
        }
        // Painting the whole dialog must succeed with these names.
        QVERIFY(!dialogo.grab().isNull());
        // Every label is plain text, so tags such as <b> and <img> never render.
        for (const QLabel* etiqueta : dialogo.findChildren<QLabel*>())
            QCOMPARE(etiqueta->textFormat(), Qt::PlainText);
    }

    void seEscalaConSuDueno()
    {
        QWidget dueno;
        escala::Aplicar(&dueno, 0.8);
        TfrmJugador dialogo(&dueno, Ninos(3));
        // A dialog given a scaled owner takes the owner's factor, 0.8.
        QCOMPARE(escala::Factor(&dialogo), 0.8);
        QCOMPARE(dialogo.size(), QSize(576, 400));
        const BotonAnimal* segundo = Numerados<BotonAnimal>(dialogo, "btnJugador%1", 0)[1];
        QCOMPARE(QRect(segundo->mapTo(&dialogo, QPoint()), segundo->size()),
                 escala::Mapear(QRect(196, 70, 156, 150), 0.8));
        // The title's font follows the factor too: 29 × 0.8 = 23.2, which rounds to 23 pixels.
        QCOMPARE(Hijo<QLabel>(dialogo, "lblTitulo")->font().pixelSize(), qRound(29 * 0.8));
        // The picture zone is square and lies inside the card.
        QCOMPARE(segundo->zonaImagen().width(), segundo->zonaImagen().height());
        QVERIFY(segundo->rect().contains(segundo->zonaImagen()));
    }

    // Every animal is compiled in and draws something, and an unknown id falls back.
    void cadaAnimalTieneSuDibujo()
    {
        QSet<QString> ids;
        for (const Animal& animal : Animales()) {
            QVERIFY2(!ids.contains(animal.id), qPrintable(animal.id));
            ids.insert(animal.id);
            QVERIFY(!animal.nombre.isEmpty());
            // Each animal is rendered from its path at 64x64, a corner pixel transparent and the
            // one at (32, 40) opaque.
            const QImage dibujo = imagenes::DibujoSvg(RutaAnimal(animal.id), QSize(64, 64), 1);
            QVERIFY2(!dibujo.isNull(), qPrintable(animal.id));
            // Opaque in the middle, transparent in a corner: a picture, not a blank square.
            QCOMPARE(dibujo.pixelColor(32, 40).alpha(), 255);
            QCOMPARE(dibujo.pixelColor(0, 0).alpha(), 0);
        }
        // At least 12 distinct animals must exist.
        QVERIFY(ids.size() >= 12);
        // An unknown id falls back to the first animal, and so does the path for an id containing
        // "../".
        QCOMPARE(AnimalDeId("dragon").id, Animales().front().id);
        QCOMPARE(RutaAnimal("../x"), RutaAnimal(Animales().front().id));
    }

    void nombresParaElLectorDePantalla()
    {
        TfrmJugador dialogo(nullptr, {{"Ana", "zorro"}});
        // The dialog's accessible name is its title, "¿Quién juega?".
        QCOMPARE(QAccessible::queryAccessibleInterface(&dialogo)->text(QAccessible::Name),
                 "¿Quién juega?");
        // A card's description is the animal's display name, "Zorro" for the id zorro.
        QCOMPARE(
            Numerados<BotonAnimal>(dialogo, "btnJugador%1", 0).front()->accessibleDescription(),
            "Zorro");
        QCOMPARE(QAccessible::queryAccessibleInterface(Hijo<QLineEdit>(dialogo, "txtNombre"))
                     ->text(QAccessible::Name),
                 "¿Cómo te llamas?");
        QCOMPARE(Hijo<BotonBrillante>(dialogo, "btnSiguiente")->accessibleName(),
                 "Página siguiente");
    }
};

QTEST_MAIN(PruebaJugador)
#include "test_jugador.moc"
