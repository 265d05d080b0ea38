/*
 * Renders the player-choice dialog, its new-player page and the progress window from built-in
 * sample data, and saves each as a PNG in the folder given as the first argument, or the current
 * folder when there is none. When the second argument is exactly --variantes, it also renders edge
 * cases: no players, fifty players, unusual names, 0, 1 or 5000 games, and windows whose owner is
 * scaled by 0.6. Every picture goes through Guardar, and the results are ANDed into one flag. So
 * any failed picture makes the exit code 1, but the remaining pictures are still attempted.
 */
#include "tests/ui/Ayudas.h"
// Pictures of the player windows for docs/, from sample data:
//     capturas_perfiles DIR [--variantes]
// writes DIR/quien-juega.png, DIR/nuevo-jugador.png and DIR/mi-progreso.png; with
// --variantes also the edge cases worth a look (no child, fifty, long names, no game, one
// game, 5,000 games, a small screen's factor), named variante-*.png.
#include "ui/Animales.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/GuardaTeclas.h"
#include "ui/controles/BotonAnimal.h"
#include "ui/ventanas/untJugador.h"
#include "ui/ventanas/untProgreso.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Waits until the window is active, which is stricter than exposed, then lets 50 ms of events run
// so pending paints land before grab(). It returns false without saving if the window never
// becomes active; otherwise it logs the outcome and returns the result of the save.
bool Guardar(QWidget& ventana, const QString& ruta)
{
    ventana.show();
    ventana.activateWindow();
    if (!QTest::qWaitForWindowActive(&ventana))
        return false;
    QTest::qWait(50);
    const bool hecho = ventana.grab().save(ruta);
    qInfo("%s %s", hecho ? "saved" : "could not save", qPrintable(ruta));
    return hecho;
}

