/*
 * Reads the options left after Qt's own into a LineaComandos, and turns the --palabras file into a
 * checked list. QCommandLineParser does the parsing. When it fails, Rechazo walks the arguments
 * again to say in Spanish which one was wrong. The values of --teclado, --sonido and --modo are
 * checked against fixed lists afterwards. Every refusal goes through Error, which ends the program
 * with 2 and the usage line, while help and version end it with 0 and their text for standard
 * output.
 */
#include "app/LineaComandos.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>

namespace {

// Opens the help and closes every error message, so it carries its own newline.
const QString kUso = QStringLiteral("Uso: teclarina [OPCIÓN]...\n");

// The only values --teclado and --sonido accept, matched exactly and with case, so "Espana" is
// refused with the list of valid names.
const QStringList kTeclados{QStringLiteral("espana"), QStringLiteral("latinoamerica")};
const QStringList kSonidos{QStringLiteral("todos"), QStringLiteral("errores"),
                           QStringLiteral("ninguno")};
// The options that take a value.
const QStringList kModos{QStringLiteral("camino"), QStringLiteral("libre")};
// Rechazo checks names against this list to tell a value missing at the end from a value given
// with "=" to an option such as --voz that takes none.
const QStringList kConValor{QStringLiteral("teclado"),  QStringLiteral("sonido"),
                            QStringLiteral("palabras"), QStringLiteral("datos"),
                            QStringLiteral("jugador"),  QStringLiteral("exportar"),
                            QStringLiteral("modo")};

QString Ayuda()
{
    return kUso +
           QStringLiteral("Juego para aprender a escribir a máquina: escribe cada palabra y "
                          "descubre el dibujo.\n"
                          "\n"
                          "Opciones:\n"
                          "  -h, --help                Muestra esta ayuda y termina.\n"
                          "  -v, --version             Muestra la versión y termina.\n"
                          "  --teclado=<distribución>  Teclado en pantalla: espana o latinoamerica "
                          "(por\n"
                          "                            omisión, según el idioma del sistema).\n"
                          "  --sonido=<nivel>          Sonidos: todos, errores o ninguno (por "
                          "omisión,\n"
                          "                            todos). F6 los cambia durante el juego.\n"
                          "  --voz                     Dice en voz alta cada palabra nueva. F7 la "
                          "repite.\n"
                          "  --datos=<carpeta>         Guarda el progreso de los niños en esa "
                          "carpeta\n"
                          "                            (por ejemplo, una carpeta compartida o "
                          "un USB).\n"
                          "  --jugador=<nombre>        Juega como ese niño, sin preguntar "
                          "quién juega.\n"
                          "  --modo=<modo>             camino (el nivel de Mi camino) o libre.\n"
                          "  --exportar=<archivo.csv>  Escribe las partidas de todos los niños "
                          "y termina.\n"
                          "  --palabras=<archivo>      Juega con una lista de palabras propia "
                          "(.txt o .csv,\n"
                          "                            una palabra o varias por línea).\n"
                          "\n"
                          "También valen las opciones de Qt, como -platform wayland o -platform "
                          "xcb.\n");
}

// Every refusal is built here: the game doesn't start, the code is 2, and the reason is prefixed
// with the program's name and followed by kUso, as in "teclarina: modo desconocido «x» (camino o
// libre)".
LineaComandos Error(const QString& motivo)
{
    LineaComandos linea;
    linea.jugar = false;
    linea.codigo = 2;
    linea.error = QStringLiteral("teclarina: ") + motivo + u'\n' + kUso;
    return linea;
}

// An option's name as written, without its dashes or value: "--teclado=x" gives "teclado".
QString NombreOpcion(const QString& argumento)
{
    QString nombre = argumento.section(u'=', 0, 0);
    while (nombre.startsWith(u'-'))
        nombre.remove(0, 1);
    return nombre;
}

// What QCommandLineParser refused, told in Spanish and naming the argument as written. It
// refuses only unknown options, a value missing after --teclado or --palabras and a value
// given to an option that takes none.
LineaComandos Rechazo(const QCommandLineParser& analizador, const QStringList& argumentos)
{
    // The parser lists unknown names but not where they were written, so the arguments are walked
    // in order and the first one matching a cause is named; index 0, the program's path, is
    // skipped.
    const QStringList desconocidas = analizador.unknownOptionNames();
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& argumento = argumentos[i];
        if (!argumento.startsWith(u'-'))
            continue;
        const QString nombre = NombreOpcion(argumento);
        // The argument as typed, dashes kept, so the message shows "--tecldo" and not "tecldo".
        const QString escrito = argumento.section(u'=', 0, 0);
        // Short options may come together ("-hx"), each one unknown on its own.
        const bool juntas = !argumento.startsWith(QLatin1String("--"));
        // For "-hx", nombre is "hx"; if the parser reported "x" as unknown, the message names
        // "-hx" as written.
        if (desconocidas.contains(nombre) ||
            (juntas && std::any_of(nombre.cbegin(), nombre.cend(),
                                   [&](QChar c) { return desconocidas.contains(QString(c)); })))
            return Error(QStringLiteral("opción desconocida «%1»").arg(escrito));
        const bool conValor = argumento.contains(u'=');
        const bool llevaValor = kConValor.contains(nombre);
        // A value can only be missing on the last argument, since anywhere else the parser takes
        // the next argument as the value: "teclarina --teclado" gives "falta la distribución tras
        // «--teclado»".
        if (nombre == QLatin1String("teclado") && !conValor && i == argumentos.size() - 1)
            return Error(QStringLiteral("falta la distribución tras «%1»").arg(escrito));
        if (nombre == QLatin1String("sonido") && !conValor && i == argumentos.size() - 1)
            return Error(QStringLiteral("falta el nivel de sonido tras «%1»").arg(escrito));
        if (nombre == QLatin1String("palabras") && !conValor && i == argumentos.size() - 1)
            return Error(QStringLiteral("falta el archivo tras «%1»").arg(escrito));
        // The three checks above come first so those options keep their own wording; any other
        // option in kConValor gets this general one.
        if (llevaValor && !conValor && i == argumentos.size() - 1)
            return Error(QStringLiteral("falta el valor tras «%1»").arg(escrito));
        // "--voz=si" names voz, which takes no value, and gives "la opción «--voz» no lleva
        // valor".
        if (!llevaValor && conValor)
            return Error(QStringLiteral("la opción «%1» no lleva valor").arg(escrito));
    }
    // Reached when no argument matched a cause above, so a reason is still given.
    return Error(QStringLiteral("argumentos no válidos"));
}

} // namespace

