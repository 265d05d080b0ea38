// Window benchmark: the main window against a bare Qt Widgets window of the same size.
//
//   bench_ventana [--rondas N] [--teclas N] [--segundos S]
//
// measures, in one run:
//   1. process start to first painted frame, launching the real window, a bare window from
//      this same binary and a bare window from a Qt-only binary (bench_vacia) as separate
//      processes, alternating, on the offscreen platform (a 1280x1024 screen, and a
//      3840x2160 one at scale 2) and, when Xvfb is installed, on xcb under a private Xvfb;
//      medians;
//   2. resident memory right after that first frame (medians of the same launches);
//   3. the cost of one key press on the keyboard widget through to the repainted word and
//      key, against QLabel::setText of a plain word in a bare window, both followed by the
//      same processEvents() that paints and flushes the backing store; also at scale 2 and
//      in full screen on 3840x2160, against a label of the word label's size and font;
//   4. idle wake-ups of the GUI thread over a few seconds.
// Each measurement runs in a child process (this binary with a mode argument), because a
// process can only ever host one QApplication and one platform.
#include "EtiquetaMarcado.h"
#include "PrimerCuadro.h"
#include "untPrincipal.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Statistics

double Percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double posicion = p * double(v.size() - 1);
    const auto i = std::size_t(posicion);
    const double resto = posicion - double(i);
    return i + 1 < v.size() ? v[i] * (1 - resto) + v[i + 1] * resto : v[i];
}

double Mediana(const std::vector<double>& v)
{
    return Percentil(v, 0.5);
}

double Media(const std::vector<double>& v)
{
    return v.empty() ? NAN : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// ---------------------------------------------------------------------------------------
// Child: start-up to first frame

int HijoCuadro(int argc, char* argv[], std::int64_t entrada, bool real)
{
    QApplication aplicacion(argc, argv);
    const std::int64_t trasAplicacion = banco::AhoraNs();
    std::unique_ptr<QWidget> ventana;
    if (real) {
        ventana = std::make_unique<TfrmPrincipal>();
    } else {
        ventana = std::make_unique<QWidget>();
        ventana->setFixedSize(880, 656);
    }
    banco::VigiaPrimerCuadro vigia(
        *ventana, {banco::Origen(entrada), entrada, trasAplicacion, banco::AhoraNs(), 0});
    ventana->show();
    vigia.marcas.mostrada = banco::AhoraNs();
    return aplicacion.exec();
}

// ---------------------------------------------------------------------------------------
// Child: per-key cost

class ContadorPintadas : public QObject {
public:
    explicit ContadorPintadas(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
            cuenta[w] = 0;
        }
    }
    std::map<QObject*, long> cuenta;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++cuenta[objeto];
        return false;
    }
};

bool EsperarHasta(const std::function<bool()>& condicion, int milisegundos = 5000)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > milisegundos)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct Muestras {
    std::vector<double> total, evento, pintado; // microseconds
    void Anadir(std::int64_t t0, std::int64_t t1, std::int64_t t2)
    {
        total.push_back(double(t2 - t0) / 1000);
        evento.push_back(double(t1 - t0) / 1000);
        pintado.push_back(double(t2 - t1) / 1000);
    }
};

int CodigoTecla(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return Qt::Key_A + int(c - U'a');
    if (c < 0x100)
        return QChar::toUpper(c); // Qt's key codes for Latin-1 letters are their capitals
    return Qt::Key_unknown;
}