// Sample progress: 38 games two days apart. The first value rises from 3 toward 12 and the second
// from 78 toward 95, capped at 99, and both are shifted by the same sin/cos noise. For example, at
// i=0 the noise is 0.8, which gives 3.8 and 79.6.
DatosProgreso Ejemplo()
{
    DatosProgreso datos;
    datos.jugador = {QStringLiteral("Lucía"), QStringLiteral("zorro")};
    const QDateTime inicio(QDate(2026, 9, 14), QTime(10, 0));
    for (int i = 0; i < 38; ++i) {
        // Getting faster and surer, with good days and bad days.
        const double ruido = std::sin(i * 1.7) * 1.4 + std::cos(i * 0.9) * 0.8;
        datos.partidas.append({inicio.addDays(i * 2), 3 + 9.0 * i / 37 + ruido,
                               std::min(99.0, 78 + 17.0 * i / 37 + ruido * 2)});
    }
    // Miss rates per key name, from 0 to 0.3. The three highest (letraNN 0.3, letraQ 0.22, letraP
    // 0.19) are the three keys listed for review below.
    const std::pair<const char*, double> tasas[] = {
        {"letraA", 0.02},    {"letraS", 0.04}, {"letraD", 0.03}, {"letraF", 0.0},
        {"letraG", 0.06},    {"letraH", 0.05}, {"letraJ", 0.01}, {"letraK", 0.09},
        {"letraL", 0.17},    {"letraNN", 0.3}, {"letraQ", 0.22}, {"letraW", 0.12},
        {"letraE", 0.02},    {"letraR", 0.03}, {"letraT", 0.05}, {"letraY", 0.14},
        {"letraU", 0.04},    {"letraI", 0.03}, {"letraO", 0.02}, {"letraP", 0.19},
        {"letraZ", 0.11},    {"letraX", 0.08}, {"letraC", 0.04}, {"letraV", 0.07},
        {"letraB", 0.1},     {"letraN", 0.03}, {"letraM", 0.05}, {"letraComa", 0.0},
        {"letraPunto", 0.0},
    };
    for (const auto& [tecla, tasa] : tasas)
        datos.tasaFallos.insert(QString::fromLatin1(tecla), tasa);
    datos.teclasRepaso = {"letraNN", "letraQ", "letraP"};
    return datos;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    estilo::RegistrarSustitutosFuentes();
    // With no argument the pictures go to the current directory.
    const QDir destino(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Failures accumulate through &=, so one failed save does not stop the later ones.
    bool bien = true;

    // The last entry is a name much longer than the others.
    const QList<Jugador> ninos{
        {"Ana", "gato"},   {"Bruno", "perro"},    {"Carla", "conejo"},
        {"Diego", "leon"}, {"Elena", "pinguino"}, {"Álvaro José de la Fuente", "buho"},
    };
    {
        TfrmJugador dialogo(nullptr, ninos);
        bien &= Guardar(dialogo, destino.filePath("quien-juega.png"));
        // The new child's page, half filled in.
        dialogo.guarda.FijarRelojes([] { return GuardaTeclas::kEsperaMs * 10; },
                                    [] { return std::nullopt; });
        // FijarRelojes has just replaced guarda's two clocks with fixed ones (ten times kEsperaMs,
        // and no value) before this click. The click opens the new-player page, and txtNombre is
        // then filled so the picture shows typed text.
        Hijo<BotonAnimal>(dialogo, "btnNuevo")->click();
        Hijo<QLineEdit>(dialogo, "txtNombre")->setText(QStringLiteral("Sofía"));
        bien &= Guardar(dialogo, destino.filePath("nuevo-jugador.png"));
    }
    {
        TfrmProgreso ventana(nullptr, Ejemplo());
        bien &= Guardar(ventana, destino.filePath("mi-progreso.png"));
    }
    // Any second argument other than --variantes is ignored.
    if (argc > 2 && QByteArray(argv[2]) == "--variantes") {
        TfrmJugador nadie(nullptr, {});
        bien &= Guardar(nadie, destino.filePath("variante-sin-ninos.png"));
        QList<Jugador> cincuenta;
        // Fifty players cycle through the first twelve entries of Animales(), so player 13 reuses
        // entry 0's animal. This needs Animales() to have at least twelve entries.
        for (int i = 0; i < 50; ++i)
            cincuenta.append({QStringLiteral("Niño %1").arg(i + 1), Animales()[i % 12].id});
        TfrmJugador muchos(nullptr, cincuenta);
        muchos.guarda.FijarRelojes([] { return GuardaTeclas::kEsperaMs * 10; },
                                   [] { return std::nullopt; });
        bien &= Guardar(muchos, destino.filePath("variante-cincuenta.png"));
        // Names with markup, quotes and an ampersand, a 200-character repeat, an embedded newline,
        // and SQL-like text, to see how each one renders.
        const QList<Jugador> raros{{"<b>Ana</b>", "gato"},
                                   {"Tom & Jerry \"el 'gato'\"", "oso"},
                                   {QString("Ñandú").repeated(40), "pez"},
                                   {"uno\ndos", "rana"},
                                   {"Robert'); DROP TABLE jugadores;--", "zorro"}};
        TfrmJugador hostiles(nullptr, raros);
        bien &= Guardar(hostiles, destino.filePath("variante-nombres.png"));
        // Each variant keeps the sample data but uses a 200-character player name. Games are an
        // hour apart. The first value goes from 4 toward 14 with a ±3 sine, and the second from 70
        // toward 95 with a ±8 cosine, clamped to 0–100. At i=0 this gives 4 and 78.
        for (const int partidas : {0, 1, 5000}) {
            DatosProgreso datos = Ejemplo();
            datos.jugador.nombre = QString("Ñandú").repeated(40);
            QList<PuntoPartida> lista;
            for (int i = 0; i < partidas; ++i)
                lista.append(
                    {QDateTime(QDate(2026, 1, 1), QTime(9, 0)).addSecs(i * 3600),
                     4 + 10.0 * i / 5000 + 3 * std::sin(i * 0.37),
                     std::clamp(70 + 25.0 * i / 5000 + 8 * std::cos(i * 0.51), 0.0, 100.0)});
            datos.partidas = lista;
            TfrmProgreso ventana(nullptr, datos);
            bien &=
                Guardar(ventana,
                        destino.filePath(QStringLiteral("variante-%1-partidas.png").arg(partidas)));
        }
        // dueno is never shown. The last two windows are created as its children after
        // escala::Aplicar has set it to 0.6, and are saved as the 0.6 variants.
        QWidget dueno;
        escala::Aplicar(&dueno, 0.6);
        TfrmProgreso pequena(&dueno, Ejemplo());
        bien &= Guardar(pequena, destino.filePath("variante-factor-0.6.png"));
        TfrmJugador pequeno(&dueno, ninos);
        bien &= Guardar(pequeno, destino.filePath("variante-jugador-0.6.png"));
    }
    return bien ? 0 : 1;
}
