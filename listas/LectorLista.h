#pragma once
// A teacher's word list: a text file read whatever program wrote it, cut into words, and
// each word checked against the child's on-screen keyboard. Bad input gets one sentence in
// Spanish, never an exception.
#include "engine/Distribucion.h"
#include "engine/MotorPractica.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace listas {

// The most a list may weigh and hold; anything larger is refused whole.
inline constexpr qint64 kMaximoBytes = 1024 * 1024;
inline constexpr qsizetype kMaximoPalabras = qsizetype(motor::kMaximoPalabrasLista);

struct LecturaLista {
    QString error;        // one sentence; empty when the words were read
    QStringList palabras; // in file order, repeats kept, case as written, NFC
};

// Text from bytes: UTF-8 with or without BOM, UTF-16 LE/BE with BOM, else Windows-1252
// when the bytes are not valid UTF-8.
QString Decodificar(QByteArrayView bytes);

// The words of a text: cut at line breaks, blanks, tabs, commas and semicolons,
// punctuation trimmed off both ends ("¿Qué?" gives "Qué"), normalised to NFC. `nombre`
// names the list in the sentences.
LecturaLista LeerBytes(QByteArrayView bytes, const QString& nombre);

// The same from a file. Refuses without blocking or reading it all what is not a plain
// file (a folder, a pipe, a device), a missing or unreadable one and one over the limits.
LecturaLista LeerArchivo(const QString& ruta);

struct PalabraDescartada {
    QString palabra;
    QString motivo; // "«garçon»: la ç no está en este teclado"
};

struct ListaComprobada {
    std::vector<std::u32string> tomadas; // in file order, as the engine plays them
    QList<PalabraDescartada> descartadas;
};

// Keeps the words a child can type on layout `d`: letters only, each with its key on the
// on-screen keyboard (accented vowels and ü through the accent key), at most 16 of them.
ListaComprobada Comprobar(const QStringList& palabras, motor::Distribucion d);

} // namespace listas
