// The player windows' cost: building and painting "¿Quién juega?" with 50 children and
// "Mi progreso" with 5,000 games, on the offscreen platform (a 1280x1024 screen).
//
//   bench_perfiles [--rondas N]
//
// The first round is cold (the animals' pictures are rendered from their SVGs then); the
// median of the others is warm. Fonts are loaded before, as the game's window has done by
// the time these open. Painting is QWidget::grab(), which paints every visible
// control once, as a first frame does.
#include "ui/Animales.h"
#include "ui/Estilo.h"
#include "ui/Imagenes.h"
#include "ui/ventanas/untJugador.h"
#include "ui/ventanas/untProgreso.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class Hacer> void Medir(const char* que, int rondas, Hacer hacer)
{
    std::vector<double> ms;
    for (int i = 0; i < rondas; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        hacer();
        ms.push_back(double(reloj.nsecsElapsed()) / 1e6);
    }
    const double frio = ms.front();
    ms.erase(ms.begin());
    std::printf("%-52s cold %7.2f ms   warm median %7.2f ms\n", que, frio, Mediana(ms));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    estilo::RegistrarSustitutosFuentes();
    int rondas = 21;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rondas")
            rondas = std::max(2, QByteArray(argv[i + 1]).toInt());
    }

    {
        QLabel etiqueta(QStringLiteral("Cargar las fuentes"));
        etiqueta.setFont(estilo::FuentePixeles("Segoe UI", 20, true));
        (void)etiqueta.grab();
    }

    Medir("one animal's SVG rendered at 96x96", rondas,
          [] { (void)imagenes::DibujoSvg(RutaAnimal("leon"), QSize(96, 96), 1); });

    QList<Jugador> ninos;
    for (int i = 0; i < 50; ++i)
        ninos.append({QStringLiteral("Niño %1").arg(i + 1), Animales()[i % 12].id});
    Medir("TfrmJugador, 50 children: built and painted", rondas, [&] {
        TfrmJugador dialogo(nullptr, ninos);
        (void)dialogo.grab();
    });

    DatosProgreso datos;
    datos.jugador = {"Ana", "zorro"};
    for (int i = 0; i < 5000; ++i)
        datos.partidas.append({QDateTime(QDate(2026, 1, 1), QTime(9, 0)).addSecs(i * 3600),
                               4 + 10.0 * i / 5000 + 3 * std::sin(i * 0.37), 70 + 25.0 * i / 5000});
    for (const char* tecla : {"letraA", "letraS", "letraD", "letraF", "letraJ", "letraK"})
        datos.tasaFallos.insert(tecla, 0.1);
    datos.teclasRepaso = {"letraK", "letraA", "letraS"};
    Medir("TfrmProgreso, 5,000 games: built and painted", rondas, [&] {
        TfrmProgreso ventana(nullptr, datos);
        (void)ventana.grab();
    });
    return 0;
}
