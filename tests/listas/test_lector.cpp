// A teacher's word list: bytes to words or to one sentence, files that are not lists, and
// the check of every word against each keyboard.
#include "listas/LectorLista.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using listas::LecturaLista;

namespace {

// "\0" inside a literal would end a C string: the bytes are written out with their size.
template <std::size_t N> QByteArray B(const char (&texto)[N])
{
    // N - 1 drops only the terminating null the array literal carries, so bytes such as "\0"
    // inside the text stay in the result; B("\xFE\xFF") is exactly two bytes.
    return QByteArray(texto, N - 1);
}

// Writes the byte order mark first, then each UTF-16 code unit as two bytes in the chosen order:
// 'ñ' (U+00F1) becomes F1 00 in little endian and 00 F1 in big endian.
QByteArray Utf16(const QString& texto, bool bigEndian)
{
    QByteArray bytes = bigEndian ? B("\xFE\xFF") : B("\xFF\xFE");
    for (const QChar c : texto) {
        // alto is the code unit's high byte and bajo its low byte; the append below puts alto
        // first only for big endian.
        const char alto = char(c.unicode() >> 8), bajo = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? alto : bajo).append(bigEndian ? bajo : alto);
    }
    return bytes;
}

// Decodes each literal as UTF-8, so the expected words hold the same characters the reader returns
// rather than raw source bytes.
QStringList Palabras(std::initializer_list<const char*> palabras)
{
    QStringList lista;
    for (const char* p : palabras)
        lista << QString::fromUtf8(p);
    return lista;
}

// Each of the four words has a non-ASCII letter (ñ, ó, ü, Ñ, ú), so every encoding row only passes
// if the decoding is right; splitting on the space gives the expected list.
const QString kCuatro = QStringLiteral("niño acción pingüino Ñandú");

} // namespace

class PruebaLector : public QObject {
    Q_OBJECT
private slots:
    void bytes_data();
    void bytes();
    void nfcComponeLaEnyeDescompuesta();
    void archivosReales_data();
    void archivosReales();
    void limites_data();
    void limites();
    void archivos_data();
    void archivos();
    void teclado_data();
    void teclado();
};

