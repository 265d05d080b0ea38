// Start-up as a user sees it, timed from outside the program: the game is started the way
// its desktop entry starts it (the program, no arguments) and so is a bare Qt window of the
// same size, in interleaved rounds, on X11.
//
//   bench_arranque [--rondas N] [--solo] [--programa "NAME=PATH [ARG]..."]...
//
// With --solo only the programs named are started, the first as the reference: the Windows
// build under wine is compared with a bare window cross-built the same way.
// For every launch it notes, from the exec:
//   - mapped: the X server reports the program's top-level window mapped;
//   - first frame: the first drawing into that window after which its pixels are no longer
//     all one colour (the damage extension reports each drawing; the window is then read);
//   - RSS: the program's resident memory one second after the exec.
// It prints the medians, and the median of the per-round ratios to the bare window.
// Without DISPLAY it starts a private Xvfb. A tool of the build, not of the game: it uses
// POSIX and Xlib freely.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;

double MsDesde(Reloj::time_point desde, Reloj::time_point hasta)
{
    return std::chrono::duration<double, std::milli>(hasta - desde).count();
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string DirectorioPropio()
{
    std::vector<char> ruta(4096);
    const ssize_t n = readlink("/proc/self/exe", ruta.data(), ruta.size() - 1);
    if (n <= 0)
        return ".";
    std::string s(ruta.data(), std::size_t(n));
    return s.substr(0, s.rfind('/'));
}

long RssKb(pid_t pid)
{
    std::ifstream estado("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(estado, linea)) {
        if (linea.rfind("VmRSS:", 0) == 0)
            return std::strtol(linea.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Windows vanish while they are looked at (the previous program closing, Qt's own
// short-lived windows); the errors that follow mean nothing here.
int IgnorarError(Display*, XErrorEvent*)
{
    return 0;
}

// A private X server, stopped by the destructor; its display number is read from
// -displayfd once it is ready.
class Xvfb {
public:
    Xvfb()
    {
        int tubo[2];
        if (pipe(tubo) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(tubo[0]);
            const std::string fd = std::to_string(tubo[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-nocursor", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        std::string numero;
        char c;
        pollfd p{tubo[0], POLLIN, 0};
        while (poll(&p, 1, 15000) > 0 && read(tubo[0], &c, 1) == 1 && c != '\n')
            numero += c;
        close(tubo[0]);
        if (!numero.empty())
            display_ = ":" + numero;
    }
    ~Xvfb()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Medida {
    double mapeada = -1, cuadro = -1, rssMiB = -1;
};

class Observador {
public:
    explicit Observador(Display* x) : x_(x), raiz_(DefaultRootWindow(x))
    {
        int error = 0;
        disponible_ = XDamageQueryExtension(x_, &baseDano_, &error);
        XSelectInput(x_, raiz_, SubstructureNotifyMask);
        pid_ = XInternAtom(x_, "_NET_WM_PID", False);
        XSync(x_, False);
    }
    bool disponible() const { return disponible_; }

    bool Medir(const std::vector<std::string>& orden, Medida& m)
    {
        const std::string& programa = orden.front();
        Vaciar();
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& palabra : orden)
            argv.push_back(const_cast<char*>(palabra.c_str()));
        argv.push_back(nullptr);
        pid_t hijo = 0;
        const Reloj::time_point inicio = Reloj::now();
        const int fallo =
            posix_spawn(&hijo, programa.c_str(), &acciones, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&acciones);
        if (fallo != 0) {
            std::fprintf(stderr, "cannot start %s: %s\n", programa.c_str(), std::strerror(fallo));
            return false;
        }

        Window ventana = 0;
        const Reloj::time_point muestra = inicio + std::chrono::seconds(1);
        const Reloj::time_point limite = inicio + std::chrono::seconds(20);
        while (true) {
            const Reloj::time_point ahora = Reloj::now();
            if (ahora >= muestra && m.rssMiB < 0)
                m.rssMiB = double(RssKb(hijo)) / 1024;
            if ((ahora >= muestra && m.cuadro >= 0) || ahora >= limite)
                break;
            if (XPending(x_) == 0) {
                const auto espera = std::chrono::duration_cast<std::chrono::milliseconds>(
                    (m.rssMiB < 0 ? muestra : limite) - ahora);
                pollfd p{ConnectionNumber(x_), POLLIN, 0};
                poll(&p, 1, int(std::max<long long>(1, espera.count())));
                continue;
            }
            XEvent evento;
            XNextEvent(x_, &evento);
            const Reloj::time_point llegada = Reloj::now();
            if (evento.type == CreateNotify && evento.xcreatewindow.parent == raiz_) {
                // Watched from its creation, so that no drawing is missed, and for its own
                // mapping too, which a window manager reparenting it hides from the root.
                const Window nueva = evento.xcreatewindow.window;
                XSelectInput(x_, nueva, StructureNotifyMask);
                danos_[nueva] = XDamageCreate(x_, nueva, XDamageReportNonEmpty);
            } else if (evento.type == MapNotify && ventana == 0 &&
                       (evento.xmap.event == raiz_ || evento.xmap.event == evento.xmap.window) &&
                       !evento.xmap.override_redirect && PidDe(evento.xmap.window) == hijo) {
                ventana = evento.xmap.window;
                m.mapeada = MsDesde(inicio, llegada);
            } else if (evento.type == baseDano_ + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(evento);
                XDamageSubtract(x_, d.damage, None, None);
                if (d.drawable == ventana && m.cuadro < 0 && Pintada(ventana))
                    m.cuadro = MsDesde(inicio, llegada);
            }
        }
        if (m.rssMiB < 0)
            m.rssMiB = double(RssKb(hijo)) / 1024;
        kill(hijo, SIGTERM);
        waitpid(hijo, nullptr, 0);
        XSync(x_, False);
        return m.mapeada >= 0 && m.cuadro >= 0;
    }

private:
    // Forgets the windows of earlier launches.
    void Vaciar()
    {
        XSync(x_, False);
        while (XPending(x_) > 0) {
            XEvent evento;
            XNextEvent(x_, &evento);
        }
        for (const auto& [ventana, dano] : danos_)
            XDamageDestroy(x_, dano);
        danos_.clear();
        XSync(x_, False);
    }

    long PidDe(Window ventana)
    {
        Atom tipo;
        int formato;
        unsigned long n, resto;
        unsigned char* datos = nullptr;
        long pid = -1;
        if (XGetWindowProperty(x_, ventana, pid_, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n,
                               &resto, &datos) == Success &&
            datos != nullptr && n == 1 && formato == 32)
            pid = long(*reinterpret_cast<unsigned long*>(datos));
        if (datos != nullptr)
            XFree(datos);
        return pid;
    }

    // Whether the window shows more than one colour.
    bool Pintada(Window ventana)
    {
        XWindowAttributes atributos;
        if (XGetWindowAttributes(x_, ventana, &atributos) == 0)
            return false;
        XImage* imagen = XGetImage(x_, ventana, 0, 0, unsigned(atributos.width),
                                   unsigned(atributos.height), AllPlanes, ZPixmap);
        if (imagen == nullptr)
            return false;
        const unsigned long primero = XGetPixel(imagen, 0, 0);
        bool variada = false;
        for (int y = 0; y < imagen->height && !variada; y += 2) {
            for (int x = 0; x < imagen->width && !variada; x += 2)
                variada = XGetPixel(imagen, x, y) != primero;
        }
        XDestroyImage(imagen);
        return variada;
    }

    Display* x_;
    Window raiz_;
    Atom pid_;
    int baseDano_ = 0;
    bool disponible_ = false;
    std::map<Window, Damage> danos_;
};

struct Programa {
    std::string nombre;
    std::vector<std::string> orden; // the program and its arguments
    std::vector<Medida> medidas;
};

// "PATH ARG..." split at its spaces.
std::vector<std::string> Palabras(const std::string& texto)
{
    std::vector<std::string> palabras;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t hasta = std::min(texto.find(' ', desde), texto.size());
        if (hasta > desde)
            palabras.push_back(texto.substr(desde, hasta - desde));
        desde = hasta + 1;
    }
    return palabras;
}

int Uso(const char* yo)
{
    std::fprintf(stderr, "usage: %s [--rondas N] [--solo] [--programa \"NAME=PATH [ARG]...\"]...\n",
                 yo);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string aqui = DirectorioPropio();
    std::vector<Programa> programas{{"bare window", {aqui + "/bench_desnuda"}, {}},
                                    {"teclarina", {aqui + "/../app/teclarina"}, {}}};
    int rondas = 11;
    for (int i = 1; i < argc; ++i) {
        const std::string opcion = argv[i];
        if (opcion == "--solo") {
            programas.clear();
            continue;
        }
        if (i + 1 >= argc)
            return Uso(argv[0]);
        const std::string valor = argv[++i];
        if (opcion == "--rondas") {
            rondas = std::max(1, std::atoi(valor.c_str()));
        } else if (opcion == "--programa" && valor.find('=') != std::string::npos) {
            const auto igual = valor.find('=');
            const std::vector<std::string> orden = Palabras(valor.substr(igual + 1));
            if (orden.empty())
                return Uso(argv[0]);
            programas.push_back({valor.substr(0, igual), orden, {}});
        } else {
            return Uso(argv[0]);
        }
    }
    if (programas.size() < 2)
        return Uso(argv[0]);
    for (const Programa& p : programas) {
        if (access(p.orden.front().c_str(), X_OK) != 0) {
            std::fprintf(stderr, "no program at %s; build it first\n", p.orden.front().c_str());
            return 1;
        }
    }

    // The children run as under an X desktop session.
    std::unique_ptr<Xvfb> xvfb;
    if (getenv("DISPLAY") == nullptr || *getenv("DISPLAY") == '\0') {
        xvfb = std::make_unique<Xvfb>();
        if (xvfb->display().empty()) {
            std::fprintf(stderr, "no DISPLAY, and Xvfb did not start\n");
            return 1;
        }
        setenv("DISPLAY", xvfb->display().c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    char ejecucion[] = "/tmp/bench-arranque-XXXXXX";
    if (getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(ejecucion) != nullptr)
        setenv("XDG_RUNTIME_DIR", ejecucion, 1);

    XSetErrorHandler(IgnorarError);
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        std::fprintf(stderr, "cannot open display %s\n", getenv("DISPLAY"));
        return 1;
    }
    Observador observador(x);
    if (!observador.disponible()) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }

    // Two rounds warm the page cache and the font caches; then the order rotates.
    bool bien = true;
    for (int r = -2; r < rondas && bien; ++r) {
        for (std::size_t k = 0; k < programas.size() && bien; ++k) {
            Programa& p = programas[(std::size_t(r + 2) + k) % programas.size()];
            Medida m;
            bien = observador.Medir(p.orden, m);
            if (!bien)
                std::fprintf(stderr, "%s: no window mapped and painted within 20 s\n",
                             p.orden.front().c_str());
            else if (r >= 0)
                p.medidas.push_back(m);
        }
    }
    XCloseDisplay(x);
    if (!bien)
        return 1;

    auto columna = [](const std::vector<Medida>& medidas, double Medida::*campo) {
        std::vector<double> v;
        for (const Medida& m : medidas)
            v.push_back(m.*campo);
        return v;
    };
    auto razon = [&](const Programa& p, double Medida::*campo) {
        std::vector<double> v;
        for (std::size_t r = 0; r < p.medidas.size(); ++r)
            v.push_back((p.medidas[r].*campo) / (programas[0].medidas[r].*campo));
        return Mediana(v);
    };
    std::printf("Start-up seen from outside, X display %s, %d interleaved rounds\n",
                getenv("DISPLAY"), rondas);
    std::printf("%-24s %12s %13s %12s | %10s %12s %8s\n", "median", "exec->mapped", "exec->frame",
                "RSS at 1 s", "mapped", "first frame", "RSS");
    std::printf("%-24s %12s %13s %12s | %33s\n", "", "ms", "ms", "MiB",
                "ratio to bare window (per round)");
    for (const Programa& p : programas) {
        std::printf("%-24s %12.1f %13.1f %12.1f", p.nombre.c_str(),
                    Mediana(columna(p.medidas, &Medida::mapeada)),
                    Mediana(columna(p.medidas, &Medida::cuadro)),
                    Mediana(columna(p.medidas, &Medida::rssMiB)));
        if (&p == &programas[0])
            std::printf(" | %10s %12s %8s\n", "1", "1", "1");
        else
            std::printf(" | %10.3f %12.3f %8.3f\n", razon(p, &Medida::mapeada),
                        razon(p, &Medida::cuadro), razon(p, &Medida::rssMiB));
    }
    if (xvfb)
        rmdir(ejecucion);
    return 0;
}
