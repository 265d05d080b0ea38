/*
 * Exercises TfrmCamino through QTest data tables: each _data slot lists rows, and its paired slot
 * fetches one row and checks a dialog built for that row's open level. Abierto builds, shows and
 * activates the dialog so keystrokes reach its focused stone. NivelConFoco turns whatever widget
 * holds the application focus back into a level number, so keyboard rows can read where the focus
 * went without holding pointers. Each row owns its own dialog, so nothing carries between rows.
 */
#include "tests/ui/Ayudas.h"
// "Mi camino" on a netbook screen: which stones are won, open and locked, moving between
// them from the keyboard, choosing with keys and the mouse, the names a screen reader
// hears, and the dialog fitting the screen at the owner's factor.
#include "engine/Camino.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/ventanas/untCamino.h"

#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

using Estado = PiedraCamino::Estado;
// Registers std::optional<int> with Qt's meta-type system so it can be a QTest column and a QFETCH
// type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The number of levels: rows use N for the last stone and N + 1 or more for a game with every
// level won.
constexpr int N = motor::kNumeroNiveles;

// The dialog shown and active, so keys reach its focused stone.
std::unique_ptr<TfrmCamino> Abierto(int nivelAbierto, QWidget* dueno = nullptr)
{
    auto dialogo = std::make_unique<TfrmCamino>(dueno, nivelAbierto);
    dialogo->show();
    dialogo->activateWindow();
    // Gives null when the window does not become active within the wait; every caller QVERIFYs it,
    // so the row fails before any key is sent.
    if (!QTest::qWaitForWindowActive(dialogo.get()))
        return nullptr;
    return dialogo;
}

int NivelConFoco()
{
    auto* piedra = qobject_cast<PiedraCamino*>(QApplication::focusWidget());
    // Gives 0 when the focus is on no stone, a value no stone has, since piedra(0) is null.
    return piedra ? piedra->nivel() : 0;
}

} // namespace