int HijoTeclas(int argc, char* argv[], int porLado, bool pantallaCompleta)
{
    QApplication aplicacion(argc, argv);
    TfrmPrincipal ventana;
    ventana.show();
    if (pantallaCompleta) {
        ventana.AlternarPantallaCompleta();
        EsperarHasta([&] { return ventana.size() == ventana.screen()->geometry().size(); });
    }

    // The reference: a plain label with the word label's geometry, font and colour, in a
    // bare window of the same size, at the same scale.
    QWidget vacia;
    vacia.setFixedSize(ventana.size());
    QLabel etiqueta(&vacia);
    etiqueta.setGeometry(
        QRect(ventana.lblTexto->mapTo(&ventana, QPoint(0, 0)), ventana.lblTexto->size()));
    etiqueta.setFont(ventana.lblTexto->font());
    etiqueta.setPalette(ventana.lblTexto->palette());
    etiqueta.setAlignment(Qt::AlignCenter);
    etiqueta.setTextFormat(Qt::PlainText);
    vacia.show();

    ContadorPintadas pintadas{ventana.lblTexto, ventana.pnlBotones, &etiqueta};
    // In full screen the word was painted already, while the window grew.
    ventana.lblTexto->update();
    if (!EsperarHasta([&] {
            return pintadas.cuenta[ventana.lblTexto] > 0 && pintadas.cuenta[&etiqueta] > 0;
        })) {
        std::printf("error: the windows were never painted\n");
        return 1;
    }
    QCoreApplication::processEvents();

    motor::MotorPractica& motor = ventana.motor();
    std::vector<QString> palabras;
    for (const std::u32string& p : motor.seleccion())
        palabras.push_back(QString::fromUcs4(p.data(), qsizetype(p.size())));
    if (palabras.size() < 2 || motor.palabraActual().empty()) {
        std::printf("error: no words to type\n");
        return 1;
    }

    Muestras teclas, teclasFinPalabra, textos;
    long pulsadas = 0, textosPuestos = 0;
    std::size_t siguientePalabra = 0;
    bool acierto = false;
    const std::u32string errores = U"qxzkjw";

    auto pulsar = [&] {
        // A game ends with a modal message; start a new one, untimed, well before that.
        if (motor.contador() >= motor::kLimitePalabras - 4) {
            motor.EmpezarPartida();
            QCoreApplication::processEvents();
        }
        const std::u32string& palabra = motor.palabraActual();
        const char32_t esperada = palabra[std::size_t(motor.posicion() - 1)];
        char32_t c = esperada;
        if (!acierto)
            c = errores[errores[0] == esperada ? 1 : 0];
        acierto = !acierto;
        const int contador = motor.contador();

        const std::int64_t t0 = banco::AhoraNs();
        QKeyEvent evento(QEvent::KeyPress, CodigoTecla(c), Qt::NoModifier,
                         QString::fromUcs4(&c, 1));
        QApplication::sendEvent(ventana.pnlBotones, &evento);
        const std::int64_t t1 = banco::AhoraNs();
        QCoreApplication::processEvents();
        const std::int64_t t2 = banco::AhoraNs();
        (motor.contador() != contador ? teclasFinPalabra : teclas).Anadir(t0, t1, t2);
        ++pulsadas;
    };
    auto ponerTexto = [&] {
        const QString& palabra = palabras[siguientePalabra++ % palabras.size()];
        if (palabra == etiqueta.text()) // the text must change every time
            ++siguientePalabra;
        const std::int64_t t0 = banco::AhoraNs();
        etiqueta.setText(palabras[(siguientePalabra - 1) % palabras.size()]);
        const std::int64_t t1 = banco::AhoraNs();
        QCoreApplication::processEvents();
        const std::int64_t t2 = banco::AhoraNs();
        textos.Anadir(t0, t1, t2);
        ++textosPuestos;
    };

    // Warm up both paths (glyph caches, first gradients), then alternate blocks.
    for (int i = 0; i < 50; ++i) {
        pulsar();
        ponerTexto();
    }
    teclas = teclasFinPalabra = textos = {};
    const long pintadasTexto0 = pintadas.cuenta[ventana.lblTexto];
    const long pintadasTeclado0 = pintadas.cuenta[ventana.pnlBotones];
    const long pintadasEtiqueta0 = pintadas.cuenta[&etiqueta];
    pulsadas = textosPuestos = 0;
    constexpr int kBloque = 100;
    for (int hechas = 0; hechas < porLado; hechas += kBloque) {
        for (int i = 0; i < kBloque; ++i)
            pulsar();
        for (int i = 0; i < kBloque; ++i)
            ponerTexto();
    }

    const std::string plataforma = QGuiApplication::platformName().toStdString();
    std::printf("\nKey press to repainted word and key, in-process, platform %s, window %dx%d at "
                "factor %.3f, device pixel ratio %.1f%s (%ld presses alternating wrong/right, "
                "%ld setText)\n",
                plataforma.c_str(), ventana.width(), ventana.height(), ventana.factorEscala(),
                ventana.devicePixelRatioF(), pantallaCompleta ? ", full screen" : "", pulsadas,
                textosPuestos);
    std::printf("  %-34s %9s %9s %9s %9s %12s %12s\n", "us per operation", "median", "mean", "p90",
                "n", "event part", "paint part");
    auto fila = [](const char* nombre, const Muestras& m) {
        std::printf("  %-34s %9.1f %9.1f %9.1f %9zu %12.1f %12.1f\n", nombre, Mediana(m.total),
                    Media(m.total), Percentil(m.total, 0.9), m.total.size(), Mediana(m.evento),
                    Mediana(m.pintado));
    };
    fila("key press (word goes on)", teclas);
    fila("key press that ends a word", teclasFinPalabra);
    Muestras todas = teclas;
    for (std::size_t i = 0; i < teclasFinPalabra.total.size(); ++i) {
        todas.total.push_back(teclasFinPalabra.total[i]);
        todas.evento.push_back(teclasFinPalabra.evento[i]);
        todas.pintado.push_back(teclasFinPalabra.pintado[i]);
    }
    fila("key press (all)", todas);
    fila("QLabel::setText (reference)", textos);
    const double ratioMediana = Mediana(todas.total) / Mediana(textos.total);
    const double ratioMedia = Media(todas.total) / Media(textos.total);
    std::printf("  ratio key/label: median %.2f, mean %.2f   (target <= 1.20: %s)\n", ratioMediana,
                ratioMedia, ratioMediana <= 1.2 ? "met" : "MISSED");
    // Proof that the flush really painted: one paint per operation on each side.
    std::printf("  paints per operation: word label %.2f, keyboard %.2f, QLabel %.2f\n",
                double(pintadas.cuenta[ventana.lblTexto] - pintadasTexto0) / double(pulsadas),
                double(pintadas.cuenta[ventana.pnlBotones] - pintadasTeclado0) / double(pulsadas),
                double(pintadas.cuenta[&etiqueta] - pintadasEtiqueta0) / double(textosPuestos));
    std::printf("resultado-teclas %s %.3f %.3f %.3f %.3f\n", plataforma.c_str(),
                Mediana(todas.total), Mediana(textos.total), Media(todas.total),
                Media(textos.total));
    return 0;
}