// Each row gives the raw bytes, the words expected and the error expected; an empty error means
// success, and every error row expects an empty word list.
void PruebaLector::bytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("palabras");
    QTest::addColumn<QString>("error");

    const QStringList cuatro = kCuatro.split(u' ');
    QTest::newRow("UTF-8") << kCuatro.toUtf8() << cuatro << QString();
    QTest::newRow("UTF-8 con BOM") << B("\xEF\xBB\xBF") + kCuatro.toUtf8() << cuatro << QString();
    QTest::newRow("UTF-16 LE") << Utf16(kCuatro, false) << cuatro << QString();
    QTest::newRow("UTF-16 BE") << Utf16(kCuatro, true) << cuatro << QString();
    // The literal is split after "\xD1" because a hex escape would otherwise swallow the following
    // "a" as another hex digit.
    QTest::newRow("Windows-1252") << B("ni\xF1o acci\xF3n ping\xFCino \xD1"
                                       "and\xFA")
                                  << cuatro << QString();
    // 0x93/0x94 are Windows-1252's curly quotes (in Latin-1 they would be controls).
    QTest::newRow("Windows-1252 comillas") << B("\x93"
                                                "a\xF1o\x94 \x80uro")
                                           << Palabras({"año", "€uro"}) << QString();
    // 0xFF is never valid in UTF-8; with the BOM present the file stays UTF-8, and the bad byte is
    // expected as U+FFFD inside the word rather than the whole file being read another way.
    QTest::newRow("UTF-8 con BOM y un byte roto")
        << B("\xEF\xBB\xBFsol lu\xFFna") << QStringList{"sol", QStringLiteral("lu\uFFFDna")}
        << QString();
    // "sol" in UTF-16 LE is 2 + 6 bytes, and the extra 'x' makes 9; the lone trailing byte is
    // expected to come back as U+FFFD stuck to the last word.
    QTest::newRow("UTF-16 LE de longitud impar")
        << Utf16("sol", false) + 'x' << QStringList{QStringLiteral("sol\uFFFD")} << QString();
    // All three line-ending styles must separate words, and the trailing CRLF must not add an
    // empty word.
    QTest::newRow("CRLF, CR y LF") << B("uno\r\ndos\rtres\ncuatro\r\n")
                                   << Palabras({"uno", "dos", "tres", "cuatro"}) << QString();
    // Comma, semicolon, tab, runs of spaces, a no-break space (C2 A0), vertical tab and form feed
    // all separate words, and runs of mixed separators yield no empty words.
    QTest::newRow("separadores mezclados")
        << B("uno,dos;tres\tcuatro  cinco ,; seis\xC2\xA0siete\v\fu")
        << Palabras({"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "u"}) << QString();
    // Semicolon-separated spreadsheet rows: quotes are stripped, and numeric cells are kept as
    // words here, since the keyboard check is what rejects them.
    QTest::newRow("columna de hoja de cálculo")
        << B("\"palabra\";\"nota\"\r\n\"casa\";7\r\n\"río\";9\r\n")
        << Palabras({"palabra", "nota", "casa", "7", "río", "9"}) << QString();
    // Punctuation is trimmed from the ends of a word but an inner hyphen stays; "..." on its own
    // yields nothing.
    QTest::newRow("puntuación alrededor")
        << B("¿Qué? ¡¡Hola!!, «adiós». (sol) co-operar ...")
        << Palabras({"Qué", "Hola", "adiós", "sol", "co-operar"}) << QString();
    // Case is kept exactly as written, with no lowering of accented capitals.
    QTest::newRow("mayúsculas como se escribieron")
        << B("México ÁRBOL ñu") << Palabras({"México", "ÁRBOL", "ñu"}) << QString();
    // An emoji is kept here whether it stands alone or is attached to a word; rejecting it is left
    // to the keyboard check.
    QTest::newRow("emoji") << B("hola \xF0\x9F\x98\x80 sol\xF0\x9F\x98\x80")
                           << Palabras({"hola", "\xF0\x9F\x98\x80", "sol\xF0\x9F\x98\x80"})
                           << QString();
    // Duplicates are not removed; the list keeps the order and count of the file.
    QTest::newRow("repetidas se quedan")
        << B("sol sol luna") << Palabras({"sol", "sol", "luna"}) << QString();

    // Empty bytes and bytes holding only a BOM and blanks give the same "vacío" message, while a
    // file of only punctuation gives a different one.
    QTest::newRow("vacío") << QByteArray() << QStringList()
                           << QStringLiteral("El archivo «lista.txt» está vacío.");
    QTest::newRow("solo BOM y blancos") << B("\xEF\xBB\xBF  \r\n\t") << QStringList()
                                        << QStringLiteral("El archivo «lista.txt» está vacío.");
    QTest::newRow("solo puntuación")
        << B("¿? ... ;; ¡!") << QStringList()
        << QStringLiteral("El archivo «lista.txt» no tiene ninguna palabra.");
    const QString binario = QStringLiteral(
        "El archivo «lista.txt» no es de texto: guárdalo como texto (.txt) y ábrelo otra vez.");
    // A PNG header contains zero bytes, which makes the reader report a file that is not text.
    QTest::newRow("PNG") << B("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10") << QStringList()
                         << binario;
    // ASCII in UTF-16 without a BOM has a zero after each letter, so it is reported as not text
    // rather than guessed as UTF-16.
    QTest::newRow("UTF-16 sin BOM") << B("s\0o\0l\0") << QStringList() << binario;
    // Control bytes with no zero among them are also enough to be reported as not text.
    QTest::newRow("controles sin ceros")
        << B("ab\x01\x02\x03\x04\x05\x06\x07\x08\x0E\x0F") << QStringList() << binario;
    // A single 0x1A among more than 200 bytes of text must not make the file count as not text,
    // and it does not end up in either word.
    QTest::newRow("un control suelto en mucho texto")
        << QByteArray("sol\x1A") + QByteArray(200, ' ') + "luna" << Palabras({"sol", "luna"})
        << QString();
}

void PruebaLector::bytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, palabras);
    QFETCH(QString, error);
    // "lista.txt" is only the name quoted in the messages; LeerBytes gets the content directly.
    const LecturaLista lectura = listas::LeerBytes(bytes, QStringLiteral("lista.txt"));
    QCOMPARE(lectura.error, error);
    QCOMPARE(lectura.palabras, palabras);
}