class PruebaCaminoVentana : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    // `abierto` as the caller gives it; the stones before the open level are won, it is
    // next, the rest are locked; the focus starts on the next one (the last when all won).
    void estadosDeLasPiedras_data()
    {
        QTest::addColumn<int>("abierto");
        QTest::addColumn<int>("siguiente"); // 0: every level won
        QTest::addColumn<int>("foco");
        QTest::newRow("primer nivel") << 1 << 1 << 1;
        QTest::newRow("nivel 5") << 5 << 5 << 5;
        QTest::newRow("último nivel") << N << N << N;
        QTest::newRow("todo superado") << N + 1 << 0 << N;
        // Out-of-range values are clamped by the dialog: 0 acts as 1, and N + 7 as every level
        // won.
        QTest::newRow("por debajo: el primero") << 0 << 1 << 1;
        QTest::newRow("por encima: todo superado") << N + 7 << 0 << N;
    }
    void estadosDeLasPiedras()
    {
        QFETCH(int, abierto);
        QFETCH(int, siguiente);
        QFETCH(int, foco);
        const auto dialogo = Abierto(abierto);
        QVERIFY(dialogo);
        // With every level won there is no next stone, so limite goes past N and every stone comes
        // out won. For abierto 5: stones 1–4 are won, 5 is next and 6 to N are locked.
        const int limite = siguiente == 0 ? N + 1 : siguiente;
        for (int nivel = 1; nivel <= N; ++nivel) {
            const PiedraCamino* piedra = dialogo->piedra(nivel);
            QVERIFY(piedra);
            const Estado esperado = nivel < limite    ? Estado::Superado
                                    : nivel == limite ? Estado::Siguiente
                                                      : Estado::Cerrado;
            QCOMPARE(piedra->estado(), esperado);
            QCOMPARE(piedra->isEnabled(), esperado != Estado::Cerrado);
            // A locked stone is disabled and takes no focus, which keeps Tab and the arrows off it
            // in the keyboard rows.
            QCOMPARE(piedra->focusPolicy(), piedra->isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
        }
        QVERIFY(!dialogo->piedra(0));
        QVERIFY(!dialogo->piedra(N + 1));
        QCOMPARE(NivelConFoco(), foco);
    }

    // Keys pressed from a stone; where the focus ends, and Enter then chooses that level.
    void moverseConElTeclado_data()
    {
        QTest::addColumn<int>("abierto");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QList<int>>("teclas");
        QTest::addColumn<int>("hasta");
        // Keys are kept as plain ints to fit the QList<int> column and cast back to Qt::Key when
        // pressed.
        const int izq = Qt::Key_Left, der = Qt::Key_Right, arr = Qt::Key_Up, aba = Qt::Key_Down;
        QTest::newRow("derecha por la fila") << 5 << 1 << QList{der, der} << 3;
        // Right stops on the open stone 5, since 6 is locked.
        QTest::newRow("derecha no pasa del siguiente") << 5 << 3 << QList{der, der, der} << 5;
        QTest::newRow("izquierda al principio no se mueve") << 5 << 1 << QList{izq} << 1;
        QTest::newRow("abajo sin nada abierto debajo") << 5 << 5 << QList{aba} << 5;
        QTest::newRow("abajo salta las cerradas") << 8 << 1 << QList{aba} << 8;
        // The second row runs backwards: from 6, two presses of Left reach 8, and Up from 12 lands
        // on 9.
        QTest::newRow("la fila de vuelta va a la izquierda") << 8 << 6 << QList{izq, izq} << 8;
        QTest::newRow("izquierda no entra en las cerradas") << 8 << 8 << QList{izq} << 8;
        QTest::newRow("abajo y arriba") << 8 << 5 << QList{aba, arr} << 5;
        QTest::newRow("arriba desde la última fila") << 12 << 12 << QList{arr} << 9;
        QTest::newRow("arriba desde la primera fila") << 8 << 2 << QList{arr} << 2;
        QTest::newRow("todo superado: de la meta al principio")
            << N + 1 << N << QList{arr, arr, izq, izq, izq, izq} << 1;
        QTest::newRow("Inicio y Fin") << 8 << 8 << QList{int(Qt::Key_Home)} << 1;
        QTest::newRow("Fin va al siguiente") << 8 << 2 << QList{int(Qt::Key_End)} << 8;
        QTest::newRow("Tab sigue el camino") << 3 << 1 << QList{int(Qt::Key_Tab)} << 2;
        // With only 1–3 open, Tab from 3 comes round to 1 instead of reaching a locked stone.
        QTest::newRow("Tab salta las cerradas") << 3 << 3 << QList{int(Qt::Key_Tab)} << 1;
    }
    void moverseConElTeclado()
    {
        QFETCH(int, abierto);
        QFETCH(int, desde);
        QFETCH(QList<int>, teclas);
        QFETCH(int, hasta);
        const auto dialogo = Abierto(abierto);
        QVERIFY(dialogo);
        dialogo->piedra(desde)->setFocus();
        QCOMPARE(NivelConFoco(), desde);
        // Each key goes to whichever widget is focused at that moment, so presses chain from where
        // the last one left the focus.
        for (const int tecla : teclas)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
        QCOMPARE(NivelConFoco(), hasta);
        QVERIFY(dialogo->isVisible());
        // Return on the reached stone must close the dialog as accepted with that level, proving
        // the focus landed on a stone that can be chosen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialogo->isVisible());
        QCOMPARE(dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(dialogo->nivelElegido(), std::optional(hasta));
    }

    // What each way of answering gives: keys on the stone with the focus (the open one),
    // or clicks.
    void elegirOCerrar_data()
    {
        QTest::addColumn<int>("abierto");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<std::optional<int>>("elegido");
        const std::optional<int> ninguno;
        QTest::newRow("Return") << 5 << "Return" << std::optional(5);
        QTest::newRow("Enter") << 5 << "Enter" << std::optional(5);
        QTest::newRow("Espacio") << 5 << "Space" << std::optional(5);
        QTest::newRow("Escape") << 5 << "Escape" << ninguno;
        QTest::newRow("todo superado: Return, el último") << N + 1 << "Return" << std::optional(N);
        QTest::newRow("clic en uno superado") << 5 << "clic 2" << std::optional(2);
        QTest::newRow("clic en el siguiente") << 5 << "clic 5" << std::optional(5);
        QTest::newRow("Cerrar") << 5 << "Cerrar" << ninguno;
        QTest::newRow("una letra no hace nada") << 5 << "A" << ninguno;
        QTest::newRow("clic en uno cerrado no hace nada") << 5 << "clic 6" << ninguno;
        QTest::newRow("clic en el último cerrado") << 1 << "clic 14" << ninguno;
    }
    void elegirOCerrar()
    {
        QFETCH(int, abierto);
        QFETCH(QString, accion);
        QFETCH(std::optional<int>, elegido);
        const auto dialogo = Abierto(abierto);
        QVERIFY(dialogo);
        // Rejected is 0, so a dialog left open would look rejected. The -1 lets the final check
        // tell the two apart.
        dialogo->setResult(-1); // showing resets it to 0
        // Taken before acting: on opening, the focus is on the next stone, or on the last when all
        // are won, so key rows answer from there.
        QWidget* foco = QApplication::focusWidget();
        if (accion.startsWith("clic "))
            QTest::mouseClick(dialogo->piedra(accion.mid(5).toInt()), Qt::LeftButton);
        else if (accion == "Cerrar")
            QTest::mouseClick(Hijo<BotonBrillante>(*dialogo, "btnCerrar"), Qt::LeftButton);
        else
            QTest::keyClick(foco, Qt::Key(QKeySequence::fromString(accion)[0].key()));
        QCOMPARE(dialogo->nivelElegido(), elegido);
        // Closing without a choice is a rejection; doing nothing leaves it open.
        const bool cierra = elegido || accion == "Escape" || accion == "Cerrar";
        QCOMPARE(dialogo->isVisible(), !cierra);
        // If still open, the -1 set above; if closed with a level, Accepted; if closed by Escape
        // or Cerrar, Rejected.
        QCOMPARE(dialogo->result(),
                 !cierra ? -1 : int(elegido ? QDialog::Accepted : QDialog::Rejected));
    }

    void nombresAccesibles_data()
    {
        QTest::addColumn<int>("abierto");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("superado") << 5 << 4 << "Nivel 4: R C, superado";
        QTest::newRow("siguiente") << 5 << 5 << "Nivel 5: I P, siguiente";
        QTest::newRow("cerrado") << 5 << 6 << "Nivel 6: B U, cerrado";
        QTest::newRow("el primero, siete teclas") << 1 << 1 << "Nivel 1: F J A L S D E, siguiente";
        QTest::newRow("la tilde, leída") << 5 << 9 << "Nivel 9: tilde, cerrado";
        QTest::newRow("Ñ") << N + 1 << 10 << "Nivel 10: Ñ, superado";
        QTest::newRow("Mayús") << 11 << 11 << "Nivel 11: Mayús, siguiente";
    }
    void nombresAccesibles()
    {
        QFETCH(int, abierto);
        QFETCH(int, nivel);
        QFETCH(QString, nombre);
        // The dialog is never shown; names and roles are read from the hidden widget.
        TfrmCamino dialogo(nullptr, abierto);
        QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(&dialogo);
        QVERIFY(ventana);
        QCOMPARE(ventana->text(QAccessible::Name), QStringLiteral("Mi camino"));
        QCOMPARE(ventana->role(), QAccessible::Dialog);
        QAccessibleInterface* piedra = QAccessible::queryAccessibleInterface(dialogo.piedra(nivel));
        QVERIFY(piedra);
        QCOMPARE(piedra->text(QAccessible::Name), nombre);
        QCOMPARE(piedra->role(), QAccessible::Button);
        // Only the locked stones report the disabled state, matching their disabled widgets.
        QCOMPARE(bool(piedra->state().disabled), nombre.endsWith("cerrado"));
    }

    // The owner's factor carries over, down to what the 1024 × 600 screen holds; every
    // stone, label and button stays inside the dialog and clear of the others.
    void escalaYCabeEnLaPantalla_data()
    {
        QTest::addColumn<qreal>("factorDueno");
        QTest::addColumn<qreal>("factor");
        // The width limits first: 1024 / 651 ≈ 1.573 against 600 / 321 ≈ 1.869.
        const qreal cabe = std::min(1024.0 / 651, 600.0 / 321);
        QTest::newRow("factor 1") << 1.0 << 1.0;
        QTest::newRow("ventana encogida") << 0.75 << 0.75;
        QTest::newRow("más grande que la pantalla") << 2.0 << cabe;
    }
    void escalaYCabeEnLaPantalla()
    {
        QFETCH(qreal, factorDueno);
        QFETCH(qreal, factor);
        QWidget dueno;
        // The factor is set on the owner before the dialog is built with that owner.
        escala::Aplicar(&dueno, factorDueno);
        const auto dialogo = Abierto(5, &dueno);
        QVERIFY(dialogo);
        QCOMPARE(escala::Factor(dialogo.get()), factor);
        QVERIFY(dialogo->screen()->availableGeometry().contains(dialogo->frameGeometry()));
        QCOMPARE(dialogo->frameGeometry().center(),
                 dialogo->screen()->availableGeometry().center());
        // Rounded per side: at 0.75, 488.25 × 240.75 becomes 488 × 241.
        QCOMPARE(dialogo->size(), (QSizeF(651, 321) * factor).toSize());
        // Equal minimum and maximum fix the dialog at that size.
        QCOMPARE(dialogo->minimumSize(), dialogo->maximumSize());

        QList<QWidget*> controles{Hijo<QLabel>(*dialogo, "lblTitulo"),
                                  Hijo<QLabel>(*dialogo, "lblAyuda"),
                                  Hijo<BotonBrillante>(*dialogo, "btnCerrar")};
        for (int nivel = 1; nivel <= N; ++nivel)
            controles << dialogo->piedra(nivel);
        // Controls must keep 3 pixels clear of each edge.
        const QRect dentro = dialogo->rect().adjusted(3, 3, -3, -3); // inside the border
        for (qsizetype i = 0; i < controles.size(); ++i) {
            // Mapped into dialog coordinates, so a control inside another widget is measured
            // against the dialog itself.
            const QRect zona(controles[i]->mapTo(dialogo.get(), QPoint()), controles[i]->size());
            QVERIFY2(dentro.contains(zona), qPrintable(controles[i]->objectName()));
            for (qsizetype j = i + 1; j < controles.size(); ++j)
                QVERIFY2(
                    !controles[i]->geometry().intersects(controles[j]->geometry()),
                    qPrintable(controles[i]->objectName() + " / " + controles[j]->objectName()));
        }
        // At 0.75 the stone's 14 pixels give 10.5 and the title's 26 give 19.5, which qRound makes
        // 11 and 20.
        QCOMPARE(dialogo->piedra(1)->font().pixelSize(), qRound(14 * factor));
        QCOMPARE(Hijo<QLabel>(*dialogo, "lblTitulo")->font().pixelSize(), qRound(26 * factor));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because this Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(PruebaCaminoVentana)
#include "test_camino_ventana.moc"
