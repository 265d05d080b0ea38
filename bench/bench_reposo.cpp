// Idle wake-ups of the GUI thread over a few seconds after the first frame: the main
// window, the main window after one key, and a bare window, on each platform.
//
//   bench_reposo [--segundos S]
#include "bench/Banco.h"
#include "ui/ventanas/untPrincipal.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QTimer>

#include <map>
#include <memory>

namespace {

using namespace banco;

// Returns two totals of voluntary plus involuntary context switches: element 0 is what CampoEstado
// reads with no path given, element 1 sums the same two fields over every entry of /proc/self/task
// except the one named after the process id, which on Linux is the main thread. HijoReposo only
// uses the difference between two calls.
std::vector<long> CambiosContexto()
{
    std::vector<long> cambios;
    const long propios = banco::CampoEstado("voluntary_ctxt_switches:") +
                         banco::CampoEstado("nonvoluntary_ctxt_switches:");
    cambios.push_back(propios);
    long otros = 0;
    const QString yo = QString::number(QCoreApplication::applicationPid());
    const QDir tareas(QStringLiteral("/proc/self/task"));
    for (const QString& tarea : tareas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tarea == yo)
            continue;
        const QByteArray ruta = tareas.filePath(tarea + QStringLiteral("/status")).toLocal8Bit();
        otros += banco::CampoEstado("voluntary_ctxt_switches:", ruta.constData()) +
                 banco::CampoEstado("nonvoluntary_ctxt_switches:", ruta.constData());
    }
    cambios.push_back(otros);
    return cambios;
}

// Event filter installed on the whole application, so it sees every event sent to any object; it
// never consumes one, since every path returns false.
class ContadorReposo : public QObject {
public:
    bool activo = false;
    const QObject* excluido = nullptr;
    long eventos = 0, pintadas = 0;
    std::map<QString, long> temporizadores;
    std::map<int, long> porTipo;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Paints are counted before the activo check so that HijoReposo can wait for the first
        // frame while counting is still off; the count is reset before measuring.
        if (evento->type() == QEvent::Paint)
            ++pintadas;
        if (!activo || objeto == excluido)
            return false;
        ++eventos;
        ++porTipo[evento->type()];
        if (evento->type() == QEvent::Timer) {
            // The tally key is built from the class name, then for a QTimer its mode, interval and
            // parent class, then any object name; a repeating 500 ms QTimer whose parent is a
            // QWidget counts under "QTimer every 500 ms in QWidget".
            QString nombre = QString::fromLatin1(objeto->metaObject()->className());
            if (auto* t = qobject_cast<QTimer*>(objeto)) {
                nombre += t->isSingleShot() ? QStringLiteral(" single-shot")
                                            : QStringLiteral(" every %1 ms").arg(t->interval());
                if (t->parent())
                    nombre += QStringLiteral(" in ") + t->parent()->metaObject()->className();
            }
            if (!objeto->objectName().isEmpty())
                nombre += QStringLiteral(" \"%1\"").arg(objeto->objectName());
            ++temporizadores[nombre];
        }
        return false;
    }
};

