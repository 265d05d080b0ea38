// A teacher's own list through the real dialogs: "Mis palabras…", the system's file
// dialog, the preview, and games that draw only from the list; bad files change nothing.
#include "engine/BancoPalabras.h"
#include "tests/ui/Ayudas.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/controles/ListaDesplegable.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untMensaje.h"
#include "ui/ventanas/untPrincipal.h"
#include "ui/ventanas/untVistaPrevia.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Opens the settings from the gear, lets `elegir` work the dialog, then presses "Aceptar".
void Configurar(TfrmPrincipal& ventana, std::function<void(TfrmConfiguracion&)> elegir)
{
    // The handler is registered before the click because the click is what opens the settings
    // dialog. Pressing "btnCerrar" is how the chosen settings get applied.
    AlAbrirse<TfrmConfiguracion>([elegir](TfrmConfiguracion& dialogo) {
        elegir(dialogo);
        QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "btnCerrar"), Qt::LeftButton);
    });
    QTest::mouseClick(Hijo<ImagenSvg>(ventana, "Image4"), Qt::LeftButton);
}

// The words a whole game draws, typed one after another.
std::set<std::u32string> PalabrasDeUnaPartida(TfrmPrincipal& ventana)
{
    // A set, so a word drawn several times in one game counts once.
    std::set<std::u32string> vistas;
    motor::MotorPractica& motor = ventana.motor();
    // The number of words in one game. The loop types exactly that many, so the last word typed
    // ends the game.
    const int palabras = motor.palabrasPartida();
    for (int i = 1; i <= palabras; ++i) {
        const std::u32string palabra = motor.palabraActual();
        vistas.insert(palabra);
        // The congratulation opens when the last word is finished, so its handler must be in place
        // before that word is typed. Accepting it starts a new game rather than ending.
        if (i == palabras) // the congratulation: play again
            AlAbrirse<TfrmMensaje>([](TfrmMensaje& d) { d.accept(); });
        for (char32_t c : palabra)
            ventana.FormKeyPress(c);
    }
    return vistas;
}

} // namespace

class PruebaListas : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmPrincipal> ventana;
    // Holds the files each test writes. They are removed with the directory when the test object
    // goes.
    QTemporaryDir carpeta;

    QString Escribir(const QString& nombre, const QByteArray& bytes)
    {
        const QString ruta = carpeta.filePath(nombre);
        QFile archivo(ruta);
        // A test cannot go on without its file, so the whole run stops here.
        if (!archivo.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(ruta));
        archivo.write(bytes);
        return ruta;
    }

