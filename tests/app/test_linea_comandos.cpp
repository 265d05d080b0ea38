/*
 * Checks how the program reads its command line in two ways: by calling AnalizarLineaComandos on
 * an argument list that starts with the program name, and by running the built program as a child
 * process with a controlled environment. A parse can let the game start (jugar) with the chosen
 * keyboard, word file, sound level and voice. Otherwise it ends the program with a code and text:
 * 0 with help or version in salida, or 2 with one error line plus the usage line in error. The
 * process rows add exit code 1 for a game with no reachable display, and they show that help,
 * version and argument errors are settled before any display is needed. The last tests cover
 * LeerListaInicial, which splits a word file into the words that can be typed on a layout and the
 * discarded ones.
 */
#include "app/LineaComandos.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// QTest columns need their types known to Qt's meta-type system, so std::optional<QString> is
// declared here to carry the optional keyboard and sound values.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// First line of the usage text: help output must start with it, and every usage error ends with it
// as the line after the error sentence.
const QString kUso = QStringLiteral("Uso: teclarina [OPCIÓN]...");

} // namespace

// Each slot ending in _data fills a table, and QtTest runs the slot of the same name once per row
// of it.
class PruebaLineaComandos : public QObject {
    Q_OBJECT

private slots:
    void juegaConLoQueEntiende_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<std::optional<QString>>("teclado");
        // No options at all still starts a game, and the keyboard is left unset rather than set to
        // a default.
        QTest::newRow("nada") << QStringList{} << std::optional<QString>();
        // The value may follow '=' or come as the next argument, and both forms must fill the same
        // field.
        QTest::newRow("--teclado=espana")
            << QStringList{"--teclado=espana"} << std::optional<QString>("espana");
        QTest::newRow("--teclado latinoamerica")
            << QStringList{"--teclado", "latinoamerica"} << std::optional<QString>("latinoamerica");
        // Repeating the option is not an error: the later value replaces the earlier one.
        QTest::newRow("the last one counts")
            << QStringList{"--teclado=latinoamerica", "--teclado=espana"}
            << std::optional<QString>("espana");
    }

    void palabrasDaElArchivo()
    {
        // A file name with a space comes through whole in both forms, so values are not split on
        // spaces.
        for (const QStringList& argumentos :
             {QStringList{"--palabras=semana 3.txt"}, QStringList{"--palabras", "semana 3.txt"}}) {
            const LineaComandos linea =
                AnalizarLineaComandos(QStringList{"teclarina"} + argumentos);
            QVERIFY(linea.jugar);
            QCOMPARE(linea.palabras, std::optional<QString>("semana 3.txt"));
        }
        // Without --palabras the field stays empty rather than holding a default path.
        QCOMPARE(AnalizarLineaComandos({"teclarina"}).palabras, std::optional<QString>());
    }
    void juegaConLoQueEntiende()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(std::optional<QString>, teclado);
        // The program name goes first as in argv; anywhere else a bare word is an error (see the
        // «hola» row).
        const LineaComandos linea = AnalizarLineaComandos(QStringList{"teclarina"} + argumentos);
        QVERIFY(linea.jugar);
        QCOMPARE(linea.teclado, teclado);
        // Giving only a keyboard leaves the other settings at their defaults, with no sound level
        // chosen and voice off, and nothing is printed on either stream.
        QCOMPARE(linea.sonido, std::nullopt);
        QVERIFY(!linea.voz);
        QVERIFY(linea.salida.isEmpty());
        QVERIFY(linea.error.isEmpty());
    }

    void sonidoYVozParaUnaPartida_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<std::optional<QString>>("sonido");
        QTest::addColumn<bool>("voz");
        // Sound level and --voz combine on one command line; --voz is a flag that turns voice on,
        // and without --sonido the level stays unset.
        QTest::newRow("errores") << QStringList{"--sonido=errores"}
                                 << std::optional<QString>("errores") << false;
        QTest::newRow("ninguno, voz") << QStringList{"--sonido", "ninguno", "--voz"}
                                      << std::optional<QString>("ninguno") << true;
        QTest::newRow("voz") << QStringList{"--voz"} << std::optional<QString>() << true;
    }
    void sonidoYVozParaUnaPartida()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(std::optional<QString>, sonido);
        QFETCH(bool, voz);
        const LineaComandos linea = AnalizarLineaComandos(QStringList{"teclarina"} + argumentos);
        QVERIFY(linea.jugar);
        QCOMPARE(linea.sonido, sonido);
        QCOMPARE(linea.voz, voz);
    }

    void ayudaYVersionTerminanBien_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("principio");
        QTest::addColumn<QString>("linea");
        // Each row gives the exact first line expected and one whole line that must appear
        // somewhere in the output.
        QTest::newRow("--help") << QStringList{"--help"} << kUso
                                << "  --teclado=<distribución>  Teclado en pantalla: espana o "
                                   "latinoamerica (por";
        QTest::newRow("-h") << QStringList{"-h"} << kUso
                            << "  -v, --version             "
                               "Muestra la versión y termina.";
        // With both options the usage text comes out, whatever their order, so help takes
        // precedence over version.
        QTest::newRow("help wins over version")
            << QStringList{"--version", "--help"} << kUso << "Opciones:";
        // For version the expected inner line is empty: "Teclarina 1.0\n" split at '\n' gives
        // {"Teclarina 1.0", ""}, so contains("") holds only when the output ends in a newline.
        QTest::newRow("--version") << QStringList{"--version"} << "Teclarina 1.0"
                                   << "";
        // Asking for the version ends the program even when a game option is also given.
        QTest::newRow("-v with a keyboard")
            << QStringList{"-v", "--teclado=espana"} << "Teclarina 1.0"
            << "";
    }
    void ayudaYVersionTerminanBien()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, principio);
        QFETCH(QString, linea);
        const LineaComandos resultado =
            AnalizarLineaComandos(QStringList{"teclarina"} + argumentos);
        // Help and version never start a game; they exit with 0 and write only to salida.
        QVERIFY(!resultado.jugar);
        QCOMPARE(resultado.codigo, 0);
        QVERIFY(resultado.error.isEmpty());
        // Splitting into lines lets the first line be compared exactly, while any other line only
        // needs to be present somewhere.
        const QStringList lineas = resultado.salida.split(u'\n');
        QCOMPARE(lineas.first(), principio);
        QVERIFY2(lineas.contains(linea), qPrintable(resultado.salida));
        QVERIFY(resultado.salida.endsWith(u'\n'));
    }

    // One line that names what was wrong as it was written, then the usage.
    void loDemasEsUnError_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("long option") << QStringList{"--nada"} << "opción desconocida «--nada»";
        // For an unknown option only the part before '=' is quoted, so «--nada=1» is reported as
        // «--nada».
        QTest::newRow("unknown option with a value")
            << QStringList{"--nada=1"} << "opción desconocida «--nada»";
        QTest::newRow("short option") << QStringList{"-x"} << "opción desconocida «-x»";
        // Short options are not split up: «-hx» is rejected whole, even though -h alone asks for
        // help.
        QTest::newRow("short options together") << QStringList{"-hx"} << "opción desconocida «-hx»";
        // A word with a single dash is not read as a long option and is reported as written.
        QTest::newRow("single-dash word") << QStringList{"-nada"} << "opción desconocida «-nada»";
        // An unknown option is an error even next to --help, so the whole line is checked before
        // help is answered.
        QTest::newRow("unknown option beside help")
            << QStringList{"--help", "--ayuda"} << "opción desconocida «--ayuda»";
        QTest::newRow("invalid keyboard")
            << QStringList{"--teclado=francia"}
            << "distribución de teclado desconocida «francia» (espana o latinoamerica)";
        // Layout names are compared case-sensitively, and an empty value after '=' counts as an
        // unknown name (quoted as «»), not as a missing one.
        QTest::newRow("capitalised keyboard")
            << QStringList{"--teclado=Espana"}
            << "distribución de teclado desconocida «Espana» (espana o latinoamerica)";
        QTest::newRow("empty keyboard")
            << QStringList{"--teclado="}
            << "distribución de teclado desconocida «» (espana o latinoamerica)";
        // A value counts as missing only when the option is the last argument and nothing follows
        // it.
        QTest::newRow("keyboard without a value")
            << QStringList{"--teclado"} << "falta la distribución tras «--teclado»";
        QTest::newRow("list without a file")
            << QStringList{"--palabras"} << "falta el archivo tras «--palabras»";
        // Flags such as --help and --voz reject any value given with '='.
        QTest::newRow("value to an option that takes none")
            << QStringList{"--help=si"} << "la opción «--help» no lleva valor";
        // Any bare word after the program name is rejected, because the parser takes no positional
        // arguments.
        QTest::newRow("argument") << QStringList{"hola"} << "argumento no esperado «hola»";
        QTest::newRow("invalid sound level")
            << QStringList{"--sonido=alto"}
            << "nivel de sonido desconocido «alto» (todos, errores o ninguno)";
        QTest::newRow("sound without a level")
            << QStringList{"--sonido"} << "falta el nivel de sonido tras «--sonido»";
        // --modo accepts only camino or libre, and --jugador needs a value like the other valued
        // options.
        QTest::newRow("unknown mode")
            << QStringList{"--modo=rapido"} << "modo desconocido «rapido» (camino o libre)";
        QTest::newRow("player without a name")
            << QStringList{"--jugador"} << "falta el valor tras «--jugador»";
        QTest::newRow("a value to --voz")
            << QStringList{"--voz=si"} << "la opción «--voz» no lleva valor";
    }
    void loDemasEsUnError()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, motivo);
        const LineaComandos linea = AnalizarLineaComandos(QStringList{"teclarina"} + argumentos);
        QVERIFY(!linea.jugar);
        // Usage errors exit with 2 and write only to error: the «teclarina: » prefix, the reason,
        // a newline, then the usage line and a final newline.
        QCOMPARE(linea.codigo, 2);
        QVERIFY(linea.salida.isEmpty());
        QCOMPARE(linea.error, "teclarina: " + motivo + "\n" + kUso + "\n");
    }

    // The program itself: Qt's options still work, and answering needs no display. A display
    // that doesn't answer, like one with none, stops the game with one sentence.
    void programa_data()
    {
        // TECLARINA_PROGRAMA is joined to the literals at compile time, so it must expand to a
        // string literal; the same macro names the executable started in programa().
        const QString sinPantalla =
            "Teclarina necesita una pantalla y aquí no hay ninguna; para probarla sin "
            "pantalla, ejecútala así: xvfb-run -a " TECLARINA_PROGRAMA;
        // Rows that expect an X display that doesn't answer set this as DISPLAY; rows with no
        // variables leave the child with no display hint at all.
        const QStringList muerta{"DISPLAY=:87"};
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");
        // Exit codes across the rows are 0 for help and version, 2 for usage errors, and 1 when a
        // game should start but no display is reachable.
        QTest::newRow("help without a display")
            << QStringList{} << QStringList{"--help"} << 0 << kUso << "";
        // Qt's own -platform option, with one dash or two and before or after the program's
        // options, must not be rejected as unknown.
        QTest::newRow("Qt's -platform before --version")
            << QStringList{} << QStringList{"-platform", "offscreen", "--version"} << 0
            << "Teclarina 1.0"
            << "";
        QTest::newRow("Qt's --platform after --version")
            << QStringList{} << QStringList{"--version", "--platform", "offscreen"} << 0
            << "Teclarina 1.0"
            << "";
        QTest::newRow("unknown option without a display")
            << QStringList{} << QStringList{"--nada"} << 2 << ""
            << "teclarina: opción desconocida «--nada»";
        // Usage errors still come out as 2 with no display, so arguments are checked before any
        // window system is tried.
        QTest::newRow("invalid keyboard")
            << QStringList{} << QStringList{"--teclado=francia"} << 2 << ""
            << "teclarina: distribución de teclado desconocida «francia» (espana o "
               "latinoamerica)";
        // The missing display matters only once the arguments allow a game: the program then exits
        // with code 1 and the sinPantalla sentence.
        QTest::newRow("no display to play on")
            << QStringList{} << QStringList{"--teclado=espana"} << 1 << "" << sinPantalla;
        QTest::newRow("help on a display that doesn't answer")
            << muerta << QStringList{"--help"} << 0 << kUso << "";
        QTest::newRow("version on a Wayland socket that doesn't exist")
            << QStringList{"WAYLAND_DISPLAY=nada"} << QStringList{"-v"} << 0 << "Teclarina 1.0"
            << "";
        QTest::newRow("Qt's option and help on a display that doesn't answer")
            << muerta << QStringList{"-platform", "xcb", "--help"} << 0 << kUso << "";
        QTest::newRow("unknown option on a display that doesn't answer")
            << muerta << QStringList{"--nada"} << 2 << ""
            << "teclarina: opción desconocida «--nada»";
        QTest::newRow("a display that doesn't answer")
            << muerta << QStringList{} << 1 << "" << sinPantalla;
        QTest::newRow("a Wayland socket that doesn't exist")
            << QStringList{"WAYLAND_DISPLAY=nada"} << QStringList{} << 1 << "" << sinPantalla;
        // Asking for X by name, whether through the variable or through -platform, still ends with
        // the same code and sentence.
        QTest::newRow("X asked for by name, on a display that doesn't answer")
            << QStringList{"DISPLAY=:87", "QT_QPA_PLATFORM=xcb"} << QStringList{} << 1 << ""
            << sinPantalla;
        QTest::newRow("Qt's -platform xcb on a display that doesn't answer")
            << muerta << QStringList{"-platform", "xcb"} << 1 << "" << sinPantalla;
    }
    void programa()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, error);
        QTemporaryDir ejecucion;
        QVERIFY(ejecucion.isValid());
        // Every display hint is removed from the test's environment, so the host's own session
        // cannot decide a row; rows add back only the variables they name.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            entorno.remove(QString::fromLatin1(variable));
        // Wayland clients look for their socket under XDG_RUNTIME_DIR, so a fresh empty folder
        // leaves none to find.
        entorno.insert("XDG_RUNTIME_DIR", ejecucion.path());
        for (const QString& variable : variables)
            entorno.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(TECLARINA_PROGRAMA, argumentos);
        // The child gets up to 30 seconds to end, so a hang fails the row instead of blocking the
        // run.
        QVERIFY(programa.waitForFinished(30000));
        const QString salidaReal = QString::fromUtf8(programa.readAllStandardOutput());
        const QString errorReal = QString::fromUtf8(programa.readAllStandardError());
        // Checking NormalExit first means the exit-code comparison below is read only when the
        // process ended normally.
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), codigo);
        // Only the first line of each stream is compared; an expected "" also matches a stream
        // with no output, since section() of an empty string is empty.
        QCOMPARE(salidaReal.section(u'\n', 0, 0), salida);
        QCOMPARE(errorReal.section(u'\n', 0, 0), error);
        // For usage errors the rest of stderr must be exactly the usage line, matching what
        // AnalizarLineaComandos returns in loDemasEsUnError.
        if (codigo == 2)
            QCOMPARE(errorReal.section(u'\n', 1), kUso + "\n");
    }

    // A list that cannot be played ends the program with 2 and one sentence, before any
    // window (so without a display too); the usage line is no help there.
    void palabrasQueNoSirven_data()
    {
        QTest::addColumn<QByteArray>("contenido"); // empty: no file at all
        QTest::addColumn<QString>("error");
        // QByteArray() is null, so no file is written; the next row's QByteArray("") is empty but
        // not null, so it writes a zero-byte file.
        QTest::newRow("missing") << QByteArray()
                                 << "teclarina: No se encuentra el archivo «lista.txt».";
        QTest::newRow("empty") << QByteArray("") << "teclarina: El archivo «lista.txt» está vacío.";
        // The file has text in it, but the row expects none of its words to be typeable with the
        // Spain layout.
        QTest::newRow("nothing typeable")
            << QByteArray("garçon 2024")
            << "teclarina: Ninguna palabra de «lista.txt» se puede escribir con este teclado.";
    }
    void palabrasQueNoSirven()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, error);
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QString ruta = carpeta.filePath("lista.txt");
        // Testing isNull rather than isEmpty is what tells the missing-file row apart from the
        // empty-file one.
        if (!contenido.isNull()) {
            QFile archivo(ruta);
            // The QFile closes when this block ends, so its bytes are on disk before they are
            // read.
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write(contenido);
        }
        // The same sentence is checked twice: here from LeerListaInicial directly, with its
        // trailing newline, and below from the program's stderr.
        QCOMPARE(LeerListaInicial(ruta, motor::Distribucion::Espana).error, error + "\n");

        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            entorno.remove(QString::fromLatin1(variable));
        entorno.insert("XDG_RUNTIME_DIR", carpeta.path());
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        // No display variables are set here, so an exit with 2 shows the list is read and rejected
        // before any window is needed.
        programa.start(TECLARINA_PROGRAMA, {"--palabras=" + ruta});
        QVERIFY(programa.waitForFinished(30000));
        QCOMPARE(programa.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(programa.readAllStandardError()), error + "\n");
        // Nothing goes to stdout: the whole report is the single stderr line.
        QVERIFY(programa.readAllStandardOutput().isEmpty());
    }

    void palabrasQueSirven()
    {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("semana.txt");
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        // These are single-byte escapes, not UTF-8; the expected U"niño" below shows the first
        // word is still decoded and kept, while the second ends up in descartadas.
        archivo.write("ni\xF1o gar\xE7on");
        // Closing flushes the write, so LeerListaInicial reads the full contents.
        archivo.close();
        const ListaInicial inicial = LeerListaInicial(ruta, motor::Distribucion::Latinoamerica);
        QVERIFY(inicial.error.isEmpty());
        // With the Latin American layout only the first word is kept.
        QCOMPARE(inicial.lista.tomadas, std::vector<std::u32string>{U"niño"});
        QCOMPARE(inicial.lista.descartadas.size(), 1);
    }
};

// A QCoreApplication main with no GUI, so the in-process tests need no display; the program rows
// start their own process.
QTEST_GUILESS_MAIN(PruebaLineaComandos)
#include "test_linea_comandos.moc"