// ---------------------------------------------------------------------------------------
// Child: idle wake-ups

// Context switches of every thread of this process; the first is the GUI thread.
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
        if (evento->type() == QEvent::Paint)
            ++pintadas;
        if (!activo || objeto == excluido)
            return false;
        ++eventos;
        ++porTipo[evento->type()];
        if (evento->type() == QEvent::Timer) {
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
    EsperarHasta([&] { return contador.pintadas > 0; });
    // Let start-up settle (late expose events, deferred deletes) before counting.
    EsperarHasta([] { return false; }, 300);
    if (unaTecla && principal) {
        const char32_t c = U'q';
        QKeyEvent evento(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(principal->pnlBotones, &evento);
    }

    long despertares = 0;
    QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance();
    QObject::connect(despachador, &QAbstractEventDispatcher::awake, [&] { ++despertares; });
    QTimer fin;
    fin.setSingleShot(true);
    fin.setInterval(int(segundos * 1000));
    // Stop counting before quitting: closing the window at exit is not idling.
    QObject::connect(&fin, &QTimer::timeout, &aplicacion, [&] {
        contador.activo = false;
        QCoreApplication::quit();
    });
    contador.excluido = &fin;
    const std::vector<long> antes = CambiosContexto();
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
            long n = 0;
            for (const auto& [nombre, cuenta] : contador.temporizadores)
                n += cuenta;
            return n;
        }(),
        contador.pintadas, contador.eventos);
    for (const auto& [nombre, cuenta] : contador.temporizadores)
        std::printf("  %-28s %-9s |   %4ld x %s\n", "", "", cuenta, nombre.toUtf8().constData());
    QString tipos;
    const QMetaEnum nombres = QMetaEnum::fromType<QEvent::Type>();
    for (const auto& [tipo, cuenta] : contador.porTipo) {
        const char* nombre = nombres.valueToKey(tipo);
        tipos += QStringLiteral(" %1 %2").arg(nombre ? nombre : "?").arg(cuenta);
    }
    std::printf("  %-28s %-9s |   events by type:%s\n", "", "", tipos.toUtf8().constData());
    return 0;
}

// ---------------------------------------------------------------------------------------
// Child: pictures of the window after typing `teclas` ("*" types the expected letter), to
// check that an optimisation of the painting changes no pixel: `archivo` is what the
// partial repaints left on screen, `archivo`-completo.png the window painted afresh. The
// two must match, and `archivo` must match the one taken before the change.