private slots:
    void init()
    {
        // init runs before every test, so each one starts from a fresh main window with the bank
        // in play.
        ventana = VentanaMostrada();
        QVERIFY(ventana);
    }
    void cleanup() { ventana.reset(); }

    // The whole way: the button, the file dialog, the preview with a skipped word, then
    // games that draw only from the list, under the settings as the bank is.
    void unaListaDesdeLosAjustes()
    {
        // The words are split by commas, semicolons, spaces and CRLF. «garçon» is dropped for its
        // ç, which leaves the three words checked below.
        const QString ruta = Escribir("semana.txt", "sol, luna; garçon\r\nÑandú");
        QString resumen, motivo, titulo;
        bool filtroDelDialogo = false;
        Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
            QCOMPARE(Hijo<BotonBrillante>(dialogo, "btnMisPalabras")->text(), "Mis palabras…");
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->currentText(),
                     "Palabras de Teclarina");
            QVERIFY(!Hijo<BotonBrillante>(dialogo, "btnQuitarLista")->isEnabled());
            // The file dialog's handler and then the preview's are registered before the key
            // press, since that press opens the file dialog and accepting it opens the preview.
            AlAbrirse<QFileDialog>([&](QFileDialog& archivos) {
                filtroDelDialogo =
                    archivos.nameFilters() == QStringList{"Listas de palabras (*.txt *.csv)"};
                archivos.selectFile(ruta);
                // Calls the accept slot by name, as if the user had confirmed the selected file.
                QMetaObject::invokeMethod(&archivos, "accept");
            });
            AlAbrirse<TfrmVistaPrevia>([&](TfrmVistaPrevia& previa) {
                titulo = Hijo<QLabel>(previa, "lblTitulo")->text();
                resumen = Hijo<QLabel>(previa, "lblResumen")->text();
                // Filled only when exactly one word was left out. With any other count it stays
                // empty and the comparison below fails.
                motivo = Hijo<QListWidget>(previa, "lstDescartadas")->count() == 1
                             ? Hijo<QListWidget>(previa, "lstDescartadas")->item(0)->text()
                             : QString();
                QTest::keyClick(Hijo<BotonBrillante>(previa, "btnUsar"), Qt::Key_Return);
            });
            // From the keyboard, as a teacher without a mouse would.
            Hijo<BotonBrillante>(dialogo, "btnMisPalabras")->setFocus();
            QTest::keyClick(Hijo<BotonBrillante>(dialogo, "btnMisPalabras"), Qt::Key_Space);
            // After "btnUsar", the combo shows the new list with its count of accepted words, and
            // the remove button becomes active.
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->currentText(),
                     "semana.txt (3 palabras)");
            QCOMPARE(dialogo.listaElegida(), ruta);
            QVERIFY(Hijo<BotonBrillante>(dialogo, "btnQuitarLista")->isEnabled());
        });
        QVERIFY(filtroDelDialogo);
        QCOMPARE(titulo, "Mis palabras: «semana.txt»");
        QCOMPARE(resumen, "Se han tomado 3 palabras. Esta se queda fuera:");
        QCOMPARE(motivo, "«garçon»: la ç no está en este teclado");

        // The list takes effect only after the settings are accepted, and the game then draws from
        // its three words alone.
        QCOMPARE(ventana->listaEnJuego(), ruta);
        QCOMPARE(ventana->motor().seleccion(),
                 (std::vector<std::u32string>{U"sol", U"luna", U"Ñandú"}));
        QCOMPARE(ventana->motor().palabrasPartida(), 24);
        const std::set<std::u32string> jugadas = PalabrasDeUnaPartida(*ventana);
        QVERIFY(!jugadas.empty());
        for (const std::u32string& palabra : jugadas)
            QVERIFY(palabra == U"sol" || palabra == U"luna" || palabra == U"Ñandú");

        // The dialog opens on the list in play; the settings apply to it as to the bank.
        Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->currentText(),
                     "semana.txt (3 palabras)");
            // Only «luna» survives the letter choice, so the setting filters the list's words just
            // as it would the bank's.
            QTest::keyClick(Hijo<ListaDesplegable>(dialogo, "cmbSeleccionLetra"), 'l');
        });
        QCOMPARE(ventana->motor().seleccion(), std::vector<std::u32string>{U"luna"});
        Configurar(*ventana, [](TfrmConfiguracion& d) {
            // No word of the list fits this letter. The game then has zero words, and the text
            // label reports it for screen readers.
            QTest::keyClick(Hijo<ListaDesplegable>(d, "cmbSeleccionLetra"), 'w');
        });
        QCOMPARE(ventana->motor().palabrasPartida(), 0);
        QCOMPARE(Hijo<EtiquetaMarcado>(*ventana, "lblTexto")->accessibleName(), "No hay palabras");
    }

    // A bad file: its sentence below the buttons, and the words in play stay.
    void unArchivoMaloNoCambiaNada_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("vacío") << QByteArray("") << "El archivo «malo.txt» está vacío.";
        // The length is given explicitly so that the zero bytes stay in the array. Built from a
        // char pointer alone, the array would end at the first zero.
        QTest::newRow("binario") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                 << "El archivo «malo.txt» no es de texto: guárdalo como texto "
                                    "(.txt) y ábrelo otra vez.";
    }
    void unArchivoMaloNoCambiaNada()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, aviso);
        const QString ruta = Escribir("malo.txt", bytes);
        Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
            // Skips the file dialog. No preview handler is set up, since a bad file must not reach
            // the preview.
            dialogo.AbrirLista(ruta);
            QCOMPARE(Hijo<QLabel>(dialogo, "lblAvisoLista")->text(), aviso);
            // Only the bank's entry stays in the combo; the bad file is never added.
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->count(), 1);
        });
        QVERIFY(ventana->listaEnJuego().isEmpty());
        // The whole bank is still in play, as before the attempt.
        QCOMPARE(ventana->motor().TamanoSeleccion(), motor::kTamanoBanco);
    }

    // Nothing typeable: the preview says so and only cancels; the bank stays in play.
    void sinPalabrasQueEscribirSoloSeCancela()
    {
        // Two words carry a ç and the third is digits, so none of the three can be typed and all
        // are discarded.
        const QString ruta = Escribir("francés.txt", "garçon façade 2024");
        bool usarActivo = true;
        QString resumen;
        int descartadas = 0;
        Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
            AlAbrirse<TfrmVistaPrevia>([&](TfrmVistaPrevia& previa) {
                usarActivo = Hijo<BotonBrillante>(previa, "btnUsar")->isEnabled();
                resumen = Hijo<QLabel>(previa, "lblResumen")->text();
                descartadas = Hijo<QListWidget>(previa, "lstDescartadas")->count();
                // Escape is the only way out, as "btnUsar" is disabled.
                QTest::keyClick(&previa, Qt::Key_Escape);
            });
            dialogo.AbrirLista(ruta);
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->count(), 1);
        });
        QVERIFY(!usarActivo);
        QCOMPARE(resumen, "Ninguna palabra de esta lista se puede escribir con este teclado.");
        QCOMPARE(descartadas, 3);
        QCOMPARE(ventana->motor().TamanoSeleccion(), motor::kTamanoBanco);
    }

    // Lists are kept for the session: chosen again, or removed (back to the bank).
    void seEligenOtraVezYSeQuitan()
    {
        const QString primera = Escribir("primera.txt", "sol luna");
        const QString segunda = Escribir("segunda.txt", "mar");
        // Both lists are used one after the other, and the later one ends up in play.
        for (const QString& ruta : {primera, segunda}) {
            Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
                AlAbrirse<TfrmVistaPrevia>([](TfrmVistaPrevia& p) {
                    QTest::mouseClick(Hijo<BotonBrillante>(p, "btnUsar"), Qt::LeftButton);
                });
                dialogo.AbrirLista(ruta);
            });
        }
        QCOMPARE(ventana->motor().seleccion(), std::vector<std::u32string>{U"mar"});

        Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
            // The bank plus the two lists, with the most recent first: «segunda» at 1, «primera»
            // at 2. The singular "palabra" is used for a count of one.
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->count(), 3);
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->itemText(1),
                     "segunda.txt (1 palabra)");
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->itemText(2),
                     "primera.txt (2 palabras)");
            // Choosing an earlier list from the combo puts it back in play without reading the
            // file again.
            Hijo<ListaDesplegable>(dialogo, "cmbListas")->setCurrentIndex(2);
        });
        QCOMPARE(ventana->listaEnJuego(), primera);
        QCOMPARE(ventana->motor().seleccion(), (std::vector<std::u32string>{U"sol", U"luna"}));

        Configurar(*ventana, [&](TfrmConfiguracion& dialogo) {
            QCOMPARE(dialogo.listaElegida(), primera);
            // Removing the chosen list falls back to the bank. The combo keeps the bank and the
            // other list, and the store keeps one list.
            QTest::mouseClick(Hijo<BotonBrillante>(dialogo, "btnQuitarLista"), Qt::LeftButton);
            QCOMPARE(Hijo<ListaDesplegable>(dialogo, "cmbListas")->count(), 2);
            QCOMPARE(dialogo.listaElegida(), QString());
        });
        QVERIFY(ventana->listaEnJuego().isEmpty());
        QCOMPARE(ventana->motor().TamanoSeleccion(), motor::kTamanoBanco);
        QCOMPARE(ventana->almacenListas().Listas().size(), 1);
    }

    // The command line's list: the preview over the game, then a game on the list.
    void laListaDeLaLineaDeComandos()
    {
        // The accented letters are single bytes here, not UTF-8, yet the reading must still give
        // the four words compared below.
        const QString ruta = Escribir("inicio.txt", "ni\xF1o acci\xF3n ping\xFCino \xD1"
                                                    "and\xFA");
        // Reads and checks the file the way the start-up path does, against the Spain layout,
        // before handing the result to the window.
        const listas::LecturaLista lectura = listas::LeerArchivo(ruta);
        QVERIFY(lectura.error.isEmpty());
        AlAbrirse<TfrmVistaPrevia>([](TfrmVistaPrevia& previa) {
            QCOMPARE(Hijo<QLabel>(previa, "lblResumen")->text(), "Se han tomado 4 palabras.");
            // With nothing discarded, the list of left-out words stays hidden.
            QVERIFY(!Hijo<QListWidget>(previa, "lstDescartadas")->isVisible());
            QTest::mouseClick(Hijo<BotonBrillante>(previa, "btnUsar"), Qt::LeftButton);
        });
        ventana->OfrecerLista(ruta,
                              listas::Comprobar(lectura.palabras, motor::Distribucion::Espana));
        // Retried until it holds or times out, because the list is in play only once the preview
        // has been accepted.
        QTRY_COMPARE(ventana->listaEnJuego(), ruta);
        QCOMPARE(ventana->motor().seleccion(),
                 (std::vector<std::u32string>{U"niño", U"acción", U"pingüino", U"Ñandú"}));
        // No modal dialog may be left open over the game.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PruebaListas)
#include "test_listas.moc"
