/*
 * Turns a teacher's file into words a child can type. LeerArchivo vets the path and reads at most
 * one byte past the limit. LeerBytes decodes the bytes, refuses text that looks binary, normalises
 * it to NFC and cuts it at separators, trimming punctuation from each piece. Comprobar then sorts
 * the words into those the engine takes and those it discards, with Motivo giving the first reason
 * a word fails. Every refusal comes back through Error as one Spanish sentence with no words.
 */
#include "listas/LectorLista.h"

#include "engine/AjustesPractica.h"
#include "engine/Teclado.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace listas {

namespace {

// Windows-1252's 0x80-0x9F; its five unassigned bytes keep their C1 control, as Windows
// itself decodes them.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte becomes exactly one UTF-16 unit, so the string is sized to the byte count up front.
// Only 0x80–0x9F go through the table; every other byte keeps its own value as the code point.
QString DeWindows1252(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *destino++ = QChar(b >= 0x80 && b < 0xA0 ? kWindows1252[b - 0x80] : char16_t(b));
    }
    return texto;
}

// The BOM paths pass a null `error`, so malformed sequences there are decoded as the decoder
// chooses rather than refused.
QString Decodificar(QStringConverter::Encoding codificacion, QByteArrayView bytes, bool* error)
{
    // Stateless: a sequence cut at the end of the file is an error, not a wait for more.
    QStringDecoder decodificador(codificacion, QStringConverter::Flag::Stateless);
    QString texto = decodificador.decode(bytes);
    if (error)
        *error = decodificador.hasError();
    return texto;
}

// Control characters end a word, so a stray one splits two words instead of landing inside a word.
bool EsSeparador(char32_t c)
{
    return QChar::isSpace(c) || c == U',' || c == U';' ||
           QChar::category(c) == QChar::Other_Control;
}

// Control characters other than blanks do not occur in a text a person wrote; a few may
// slip into a file from old editors, many mean it is not text at all.
bool PareceBinario(QStringView texto)
{
    // A NUL decides at once. Otherwise the text is binary when more than 1% of its units are
    // non-blank controls: 2 in 150 is binary (200 > 150), 1 in 150 is not.
    qsizetype controles = 0;
    for (const QChar c : texto) {
        if (c.unicode() == 0)
            return true;
        if (c.category() == QChar::Other_Control && !c.isSpace())
            ++controles;
    }
    return controles * 100 > texto.size();
}

// The code point at `i` of `texto`, and how many UTF-16 units it takes.
char32_t CodigoEn(QStringView texto, qsizetype i, qsizetype* unidades)
{
    const QChar c = texto[i];
    // A high surrogate with no low one after it counts as a single unit, so callers always advance
    // by at least one.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
        *unidades = 2;
        return QChar::surrogateToUcs4(c, texto[i + 1]);
    }
    *unidades = 1;
    return c.unicode();
}

// The word with the punctuation around it taken off, or empty when it is all punctuation.
QStringView SinPuntuacion(QStringView palabra)
{
    // Strips leading punctuation one code point at a time.
    while (!palabra.isEmpty()) {
        qsizetype n = 0;
        if (!QChar::isPunct(CodigoEn(palabra, 0, &n)))
            break;
        palabra = palabra.sliced(n);
    }
    while (!palabra.isEmpty()) {
        // Finds where the last code point starts, stepping back two units for a surrogate pair, so
        // a pair is tested and removed whole.
        const qsizetype ultima = palabra.size() >= 2 && palabra.back().isLowSurrogate() &&
                                         palabra[palabra.size() - 2].isHighSurrogate()
                                     ? palabra.size() - 2
                                     : palabra.size() - 1;
        qsizetype n = 0;
        if (!QChar::isPunct(CodigoEn(palabra, ultima, &n)))
            break;
        palabra = palabra.first(ultima);
    }
    return palabra;
}