void PruebaLector::nfcComponeLaEnyeDescompuesta()
{
    // "n" + U+0303 COMBINING TILDE, and "a" + U+0301 COMBINING ACUTE, in UTF-8.
    const LecturaLista lectura = listas::LeerBytes(B("nin\xCC\x83o Nandu\xCC\x81"), "l");
    QCOMPARE(lectura.palabras, Palabras({"niño", "Nandú"}));
    // Composed, "niño" has 4 code units; left decomposed it would have 5, so the size proves the
    // reader applies NFC.
    QCOMPARE(lectura.palabras[0].size(), 4);
    QCOMPARE(lectura.palabras[0][2], QChar(0xF1));
}

// The fuzzers' starting corpus is files as programs write them: each must read as meant.
void PruebaLector::archivosReales_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QStringList>("palabras");
    const QStringList cuatro = kCuatro.split(u' ');
    QTest::newRow("utf8.txt") << "utf8.txt"
                              << QStringList{"Palabras", "de", "la", "semana"} + cuatro;
    QTest::newRow("utf8_bom.txt") << "utf8_bom.txt" << Palabras({"Qué", "Hola", "adiós", "México"});
    QTest::newRow("utf16le_word.txt") << "utf16le_word.txt" << cuatro;
    QTest::newRow("utf16be.txt") << "utf16be.txt" << cuatro;
    QTest::newRow("windows1252_bloc_de_notas.txt") << "windows1252_bloc_de_notas.txt" << cuatro;
    QTest::newRow("hoja_de_calculo.csv")
        << "hoja_de_calculo.csv"
        << Palabras({"palabra", "nota", "casa", "7", "río", "9", "garçon", "5", "R2D2",
                     "sol\xF0\x9F\x98\x80"});
    QTest::newRow("enye_descompuesta.txt")
        << "enye_descompuesta.txt" << Palabras({"niño", "Nandú", "pingüino"});
}

void PruebaLector::archivosReales()
{
    QFETCH(QString, archivo);
    QFETCH(QStringList, palabras);
    // CORPUS is the folder of the starting corpus, so these rows also go through LeerArchivo's
    // file handling, not only the byte decoding.
    const LecturaLista lectura = listas::LeerArchivo(QStringLiteral(CORPUS "/") + archivo);
    QCOMPARE(lectura.error, QString());
    QCOMPARE(lectura.palabras, palabras);
}

void PruebaLector::limites_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("palabras");
    QTest::addColumn<QString>("error");

    // "sol" plus mega - 3 spaces is exactly kMaximoBytes and is accepted; with mega - 2 spaces it
    // is one byte over and is rejected with no words.
    const qsizetype mega = listas::kMaximoBytes;
    QTest::newRow("1 MB justo") << QByteArray("sol") + QByteArray(mega - 3, ' ') << qsizetype(1)
                                << QString();
    QTest::newRow("1 MB y 1 byte")
        << QByteArray("sol") + QByteArray(mega - 2, ' ') << qsizetype(0)
        << QStringLiteral(
               "El archivo «lista.txt» ocupa más de 1 MB, el máximo para una lista de palabras.");
    // 10,000 words is the most allowed; one more rejects the whole list rather than truncating it,
    // so the word count drops to 0.
    QTest::newRow("10.000 palabras")
        << QByteArray("sol\n").repeated(10000) << qsizetype(10000) << QString();
    QTest::newRow("10.001 palabras")
        << QByteArray("sol\n").repeated(10001) << qsizetype(0)
        << QStringLiteral("La lista «lista.txt» tiene más de 10.000 palabras, el máximo que se "
                          "puede usar.");
}

