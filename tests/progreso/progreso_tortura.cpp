// Saves words and games in a loop, as a child playing very fast would, for a test that
// kills it at random moments. Each line on standard output is written only once the save it
// names has returned, so whatever it reports must be in the file:
//   palabra R-G-W    word W of game G of run R
//   empieza R-G      about to save game G (it may or may not be there after a kill)
//   partida R-G      game G saved
// Usage: progreso_tortura CARPETA RONDA [PARTIDAS]; without PARTIDAS it runs until killed.
#include "progreso/Almacen.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {

// Every word counts these keys, so the file's totals say how many words it holds.
const QList<progreso::ConteoTecla> kPalabra{{"letraA", 3, 1, 420}, {"letraS", 2, 0, 260}};
constexpr int kPalabrasPorPartida = 4;

void Decir(const QString& linea)
{
    std::fputs(qPrintable(linea + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("Uso: progreso_tortura CARPETA RONDA [PARTIDAS]\n", stderr);
        return 2;
    }
    const QString ronda = args[2];
    const int partidas = args.size() > 3 ? args[3].toInt() : -1;

    progreso::Almacen almacen(args[1]);
    if (!almacen.Abrir())
        return 1;
    if (const auto aviso = almacen.TomarAviso()) {
        std::fprintf(stderr, "%s\n", qPrintable(*aviso));
        return 1;
    }
    const auto perfil = almacen.BuscarOCrearPerfil(QStringLiteral("Tortura"), "pulpo");
    if (!perfil)
        return 1;

    for (int g = 0; partidas < 0 || g < partidas; ++g) {
        const QString partida = QStringLiteral("%1-%2").arg(ronda).arg(g);
        for (int w = 0; w < kPalabrasPorPartida; ++w) {
            if (!almacen.GuardarPalabra(perfil->id, kPalabra))
                return 1;
            Decir(QStringLiteral("palabra %1-%2").arg(partida).arg(w));
        }
        progreso::Partida p;
        p.inicio = QDateTime::currentDateTime();
        p.palabras = kPalabrasPorPartida;
        p.segundos = 3.5;
        p.aciertos = 16;
        p.fallos = 4;
        p.teclasParaPracticar = partida; // how the test finds this game
        Decir(QStringLiteral("empieza %1").arg(partida));
        if (!almacen.GuardarPartida(perfil->id, p))
            return 1;
        Decir(QStringLiteral("partida %1").arg(partida));
    }
    return 0;
}