// A word as the sentences show it: a runaway one (a file without separators) is cut.
QString Mostrar(const QString& palabra)
{
    constexpr qsizetype kLargo = 40;
    if (palabra.size() <= kLargo)
        return palabra;
    // Keeps 39 units plus the ellipsis, 40 in all. If unit 38, the last one kept, is a high
    // surrogate, the cut moves back one unit so a pair is not split.
    qsizetype corte = kLargo - 1;
    if (palabra[corte - 1].isHighSurrogate())
        --corte;
    return palabra.first(corte) + u'…';
}

QString Caracter(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Why a child could not type `palabra` on layout `d`, or empty when it can.
QString Motivo(const QString& palabra, motor::Distribucion d)
{
    // Walks the word one code point at a time, counting each one. Letters go on; the first
    // non-letter returns at once, checked in this order: unreadable, digit, combining mark,
    // invisible, any other sign.
    const QString mostrada = QStringLiteral("«%1»: ").arg(Mostrar(palabra));
    qsizetype letras = 0;
    for (qsizetype i = 0; i < palabra.size();) {
        qsizetype n = 0;
        const char32_t c = CodigoEn(palabra, i, &n);
        i += n;
        ++letras;
        if (QChar::isLetter(c)) {
            // A letter passes only if the layout has a key for it; a negative index means it has
            // none.
            if (motor::IndiceTecla(c, d) < 0)
                return mostrada + QStringLiteral("la %1 no está en este teclado").arg(Caracter(c));
            continue;
        }
        if (c == 0xFFFD)
            return mostrada + QStringLiteral("tiene un carácter que no se ha podido leer");
        if (QChar::isNumber(c))
            return mostrada + QStringLiteral("el %1 es una cifra, no una letra").arg(Caracter(c));
        if (QChar::isMark(c))
            return mostrada +
                   QStringLiteral("lleva el signo %1, que no es una letra").arg(u'◌' + Caracter(c));
        // The hex is upper case and padded to four digits, so 0x85 reads U+0085 and 0x200B reads
        // U+200B.
        if (!QChar::isPrint(c))
            return mostrada +
                   QStringLiteral("lleva un carácter invisible (U+%1)")
                       .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
        return mostrada + QStringLiteral("el signo %1 no es una letra").arg(Caracter(c));
    }
    // Reached only when every character passed. The count is in code points, not UTF-16 units.
    if (letras > motor::kMaximoLetras)
        return mostrada + QStringLiteral("tiene %1 letras y caben %2 como mucho")
                              .arg(letras)
                              .arg(motor::kMaximoLetras);
    return {};
}

LecturaLista Error(const QString& frase)
{
    return {frase, {}};
}

LecturaLista DemasiadoGrande(const QString& nombre)
{
    return Error(
        QStringLiteral("El archivo «%1» ocupa más de 1 MB, el máximo para una lista de palabras.")
            .arg(nombre));
}

} // namespace

QString Decodificar(QByteArrayView bytes)
{
    // A BOM fixes the encoding and is dropped. Without one, UTF-8 is tried, and any error sends
    // the whole file to Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decodificar(QStringConverter::Utf8, bytes.sliced(3), nullptr);
    if (bytes.startsWith("\xFF\xFE"))
        return Decodificar(QStringConverter::Utf16LE, bytes.sliced(2), nullptr);
    if (bytes.startsWith("\xFE\xFF"))
        return Decodificar(QStringConverter::Utf16BE, bytes.sliced(2), nullptr);
    bool error = false;
    QString texto = Decodificar(QStringConverter::Utf8, bytes, &error);
    return error ? DeWindows1252(bytes) : texto;
}