void PruebaLector::limites()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, palabras);
    QFETCH(QString, error);
    const LecturaLista lectura = listas::LeerBytes(bytes, QStringLiteral("lista.txt"));
    QCOMPARE(lectura.error, error);
    QCOMPARE(lectura.palabras.size(), palabras);
}

void PruebaLector::archivos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("error");
    QTest::newRow("lista buena") << "buena.txt" << QString();
    QTest::newRow("no existe") << "no_existe.txt"
                               << QStringLiteral("No se encuentra el archivo «no_existe.txt».");
    QTest::newRow("carpeta") << "carpeta"
                             << QStringLiteral(
                                    "«carpeta» es una carpeta, no un archivo de palabras.");
    QTest::newRow("vacío") << "vacio.txt" << QStringLiteral("El archivo «vacio.txt» está vacío.");
    QTest::newRow("50 MB") << "grande.txt"
                           << QStringLiteral("El archivo «grande.txt» ocupa más de 1 MB, el máximo "
                                             "para una lista de palabras.");
    QTest::newRow("binario") << "foto.txt"
                             << QStringLiteral(
                                    "El archivo «foto.txt» no es de texto: guárdalo como "
                                    "texto (.txt) y ábrelo otra vez.");
    QTest::newRow("tubería") << "tuberia"
                             << QStringLiteral("«tuberia» no es un archivo normal de texto.");
    QTest::newRow("ilegible")
        << "ilegible.txt"
        << QStringLiteral(
               "No se puede leer el archivo «ilegible.txt»: falta permiso o está bloqueado.");
}

void PruebaLector::archivos()
{
    QFETCH(QString, nombre);
    QFETCH(QString, error);
    // Each row gets its own temporary folder, removed when the object goes out of scope, so files
    // made by one row never affect another.
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath(nombre);
    const auto escribir = [&](const QByteArray& bytes) {
        // The QFile is closed when the lambda returns, so the bytes are on disk before LeerArchivo
        // opens the path.
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(bytes);
    };
    // ilegible.txt gets real content so that the missing permission is the only reason it cannot
    // be read.
    if (nombre == "buena.txt" || nombre == "ilegible.txt")
        escribir("sol luna");
    else if (nombre == "carpeta")
        QVERIFY(QDir(carpeta.path()).mkdir(nombre));
    else if (nombre == "vacio.txt")
        escribir({});
    else if (nombre == "foto.txt")
        escribir(B("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"));
    else if (nombre == "grande.txt") {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        QVERIFY(archivo.resize(50 * 1024 * 1024)); // sparse: quick to make, never read
    } else if (nombre == "tuberia") {
        // Opening a pipe for reading waits for a writer: the reader must not open it.
        QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    }
    if (nombre == "ilegible.txt") {
        // Empty permissions take away every access bit, but a privileged user can still open the
        // file, which the probe below detects so the row is skipped instead of failing.
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::Permissions()));
        QFile prueba(ruta);
        if (prueba.open(QIODevice::ReadOnly))
            QSKIP("this user reads any file; the run as an unprivileged user covers it");
    }
    const LecturaLista lectura = listas::LeerArchivo(ruta);
    QCOMPARE(lectura.error, error);
    // On success the list must be exactly sol and luna; on any error no words may be returned.
    QCOMPARE(lectura.palabras, error.isEmpty() ? Palabras({"sol", "luna"}) : QStringList());
}