// Child run: shows the main window (real) or a bare 880x656 window, waits for a first paint and
// 300 ms more, optionally sends one key, then idles in exec() for `segundos` while counting
// dispatcher wake-ups, filtered events and context switches, and prints one summary line plus
// per-timer and per-type lines.
int HijoReposo(int argc, char* argv[], bool real, bool unaTecla, double segundos)
{
    QApplication aplicacion(argc, argv);
    ContadorReposo contador;
    aplicacion.installEventFilter(&contador);
    std::unique_ptr<QWidget> ventana;
    TfrmPrincipal* principal = nullptr;
    if (real) {
        auto p = std::make_unique<TfrmPrincipal>();
        principal = p.get();
        ventana = std::move(p);
    } else {
        ventana = std::make_unique<QWidget>();
        ventana->setFixedSize(880, 656);
    }
    ventana->show();
    // The result is not checked, so a window that never paints still goes on to the idle count.
    EsperarHasta([&] { return contador.pintadas > 0; });
    // Let start-up settle (late expose events, deferred deletes) before counting.
    EsperarHasta([] { return false; }, 300);
    // The key is sent only with the main window; for the bare window principal stays null.
    if (unaTecla && principal) {
        const char32_t c = U'q';
        QKeyEvent evento(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(principal->findChild<QWidget*>("pnlBotones"), &evento);
    }

    long despertares = 0;
    QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance();
    // Every return of the dispatcher from waiting emits awake, so this counts every wake-up,
    // including the one for the quit timer.
    QObject::connect(despachador, &QAbstractEventDispatcher::awake, [&] { ++despertares; });
    QTimer fin;
    fin.setSingleShot(true);
    // Seconds become milliseconds for the timer, e.g. 5.0 gives 5000.
    fin.setInterval(int(segundos * 1000));
    // Stop counting before quitting: closing the window at exit is not idling.
    QObject::connect(&fin, &QTimer::timeout, &aplicacion, [&] {
        contador.activo = false;
        QCoreApplication::quit();
    });
    // Excluding the quit timer keeps its single tick out of eventos, porTipo and temporizadores.
    contador.excluido = &fin;
    const std::vector<long> antes = CambiosContexto();
    // Paints from start-up are dropped here so the report counts only those painted while idle.
    contador.pintadas = 0;
    contador.activo = true;
    fin.start();
    aplicacion.exec();
    contador.activo = false;
    const std::vector<long> despues = CambiosContexto();

    const std::string plataforma = QGuiApplication::platformName().toStdString();
    // The quit timer's own tick is excluded from the events, not from the wake-ups.
    std::printf(
        "  %-28s %-9s | GUI thread: %4ld context switches (%.1f/s), %ld dispatcher "
        "wake-ups; other threads %ld switches; timer events %ld, paints %ld, events %ld\n",
        real ? (unaTecla ? "main window, after one key" : "main window") : "bare window",
        plataforma.c_str(), despues[0] - antes[0], double(despues[0] - antes[0]) / segundos,
        despertares, despues[1] - antes[1],
        [&] {
            // The total of timer events is the sum over all named timers.
            long n = 0;
            for (const auto& [nombre, cuenta] : contador.temporizadores)
                n += cuenta;
            return n;
        }(),
        contador.pintadas, contador.eventos);
    for (const auto& [nombre, cuenta] : contador.temporizadores)
        std::printf("  %-28s %-9s |   %4ld x %s\n", "", "", cuenta, nombre.toUtf8().constData());
    QString tipos;
    // Numeric event types are turned back into enumerator names; a type with no name prints as
    // "?".
    const QMetaEnum nombres = QMetaEnum::fromType<QEvent::Type>();
    for (const auto& [tipo, cuenta] : contador.porTipo) {
        const char* nombre = nombres.valueToKey(tipo);
        tipos += QStringLiteral(" %1 %2").arg(nombre ? nombre : "?").arg(cuenta);
    }
    std::printf("  %-28s %-9s |   events by type:%s\n", "", "", tipos.toUtf8().constData());
    return 0;
}

} // namespace

// With "reposo" as first argument this process is a child: argv[2] picks the variant ("vacia" bare
// window, "ventana-tecla" main window plus one key, anything else the main window) and argv[3] the
// idle seconds, 5 by default; otherwise it acts as the parent.
int main(int argc, char* argv[])
{
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "reposo") {
        const std::string variante = argc > 2 ? argv[2] : "ventana";
        return HijoReposo(argc, argv, variante != "vacia", variante == "ventana-tecla",
                          argc > 3 ? std::atof(argv[3]) : 5.0);
    }

    double segundos = 5;
    // A false result from LeerOpcion ends the program with status 2.
    if (!LeerOpcion(argc, argv, "--segundos", 1, segundos))
        return 2;
    const Padre padre(argc, argv);
    bool bien = true;
    std::printf("\nIdle for %.0f s after the first frame (wake-ups of the GUI thread)\n", segundos);
    // The parent runs its own binary again, from the directory it was started from, in child mode.
    const std::string propio = DirectorioPropio() + "/bench_reposo";
    const std::string duracion = std::to_string(segundos);
    for (const Plataforma& p : padre.plataformas()) {
        if (!p.arranque)
            continue;
        for (const char* variante : {"ventana", "ventana-tecla", "vacia"}) {
            // Each child gets its idle time plus 60 s before it is treated as hung.
            const Salida s =
                Lanzar(propio, {"reposo", variante, duracion}, p.entorno, segundos + 60);
            std::printf("%s", s.texto.c_str());
            // A failure does not stop the loop; all variants still run, and the exit status is 1
            // if any child ended with a status other than 0.
            bien = s.estado == 0 && bien;
        }
    }
    return bien ? 0 : 1;
}
