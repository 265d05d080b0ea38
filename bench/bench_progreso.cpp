// What saving progress costs: opening the file with 50 children and 5,000 games saved (with
// the first query the "¿Quién juega?" dialog makes), saving a word and a game, and the
// reads of "Mi progreso" and the teacher's export.
//   bench_progreso [benchmark options]
//   bench_progreso --clase=DIR    only writes that class into DIR, for timing the game's start
//                                 with it (scripts/bench.sh)
#include "progreso/Almacen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kNinos = 50;
constexpr int kPartidasPorNino = 100;
constexpr int kTeclas = 40;

// A folder with the saved progress of a class, written straight into the tables in one
// transaction so that preparing it takes a moment, not 5,000 disk syncs.
struct Clase {
    QTemporaryDir dir;
    qint64 primerNino = 0;
    qint64 maraton = 0; // one child with as many games as the whole class

    Clase() { Escribir(dir.path()); }
    explicit Clase(const QString& carpeta) { Escribir(carpeta); }

    void Escribir(const QString& carpeta)
    {
        progreso::Almacen almacen(carpeta);
        if (!almacen.Abrir())
            qFatal("cannot open %s", qPrintable(carpeta));
        QList<qint64> ids;
        for (int n = 0; n <= kNinos; ++n)
            ids << almacen
                       .BuscarOCrearPerfil(n == kNinos ? QStringLiteral("Maratón")
                                                       : QStringLiteral("Niño %1").arg(n),
                                           "zorro")
                       ->id;
        primerNino = ids.front();
        maraton = ids.back();
        QSqlDatabase db = QSqlDatabase::database(almacen.nombreConexion());
        QSqlQuery q(db);
        q.exec("BEGIN");
        const QDateTime inicio(QDate(2026, 9, 1), QTime(9, 0));
        for (int n = 0; n <= kNinos; ++n) {
            const bool esMaraton = n == kNinos;
            const qint64 id = ids[n];
            const int partidas = esMaraton ? kNinos * kPartidasPorNino : kPartidasPorNino;
            q.prepare("INSERT INTO partidas (perfil, inicio, modo, nivel, palabras, segundos,"
                      " aciertos, fallos, teclas_practicar) VALUES (?, ?, 'libre', 1, 24, ?, ?, ?,"
                      " 'ñ, p, q')");
            for (int g = 0; g < partidas; ++g) {
                q.addBindValue(id);
                q.addBindValue(
                    inicio.addSecs(qint64{g} * 3600 + n).toUTC().toString(Qt::ISODateWithMs));
                q.addBindValue(120.0 + g % 60);
                q.addBindValue(150 + g % 20);
                q.addBindValue(g % 12);
                q.exec();
            }
            q.prepare("INSERT INTO teclas VALUES (?, ?, ?, ?, ?)");
            for (int t = 0; t < kTeclas; ++t) {
                q.addBindValue(id);
                q.addBindValue(QStringLiteral("tecla%1").arg(t));
                q.addBindValue(1000 + t);
                q.addBindValue(t * 3);
                q.addBindValue(350000);
                q.exec();
            }
        }
        q.exec("COMMIT");
    }
};

Clase* clase = nullptr;

// The class without the marathon child: 50 children, 5,000 games.
struct ClaseSinMaraton {
    QTemporaryDir dir;
    ClaseSinMaraton()
    {
        QFile::copy(clase->dir.filePath("progreso.sqlite"), dir.filePath("progreso.sqlite"));
        progreso::Almacen almacen(dir.path());
        almacen.Abrir();
        almacen.BorrarPerfil(clase->maraton);
        QSqlQuery(QSqlDatabase::database(almacen.nombreConexion())).exec("VACUUM");
    }
};

