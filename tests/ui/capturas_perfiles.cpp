// Pictures of the player windows for docs/, from sample data:
//     capturas_perfiles DIR
// writes DIR/quien-juega.png, DIR/nuevo-jugador.png and DIR/mi-progreso.png.
#include "BotonAnimal.h"
#include "Estilo.h"
#include "GuardaTeclas.h"
#include "untJugador.h"
#include "untProgreso.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cmath>

namespace {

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
    const QDir destino(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool bien = true;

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
        dialogo.btnNuevo->click();
        dialogo.txtNombre->setText(QStringLiteral("Sofía"));
        bien &= Guardar(dialogo, destino.filePath("nuevo-jugador.png"));
    }
    {
        TfrmProgreso ventana(nullptr, Ejemplo());
        bien &= Guardar(ventana, destino.filePath("mi-progreso.png"));
    }
    return bien ? 0 : 1;
}