int HijoCaptura(int argc, char* argv[], const QString& archivo, const QString& teclas)
{
    QApplication aplicacion(argc, argv);
    TfrmPrincipal ventana;
    // The same word every time: redraw until the first of the selection comes up.
    motor::MotorPractica& motor = ventana.motor();
    const std::u32string primera = motor.seleccion().at(0);
    for (int i = 0; i < 1'000'000 && motor.palabraActual() != primera; ++i)
        motor.EmpezarPartida();
    ventana.show();
    EsperarHasta([&] { return ventana.lblTexto->isVisible(); });
    QCoreApplication::processEvents();
    for (char32_t c : teclas.toUcs4()) {
        if (c == U'*')
            c = motor.palabraActual()[std::size_t(motor.posicion() - 1)];
        QKeyEvent evento(QEvent::KeyPress, CodigoTecla(c), Qt::NoModifier,
                         QString::fromUcs4(&c, 1));
        QApplication::sendEvent(ventana.pnlBotones, &evento);
        QCoreApplication::processEvents();
    }
    const QImage enPantalla = ventana.screen()->grabWindow(ventana.winId()).toImage();
    const QImage completa = ventana.grab().toImage();
    const bool bien = enPantalla.save(archivo) &&
                      completa.save(QString(archivo).replace(".png", "-completo.png"));
    return bien ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// Parent: launching children

struct Salida {
    int estado = -1;
    std::string texto;
};

std::string DirectorioPropio()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

// Runs `programa` with `argumentos`, this environment plus `extra` (NAME=value entries),
// and BANCO_T0_NS set to the instant just before the start. Collects stdout and stderr.
Salida Lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
              const std::vector<std::string>& extra, double limiteSegundos = 60)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const std::string& variable : extra) {
        const auto igual = variable.find('=');
        entorno.insert(QString::fromStdString(variable.substr(0, igual)),
                       QString::fromStdString(variable.substr(igual + 1)));
    }
    QStringList args;
    for (const std::string& a : argumentos)
        args.append(QString::fromStdString(a));
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.setProgram(QString::fromStdString(programa));
    hijo.setArguments(args);

    entorno.insert(QStringLiteral("BANCO_T0_NS"), QString::number(banco::AhoraNs()));
    hijo.setProcessEnvironment(entorno);
    hijo.start();
    Salida salida;
    if (!hijo.waitForStarted()) {
        salida.texto = "cannot run " + programa;
        return salida;
    }
    // A child that hangs is killed after `limiteSegundos`.
    const bool acabo = hijo.waitForFinished(int(limiteSegundos * 1000));
    if (!acabo) {
        hijo.kill();
        hijo.waitForFinished();
    }
    salida.texto = hijo.readAll().toStdString();
    if (!acabo)
        salida.texto += "\n[killed: no end after " + std::to_string(limiteSegundos) + " s]";
    else if (hijo.exitStatus() == QProcess::NormalExit)
        salida.estado = hijo.exitCode();
    return salida;
}

// A private Xvfb for the xcb runs; stopped by the destructor.
class Xvfb {
public:
    Xvfb()
    {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (programa.isEmpty())
            return;
        // With -displayfd 1 it writes its display's number on standard output once ready.
        proceso_.setStandardErrorFile(QProcess::nullDevice());
        proceso_.start(programa, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                  "1280x1024x24", "-nocursor"});
        QElapsedTimer reloj;
        reloj.start();
        QByteArray numero;
        while (!numero.contains('\n') && reloj.elapsed() < 10000 &&
               proceso_.waitForReadyRead(int(10000 - reloj.elapsed())))
            numero += proceso_.readAllStandardOutput();
        if (numero.contains('\n'))
            display_ = ":" + numero.left(numero.indexOf('\n')).toStdString();
    }
    ~Xvfb()
    {
        if (proceso_.state() != QProcess::NotRunning) {
            proceso_.terminate();
            proceso_.waitForFinished();
        }
    }
    const std::string& display() const { return display_; }

private:
    QProcess proceso_;
    std::string display_;
};

struct Plataforma {
    std::string nombre;
    std::vector<std::string> entorno;
    bool arranque = true; // measure start-up and idle too, not only key presses
    bool pantallaCompleta = false;
};

// An offscreen screen of `ancho` × `alto` (Qt's own is 800 × 600, too small for the
// window at its design size), described in a file under `carpeta`.
std::string PantallaOffscreen(const QTemporaryDir& carpeta, int ancho, int alto)
{
    const QString ruta =
        carpeta.filePath(QStringLiteral("pantalla-%1x%2.json").arg(ancho).arg(alto));
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly))
        archivo.write(QStringLiteral(R"({"screens": [{"name": "banco", "x": 0, "y": 0, )"
                                     R"("width": %1, "height": %2, "logicalDpi": 96, )"
                                     R"("logicalBaseDpi": 96, "dpr": 1}]})")
                          .arg(ancho)
                          .arg(alto)
                          .toUtf8());
    return "QT_QPA_PLATFORM=offscreen:configfile=" + ruta.toStdString();
}