// What the program does after its first frame: open, then list the children.
void BM_AbrirYListarNinos(benchmark::State& estado)
{
    static ClaseSinMaraton sinMaraton;
    for (auto _ : estado) {
        auto almacen = std::make_unique<progreso::Almacen>(sinMaraton.dir.path());
        if (!almacen->Abrir())
            estado.SkipWithError("cannot open");
        const auto perfiles = almacen->Perfiles(progreso::Orden::PorUltimaPartida);
        if (!perfiles || perfiles->size() != kNinos)
            estado.SkipWithError("wrong list");
        benchmark::DoNotOptimize(perfiles->data());
        // Closing happens when the program ends, not before its first frame.
        estado.PauseTiming();
        almacen.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirYListarNinos)->Unit(benchmark::kMillisecond);

// The very first start on a computer: the folder and the file are made.
void BM_CrearArchivo(benchmark::State& estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        estado.ResumeTiming();
        progreso::Almacen almacen(dir->filePath("teclarina"));
        if (!almacen.Abrir() || !almacen.Perfiles(progreso::Orden::PorUltimaPartida))
            estado.SkipWithError("cannot create");
        estado.PauseTiming();
        dir.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_CrearArchivo)->Unit(benchmark::kMillisecond);

// At the end of each word, with the sync to disk that makes it survive a power cut. On a copy
// of the class, so that the reads below measure a settled file.
void BM_GuardarPalabra(benchmark::State& estado)
{
    static ClaseSinMaraton copia;
    progreso::Almacen almacen(copia.dir.path());
    almacen.Abrir();
    const QList<progreso::ConteoTecla> palabra{
        {"letraC", 1, 0, 300}, {"letraA", 2, 1, 700}, {"letraS", 1, 0, 250}};
    for (auto _ : estado)
        if (!almacen.GuardarPalabra(clase->primerNino, palabra))
            estado.SkipWithError("not saved");
}
BENCHMARK(BM_GuardarPalabra)->Unit(benchmark::kMillisecond);

void BM_GuardarPartida(benchmark::State& estado)
{
    static ClaseSinMaraton copia;
    progreso::Almacen almacen(copia.dir.path());
    almacen.Abrir();
    progreso::Partida p;
    p.inicio = QDateTime::currentDateTime();
    p.palabras = 24;
    p.segundos = 150;
    p.aciertos = 160;
    p.fallos = 7;
    for (auto _ : estado)
        if (!almacen.GuardarPartida(clase->primerNino, p))
            estado.SkipWithError("not saved");
}
BENCHMARK(BM_GuardarPartida)->Unit(benchmark::kMillisecond);

// What "Mi progreso" reads: the chart's series, the keys' counts, the three keys to
// practise. Argument: the child's games.
void BM_LeerMiProgreso(benchmark::State& estado)
{
    progreso::Almacen almacen(clase->dir.path());
    almacen.Abrir();
    const qint64 id = estado.range(0) == kPartidasPorNino ? clase->primerNino : clase->maraton;
    for (auto _ : estado) {
        const auto serie = almacen.Serie(id);
        const auto teclas = almacen.Teclas(id);
        const auto practicar = almacen.TeclasParaPracticar(id);
        if (!serie || serie->size() < estado.range(0) || !teclas || !practicar)
            estado.SkipWithError("not read");
        benchmark::DoNotOptimize(serie->data());
    }
}
BENCHMARK(BM_LeerMiProgreso)
    ->Arg(kPartidasPorNino)
    ->Arg(kNinos* kPartidasPorNino)
    ->Unit(benchmark::kMillisecond);

// The teacher's export of the whole class.
void BM_Exportar(benchmark::State& estado)
{
    static ClaseSinMaraton sinMaraton;
    progreso::Almacen almacen(sinMaraton.dir.path());
    almacen.Abrir();
    const QString archivo = sinMaraton.dir.filePath("clase.csv");
    for (auto _ : estado)
        if (almacen.Exportar(archivo).filas != kNinos * kPartidasPorNino)
            estado.SkipWithError("not exported");
}
BENCHMARK(BM_Exportar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QString opcion = QString::fromLocal8Bit(argv[i]);
        if (opcion.startsWith(QLatin1String("--clase="))) {
            const Clase escrita(opcion.mid(8));
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    Clase datos;
    clase = &datos;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
