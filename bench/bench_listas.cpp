// Reading a teacher's list of 10,000 words (the most a list may hold), from the file to the
// words checked against the keyboard, in the encodings a teacher's programs write.
#include "engine/BancoPalabras.h"
#include "engine/Texto.h"
#include "listas/LectorLista.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum class Codificacion { Utf8, Windows1252, Utf16 };

// The bank's words over and over, one a line with Windows line breaks, as Notepad saves.
QByteArray Lista(Codificacion codificacion)
{
    QString texto;
    for (std::size_t i = 0; i < std::size_t(listas::kMaximoPalabras); ++i)
        texto += QString::fromStdU32String(
                     std::u32string(motor::kBancoPalabras[i % motor::kTamanoBanco])) +
                 QStringLiteral("\r\n");
    switch (codificacion) {
    case Codificacion::Utf8: return texto.toUtf8();
    case Codificacion::Windows1252: return texto.toLatin1(); // the bank lies in Latin-1
    case Codificacion::Utf16: {
        QByteArray bytes("\xFF\xFE");
        bytes.append(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
        return bytes;
    }
    }
    return {};
}

void BM_LeerLista(benchmark::State& estado, Codificacion codificacion)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("lista.txt");
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(Lista(codificacion)) < 0)
        estado.SkipWithError("cannot write the list");
    archivo.close();
    std::size_t tomadas = 0;
    for (auto _ : estado) {
        const listas::LecturaLista lectura = listas::LeerArchivo(ruta);
        const listas::ListaComprobada lista =
            listas::Comprobar(lectura.palabras, motor::Distribucion::Espana);
        tomadas = lista.tomadas.size();
        benchmark::DoNotOptimize(tomadas);
    }
    estado.counters["palabras"] = double(tomadas);
    estado.counters["bytes"] = double(QFileInfo(ruta).size());
}
BENCHMARK_CAPTURE(BM_LeerLista, utf8, Codificacion::Utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeerLista, windows1252, Codificacion::Windows1252)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeerLista, utf16, Codificacion::Utf16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