// ---------------------------------------------------------------------------------------
// Parent: start-up runs

struct Arranque {
    std::vector<double> main, aplicacion, ventana, mostrada, cuadro, rssMiB;
};

bool Anotar(const Salida& s, Arranque& a)
{
    const auto i = s.texto.find("cuadro ");
    long long tMain, tApp, tVentana, tMostrada, tCuadro;
    long rss;
    if (s.estado != 0 || i == std::string::npos ||
        std::sscanf(s.texto.c_str() + i, "cuadro %lld %lld %lld %lld %lld %ld", &tMain, &tApp,
                    &tVentana, &tMostrada, &tCuadro, &rss) != 6)
        return false;
    a.main.push_back(double(tMain) / 1e6);
    a.aplicacion.push_back(double(tApp) / 1e6);
    a.ventana.push_back(double(tVentana) / 1e6);
    a.mostrada.push_back(double(tMostrada) / 1e6);
    a.cuadro.push_back(double(tCuadro) / 1e6);
    a.rssMiB.push_back(double(rss) / 1024);
    return true;
}

bool MedirArranque(const Plataforma& plataforma, int rondas)
{
    const std::string propio = DirectorioPropio() + "/bench_ventana";
    const std::string vacio = DirectorioPropio() + "/bench_vacia";
    struct Variante {
        const char* nombre;
        const char* corto;
        std::string programa;
        std::vector<std::string> argumentos;
        Arranque arranque;
    };
    std::vector<Variante> variantes{
        {"main window (TfrmPrincipal)", "", propio, {"ventana"}, {}},
        // The reference the targets name: a bare Qt Widgets program.
        {"bare window, Qt-only binary", "bare window", vacio, {}, {}},
        // The same, loaded with our libraries: what the window itself costs.
        {"bare window, this binary", "bare, this binary", propio, {"vacia"}, {}},
        // A bare window that shows text: what the font system costs any program.
        {"bare window + one word label", "bare + label", vacio, {"texto"}, {}},
    };
    // Warm the page cache and the font caches; then alternate, rotating the order.
    for (int r = -2; r < rondas; ++r) {
        for (std::size_t k = 0; k < variantes.size(); ++k) {
            Variante& v = variantes[(std::size_t(r + 2) + k) % variantes.size()];
            const Salida s = Lanzar(v.programa, v.argumentos, plataforma.entorno);
            Arranque descarte;
            if (!Anotar(s, r < 0 ? descarte : v.arranque)) {
                std::printf("  %s on %s failed (exit %d):\n%s\n", v.nombre,
                            plataforma.nombre.c_str(), s.estado, s.texto.c_str());
                return false;
            }
        }
    }

    std::printf("\nStart-up, platform %s: median of %d launches each, ms since spawn\n",
                plataforma.nombre.c_str(), rondas);
    std::printf("  %-30s %7s %13s %13s %9s %12s %8s %10s\n", "", "main()", "QApplication",
                "window built", "shown", "first frame", "(p25", "p75)");
    for (const Variante& v : variantes) {
        const Arranque& a = v.arranque;
        std::printf("  %-30s %7.1f %13.1f %13.1f %9.1f %12.1f %8.1f %9.1f)\n", v.nombre,
                    Mediana(a.main), Mediana(a.aplicacion), Mediana(a.ventana), Mediana(a.mostrada),
                    Mediana(a.cuadro), Percentil(a.cuadro, 0.25), Percentil(a.cuadro, 0.75));
    }
    std::printf("  %-30s %9s %9s %9s\n", "RSS after first frame, MiB", "median", "min", "max");
    for (const Variante& v : variantes) {
        const auto& r = v.arranque.rssMiB;
        std::printf("  %-30s %9.1f %9.1f %9.1f\n", v.nombre, Mediana(r),
                    *std::min_element(r.begin(), r.end()), *std::max_element(r.begin(), r.end()));
    }
    const Arranque& real = variantes[0].arranque;
    for (std::size_t k = 1; k < variantes.size(); ++k) {
        const Arranque& ref = variantes[k].arranque;
        const double tiempo = Mediana(real.cuadro) / Mediana(ref.cuadro);
        const double memoria = Mediana(real.rssMiB) / Mediana(ref.rssMiB);
        if (k == 1)
            std::printf("  ratio main/%-18s first frame %.2f (target <= 1.15: %s), RSS %.2f "
                        "(target <= 1.15: %s)\n",
                        variantes[k].corto, tiempo, tiempo <= 1.15 ? "met" : "MISSED", memoria,
                        memoria <= 1.15 ? "met" : "MISSED");
        else
            std::printf("  ratio main/%-18s first frame %.2f, RSS %.2f (for comparison)\n",
                        variantes[k].corto, tiempo, memoria);
    }
    return true;
}