LecturaLista LeerBytes(QByteArrayView bytes, const QString& nombre)
{
    if (bytes.isEmpty())
        return Error(QStringLiteral("El archivo «%1» está vacío.").arg(nombre));
    // The size is checked before decoding, so an oversized buffer is never decoded.
    if (bytes.size() > kMaximoBytes)
        return DemasiadoGrande(nombre);
    QString texto = Decodificar(bytes);
    if (PareceBinario(texto))
        return Error(QStringLiteral("El archivo «%1» no es de texto: guárdalo como texto (.txt) y "
                                    "ábrelo otra vez.")
                         .arg(nombre));
    // NFC joins a vowel and a separate accent into one code point, so Motivo counts it as one
    // letter.
    texto = texto.normalized(QString::NormalizationForm_C);

    LecturaLista lectura;
    bool hayAlgo = false;
    qsizetype inicio = 0;
    // The loop runs one step past the end so the last word closes like the others. There n stays 1
    // and the slice ends at the text's size.
    for (qsizetype i = 0; i <= texto.size();) {
        qsizetype n = 1;
        if (i < texto.size() && !EsSeparador(CodigoEn(texto, i, &n))) {
            hayAlgo = true;
            i += n;
            continue;
        }
        // Runs of separators give empty slices, which are skipped, so ",," or double spaces add no
        // word.
        const QStringView palabra = SinPuntuacion(QStringView(texto).sliced(inicio, i - inicio));
        if (!palabra.isEmpty()) {
            // Checked before appending, so the first word past the limit refuses the whole list
            // instead of truncating it.
            if (lectura.palabras.size() == kMaximoPalabras)
                return Error(QStringLiteral("La lista «%1» tiene más de 10.000 palabras, el máximo "
                                            "que se puede usar.")
                                 .arg(nombre));
            lectura.palabras.append(palabra.toString());
        }
        i += n;
        inicio = i;
    }
    // A file of only separators and punctuation leaves hayAlgo true and gets "no tiene ninguna
    // palabra"; only blanks and separators read as empty.
    if (lectura.palabras.isEmpty())
        return Error(hayAlgo
                         ? QStringLiteral("El archivo «%1» no tiene ninguna palabra.").arg(nombre)
                         : QStringLiteral("El archivo «%1» está vacío.").arg(nombre));
    return lectura;
}

LecturaLista LeerArchivo(const QString& ruta)
{
    const QFileInfo info(ruta);
    // A path with no file part is named by the whole path in the sentences.
    const QString nombre = info.fileName().isEmpty() ? ruta : info.fileName();
    if (ruta.isEmpty() || !info.exists())
        return Error(QStringLiteral("No se encuentra el archivo «%1».").arg(nombre));
    if (info.isDir())
        return Error(QStringLiteral("«%1» es una carpeta, no un archivo de palabras.").arg(nombre));
    // A pipe or a device would block the read or never end: only plain files are opened.
    if (!info.isFile())
        return Error(QStringLiteral("«%1» no es un archivo normal de texto.").arg(nombre));
    // Uses the size from the file info, so a large file is refused before it is opened.
    if (info.size() > kMaximoBytes)
        return DemasiadoGrande(nombre);
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return Error(QStringLiteral("No se puede leer el archivo «%1»: falta permiso o está "
                                    "bloqueado.")
                         .arg(nombre));
    // One byte past the limit tells a file that grew since it was looked at.
    const QByteArray bytes = archivo.read(kMaximoBytes + 1);
    if (archivo.error() != QFileDevice::NoError)
        return Error(QStringLiteral("No se puede leer el archivo «%1».").arg(nombre));
    // If the file grew past the limit since the check, the extra byte makes LeerBytes refuse it as
    // too big.
    return LeerBytes(bytes, nombre);
}

ListaComprobada Comprobar(const QStringList& palabras, motor::Distribucion d)
{
    ListaComprobada lista;
    // Reserved for the case where every word is taken.
    lista.tomadas.reserve(std::size_t(palabras.size()));
    // Each word lands in exactly one of the two lists, and both keep input order.
    for (const QString& palabra : palabras) {
        QString motivo = Motivo(palabra, d);
        if (motivo.isEmpty())
            lista.tomadas.push_back(palabra.toStdU32String());
        else
            lista.descartadas.append({palabra, std::move(motivo)});
    }
    return lista;
}

} // namespace listas