LineaComandos AnalizarLineaComandos(const QStringList& argumentos)
{
    // Checks run in a fixed order: the parse, then positional arguments, then the values of
    // --teclado, --sonido and --modo. Help and version are honoured only after all of these pass,
    // so "--modo=x -h" reports the bad mode with 2 instead of showing the help.
    QCommandLineParser analizador;
    // The help text is written out in Ayuda(), so the options carry no description.
    const QCommandLineOption ayuda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption teclado(QStringLiteral("teclado"), QString(),
                                     QStringLiteral("distribución"));
    const QCommandLineOption sonido(QStringLiteral("sonido"), QString(), QStringLiteral("nivel"));
    const QCommandLineOption voz(QStringLiteral("voz"));
    const QCommandLineOption palabras(QStringLiteral("palabras"), QString(),
                                      QStringLiteral("archivo"));
    const QCommandLineOption datos(QStringLiteral("datos"), QString(), QStringLiteral("carpeta"));
    const QCommandLineOption jugador(QStringLiteral("jugador"), QString(),
                                     QStringLiteral("nombre"));
    const QCommandLineOption exportar(QStringLiteral("exportar"), QString(),
                                      QStringLiteral("archivo"));
    const QCommandLineOption modo(QStringLiteral("modo"), QString(), QStringLiteral("modo"));
    analizador.addOptions(
        {ayuda, version, teclado, sonido, voz, palabras, datos, jugador, exportar, modo});
    if (!analizador.parse(argumentos))
        return Rechazo(analizador, argumentos);

    // Only the first extra word is named: "teclarina hola adios" reports «hola».
    const QStringList sobrantes = analizador.positionalArguments();
    if (!sobrantes.isEmpty())
        return Error(QStringLiteral("argumento no esperado «%1»").arg(sobrantes.first()));
    LineaComandos linea;
    if (analizador.isSet(teclado)) {
        const QString valor = analizador.value(teclado);
        if (!kTeclados.contains(valor))
            return Error(QStringLiteral("distribución de teclado desconocida «%1» (espana o "
                                        "latinoamerica)")
                             .arg(valor));
        linea.teclado = valor;
    }
    if (analizador.isSet(sonido)) {
        const QString valor = analizador.value(sonido);
        if (!kSonidos.contains(valor))
            return Error(QStringLiteral("nivel de sonido desconocido «%1» (todos, errores o "
                                        "ninguno)")
                             .arg(valor));
        linea.sonido = valor;
    }
    linea.voz = analizador.isSet(voz);
    if (analizador.isSet(palabras))
        linea.palabras = analizador.value(palabras);
    // value() of an option not given is an empty string, so datos is empty when --datos is absent.
    linea.datos = analizador.value(datos);
    if (analizador.isSet(jugador))
        linea.jugador = analizador.value(jugador);
    if (analizador.isSet(exportar))
        linea.exportar = analizador.value(exportar);
    if (analizador.isSet(modo)) {
        const QString valor = analizador.value(modo);
        if (!kModos.contains(valor))
            return Error(QStringLiteral("modo desconocido «%1» (camino o libre)").arg(valor));
        linea.modo = valor;
    }
    // Help wins over version when both are given; codigo keeps its default 0 while jugar turns
    // false.
    if (analizador.isSet(ayuda) || analizador.isSet(version)) {
        linea.jugar = false;
        linea.salida =
            analizador.isSet(ayuda) ? Ayuda() : QStringLiteral("Teclarina " TECLARINA_VERSION "\n");
    }
    return linea;
}

// A reading error comes first; only a file that was read is checked against layout d. Unlike
// Error, the message carries no usage line.
ListaInicial LeerListaInicial(const QString& ruta, motor::Distribucion d)
{
    ListaInicial inicial;
    const listas::LecturaLista lectura = listas::LeerArchivo(ruta);
    QString error = lectura.error;
    if (error.isEmpty()) {
        // Filled whenever the file was read, even when an error is set just below.
        inicial.lista = listas::Comprobar(lectura.palabras, d);
        // The message names only the file: "/tmp/mias.txt" gives «mias.txt».
        if (inicial.lista.tomadas.empty())
            error = QStringLiteral("Ninguna palabra de «%1» se puede escribir con este teclado.")
                        .arg(QFileInfo(ruta).fileName());
    }
    if (!error.isEmpty())
        inicial.error = QStringLiteral("teclarina: ") + error + u'\n';
    return inicial;
}