void PruebaLector::teclado_data()
{
    QTest::addColumn<QString>("palabra");
    // An empty motivo means the word must be accepted on both layouts.
    QTest::addColumn<QString>("motivo"); // the same on both layouts

    for (const QString& buena :
         {QStringLiteral("niño"), QStringLiteral("Ñandú"), QStringLiteral("pingüino"),
          QStringLiteral("PINGÜINO"), QStringLiteral("ÁRBOL"), QStringLiteral("kiwi"),
          QStringLiteral("a"), QStringLiteral("electroencefalograma").left(16)})
        QTest::newRow(qPrintable(buena)) << buena << QString();
    QTest::newRow("ç") << "garçon" << QStringLiteral("«garçon»: la ç no está en este teclado");
    QTest::newRow("Ç") << "GARÇON" << QStringLiteral("«GARÇON»: la Ç no está en este teclado");
    QTest::newRow("à") << "àgua" << QStringLiteral("«àgua»: la à no está en este teclado");
    QTest::newRow("ß") << "straße" << QStringLiteral("«straße»: la ß no está en este teclado");
    QTest::newRow("cifra") << "R2D2" << QStringLiteral("«R2D2»: el 2 es una cifra, no una letra");
    QTest::newRow("emoji") << QStringLiteral("sol😀")
                           << QStringLiteral("«sol😀»: el signo 😀 no es una letra");
    QTest::newRow("guion") << "co-operar"
                           << QStringLiteral("«co-operar»: el signo - no es una letra");
    QTest::newRow("acento suelto")
        << QStringLiteral("q\u0301")
        << QStringLiteral("«q\u0301»: lleva el signo ◌\u0301, que no es una letra");
    QTest::newRow("invisible") << QStringLiteral("so\u200Bl")
                               << QStringLiteral(
                                      "«so\u200Bl»: lleva un carácter invisible (U+200B)");
    QTest::newRow("ilegible") << QStringLiteral("lu\uFFFDna")
                              << QStringLiteral(
                                     "«lu\uFFFDna»: tiene un carácter que no se ha podido leer");
    QTest::newRow("17 letras") << "electroencefalogr"
                               << QStringLiteral(
                                      "«electroencefalogr»: tiene 17 letras y caben 16 como mucho");
    // For a 5000-letter word the message quotes only its first 39 letters followed by "…" but
    // still reports the full count.
    const QString larguisima(5000, u'a');
    QTest::newRow("sin fin")
        << larguisima
        << QStringLiteral("«%1…»: tiene 5000 letras y caben 16 como mucho").arg(QString(39, u'a'));
}

void PruebaLector::teclado()
{
    QFETCH(QString, palabra);
    QFETCH(QString, motivo);
    // Both layouts are checked with the same expectation, and "sol" goes first as a word always
    // taken, so the outcome of the second word is seen on its own.
    for (const auto d : {motor::Distribucion::Espana, motor::Distribucion::Latinoamerica}) {
        const listas::ListaComprobada lista = listas::Comprobar({"sol", palabra}, d);
        QCOMPARE(lista.tomadas.front(), std::u32string(U"sol"));
        if (motivo.isEmpty()) {
            // tomadas is a standard container of std::u32string, hence the unsigned 2u, while
            // descartadas is compared with a plain int.
            QCOMPARE(lista.tomadas.size(), 2u);
            QCOMPARE(QString::fromStdU32String(lista.tomadas.back()), palabra);
            QVERIFY(lista.descartadas.isEmpty());
        } else {
            QCOMPARE(lista.tomadas.size(), 1u);
            QCOMPARE(lista.descartadas.size(), 1);
            QCOMPARE(lista.descartadas[0].palabra, palabra);
            QCOMPARE(lista.descartadas[0].motivo, motivo);
        }
    }
}

QTEST_GUILESS_MAIN(PruebaLector)
#include "test_lector.moc"