int Orquestar(int rondas, int teclas, double segundos)
{
    // Without a runtime directory every child would warn about it on stderr.
    QTemporaryDir ejecucion;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && ejecucion.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ejecucion.path()));
    const std::string pantalla1x = PantallaOffscreen(ejecucion, 1280, 1024);
    const std::string pantalla4k = PantallaOffscreen(ejecucion, 3840, 2160);
    std::vector<Plataforma> plataformas{
        {"offscreen 1280x1024", {pantalla1x}},
        {"offscreen 3840x2160 at 2x", {pantalla4k, "QT_SCALE_FACTOR=2"}},
        {"offscreen 3840x2160, full screen", {pantalla4k}, false, true},
    };
    Xvfb xvfb;
    if (!xvfb.display().empty())
        plataformas.push_back({"xcb (Xvfb " + xvfb.display() + ")",
                               {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb.display()}});
    else
        std::printf("(Xvfb not found or did not start: offscreen only)\n");

    bool bien = true;
    for (const Plataforma& p : plataformas) {
        if (p.arranque)
            bien = MedirArranque(p, rondas) && bien;
    }

    const std::string propio = DirectorioPropio() + "/bench_ventana";
    for (const Plataforma& p : plataformas) {
        std::vector<std::string> argumentos{"teclas", std::to_string(teclas)};
        if (p.pantallaCompleta)
            argumentos.push_back("completa");
        const Salida s = Lanzar(propio, argumentos, p.entorno, 60 + teclas / 20.0);
        std::string texto = s.texto;
        const auto i = texto.find("resultado-teclas");
        if (i != std::string::npos)
            texto.erase(i, texto.find('\n', i) + 1 - i);
        std::printf("%s", texto.c_str());
        bien = s.estado == 0 && bien;
    }

    std::printf("\nIdle for %.0f s after the first frame (wake-ups of the GUI thread)\n", segundos);
    const std::string duracion = std::to_string(segundos);
    for (const Plataforma& p : plataformas) {
        if (!p.arranque)
            continue;
        for (const char* variante : {"ventana", "ventana-tecla", "vacia"}) {
            const Salida s =
                Lanzar(propio, {"reposo", variante, duracion}, p.entorno, segundos + 60);
            std::printf("%s", s.texto.c_str());
            bien = s.estado == 0 && bien;
        }
    }
    return bien ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::int64_t entrada = banco::AhoraNs();
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "ventana" || modo == "vacia")
        return HijoCuadro(argc, argv, entrada, modo == "ventana");
    if (modo == "teclas")
        return HijoTeclas(argc, argv, argc > 2 ? std::max(100, std::atoi(argv[2])) : 2000,
                          argc > 3 && std::string(argv[3]) == "completa");
    if (modo == "captura" && argc > 2)
        return HijoCaptura(argc, argv, QString::fromLocal8Bit(argv[2]),
                           argc > 3 ? QString::fromUtf8(argv[3]) : QString());
    if (modo == "reposo") {
        const std::string variante = argc > 2 ? argv[2] : "ventana";
        return HijoReposo(argc, argv, variante != "vacia", variante == "ventana-tecla",
                          argc > 3 ? std::atof(argv[3]) : 5.0);
    }

    int rondas = 25, teclas = 2000;
    double segundos = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcion = argv[i];
        if (opcion == "--rondas")
            rondas = std::max(1, std::atoi(argv[i + 1]));
        else if (opcion == "--teclas")
            teclas = std::max(100, std::atoi(argv[i + 1]));
        else if (opcion == "--segundos")
            segundos = std::max(1.0, std::atof(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: %s [--rondas N] [--teclas N] [--segundos S]\n", argv[0]);
            return 2;
        }
    }
    // The parent shows no window; it launches the children and reads what they print.
    QCoreApplication nucleo(argc, argv);
    return Orquestar(rondas, teclas, segundos);
}
