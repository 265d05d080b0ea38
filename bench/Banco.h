#pragma once
// What the window benchmarks share on the parent's side: statistics, launching a child
// (this same binary with a mode argument, since a process can host only one QApplication
// and one platform), a private Xvfb, and the platforms they measure on; and on the child's
// side, waiting for the event loop and typing.
#include "bench/PrimerCuadro.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace banco {

// ---------------------------------------------------------------------------------------
// Statistics

inline double Percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double posicion = p * double(v.size() - 1);
    const auto i = std::size_t(posicion);
    const double resto = posicion - double(i);
    return i + 1 < v.size() ? v[i] * (1 - resto) + v[i + 1] * resto : v[i];
}

inline double Mediana(const std::vector<double>& v)
{
    return Percentil(v, 0.5);
}

inline double Media(const std::vector<double>& v)
{
    return v.empty() ? NAN : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// ---------------------------------------------------------------------------------------
// Children

inline bool EsperarHasta(const std::function<bool()>& condicion, int milisegundos = 5000)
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

inline int CodigoTecla(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return Qt::Key_A + int(c - U'a');
    if (c < 0x100)
        return QChar::toUpper(c); // Qt's key codes for Latin-1 letters are their capitals
    return Qt::Key_unknown;
}

// ---------------------------------------------------------------------------------------
// Parent: its one option and launching children

// Reads the one option a benchmark takes, `nombre` followed by a number not below `minimo`,
// into `valor`; prints the usage and returns false on anything else.
inline bool LeerOpcion(int argc, char* argv[], const std::string& nombre, double minimo,
                       double& valor)
{
    for (int i = 1; i < argc; i += 2) {
        if (argv[i] != nombre || i + 1 >= argc) {
            std::fprintf(stderr, "usage: %s [%s N]\n", argv[0], nombre.c_str());
            return false;
        }
        valor = std::max(minimo, std::atof(argv[i + 1]));
    }
    return true;
}

struct Salida {
    int estado = -1;
    std::string texto;
};

inline std::string DirectorioPropio()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

// Runs `programa` with `argumentos`, this environment plus `extra` (NAME=value entries),
// and BANCO_T0_NS set to the instant just before the start. Collects stdout and stderr.
inline Salida Lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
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
inline std::string PantallaOffscreen(const QTemporaryDir& carpeta, int ancho, int alto)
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

// The platforms every window benchmark runs on: offscreen at 1280x1024, at 3840x2160 with
// scale 2 and in full screen there, and xcb under `xvfb` when it started. Files and the
// runtime directory go into `carpeta`.
inline std::vector<Plataforma> Plataformas(const QTemporaryDir& carpeta, const Xvfb& xvfb)
{
    // Without a runtime directory every child would warn about it on stderr.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && carpeta.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(carpeta.path()));
    const std::string pantalla1x = PantallaOffscreen(carpeta, 1280, 1024);
    const std::string pantalla4k = PantallaOffscreen(carpeta, 3840, 2160);
    std::vector<Plataforma> plataformas{
        {"offscreen 1280x1024", {pantalla1x}},
        {"offscreen 3840x2160 at 2x", {pantalla4k, "QT_SCALE_FACTOR=2"}},
        {"offscreen 3840x2160, full screen", {pantalla4k}, false, true},
    };
    if (!xvfb.display().empty())
        plataformas.push_back({"xcb (Xvfb " + xvfb.display() + ")",
                               {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb.display()}});
    else
        std::printf("(Xvfb not found or did not start: offscreen only)\n");
    return plataformas;
}

// What a benchmark's parent process holds while it launches its children: the application
// object (it shows no window), a folder for the runtime directory and the screens' files,
// a private Xvfb, and the platforms to measure on.
class Padre {
public:
    Padre(int& argc, char* argv[]) : nucleo_(argc, argv), plataformas_(Plataformas(carpeta_, xvfb_))
    {
    }
    const std::vector<Plataforma>& plataformas() const { return plataformas_; }

private:
    QCoreApplication nucleo_;
    QTemporaryDir carpeta_;
    Xvfb xvfb_;
    std::vector<Plataforma> plataformas_;
};

} // namespace banco
