// libFuzzer: any bytes as a teacher's list, read and checked on both keyboards. Beyond the
// sanitizers, it stops on a list that breaks the reader's promises.
#include "engine/AjustesPractica.h"
#include "engine/Teclado.h"
#include "listas/LectorLista.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Aborting makes libFuzzer keep the input as a crash, with the broken promise named on stderr.
void Exigir(bool condicion, const char* que)
{
    if (!condicion) {
        std::fprintf(stderr, "broken promise: %s\n", que);
        std::abort();
    }
}

// A word must contain none of these: whitespace, comma or semicolon.
bool EsSeparador(QChar c)
{
    return c.isSpace() || c == u',' || c == u';';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const listas::LecturaLista lectura = listas::LeerBytes(bytes, QStringLiteral("lista.txt"));
    // A read gives either words and no error text or an error text and no words; both empty or
    // both filled aborts.
    Exigir(lectura.error.isEmpty() != lectura.palabras.isEmpty(), "either words or a sentence");
    Exigir(lectura.palabras.size() <= listas::kMaximoPalabras, "at most 10,000 words");
    for (const QString& palabra : lectura.palabras) {
        Exigir(!palabra.isEmpty(), "no empty word");
        // Full code points, so the first and last characters are never half of a surrogate pair;
        // the check above makes front and back valid.
        const QList<uint> codigos = palabra.toUcs4();
        Exigir(!QChar::isPunct(codigos.front()) && !QChar::isPunct(codigos.back()),
               "punctuation trimmed off both ends");
        for (const QChar c : palabra)
            Exigir(!EsSeparador(c), "no separator inside a word");
        Exigir(palabra.normalized(QString::NormalizationForm_C) == palabra, "words in NFC");
    }
    // Each layout is checked on its own, since which words Comprobar takes depends on the
    // keyboard's keys.
    for (const auto d : {motor::Distribucion::Espana, motor::Distribucion::Latinoamerica}) {
        const listas::ListaComprobada lista = listas::Comprobar(lectura.palabras, d);
        // The casts let the std container's size and the Qt list's signed size be added and
        // compared as one type.
        Exigir(lista.tomadas.size() + std::size_t(lista.descartadas.size()) ==
                   std::size_t(lectura.palabras.size()),
               "every word taken or skipped");
        for (const std::u32string& palabra : lista.tomadas) {
            Exigir(!palabra.empty() && palabra.size() <= std::size_t(motor::kMaximoLetras),
                   "taken words have 1 to 16 letters");
            for (const char32_t c : palabra)
                Exigir(motor::IndiceTecla(c, d) >= 0, "every letter of a taken word has its key");
        }
        for (const listas::PalabraDescartada& descartada : lista.descartadas)
            Exigir(descartada.motivo.startsWith(u'«') && descartada.motivo.size() < 200,
                   "a short reason naming the word");
    }
    return 0;
}
