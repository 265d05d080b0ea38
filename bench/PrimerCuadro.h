#pragma once
// Shared by the start-up children of the window benchmark: clocks, resident memory, and a
// watcher that notes when the first frame of a top-level widget has been painted and
// flushed, prints the phase times and quits.
//
// Times are nanoseconds since BANCO_T0_NS, the instant of the monotonic clock the parent
// took just before starting this process (so they include exec, dynamic linking and static
// initialisation); without it, since main() was entered.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace banco {

// The system's monotonic clock (CLOCK_MONOTONIC on Linux, the performance counter on
// Windows), which every process reads alike.
inline std::int64_t AhoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A field such as "VmRSS:" or "voluntary_ctxt_switches:" of /proc/<ruta>, or -1.
inline long CampoEstado(const char* campo, const char* ruta = "/proc/self/status")
{
    std::FILE* f = std::fopen(ruta, "r");
    if (f == nullptr)
        return -1;
    char linea[256];
    long valor = -1;
    const std::size_t largo = std::strlen(campo);
    while (std::fgets(linea, sizeof linea, f)) {
        if (std::strncmp(linea, campo, largo) == 0) {
            valor = std::strtol(linea + largo, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return valor;
}

inline long RssKb()
{
    return CampoEstado("VmRSS:");
}

// Resident memory by mapping (file name, [heap], or "anonymous"), largest first.
inline std::vector<std::pair<long, std::string>> RssPorMapeo()
{
    std::map<std::string, long> porNombre;
    std::FILE* f = std::fopen("/proc/self/smaps", "r");
    if (f == nullptr)
        return {};
    char linea[1024];
    std::string actual;
    while (std::fgets(linea, sizeof linea, f)) {
        long kb = 0;
        if (std::sscanf(linea, "Rss: %ld kB", &kb) == 1) {
            porNombre[actual] += kb;
            continue;
        }
        // A mapping header: "start-end perms offset dev inode [path]".
        unsigned long desde, hasta;
        int leidos = 0;
        if (std::sscanf(linea, "%lx-%lx %*s %*s %*s %*s %n", &desde, &hasta, &leidos) >= 2 &&
            leidos > 0) {
            std::string nombre = linea + leidos;
            while (!nombre.empty() && (nombre.back() == '\n' || nombre.back() == ' '))
                nombre.pop_back();
            actual = nombre.empty() ? "anonymous" : nombre;
        }
    }
    std::fclose(f);
    std::vector<std::pair<long, std::string>> lista;
    for (const auto& [nombre, kb] : porNombre)
        lista.emplace_back(kb, nombre);
    std::sort(lista.rbegin(), lista.rend());
    return lista;
}

inline std::int64_t Origen(std::int64_t entradaMain)
{
    const char* t0 = std::getenv("BANCO_T0_NS");
    return t0 != nullptr ? std::strtoll(t0, nullptr, 10) : entradaMain;
}

// A repaint pass paints the top level and then its children, all inside one call, and
// flushes the backing store before returning to the event loop; a call queued from the
// first Paint of the pass therefore runs when the frame is complete. The top level itself
// may get no Paint at all when an opaque child covers it, hence the application filter.
class VigiaPrimerCuadro : public QObject {
public:
    struct Marcas {
        std::int64_t origen, main, aplicacion, ventana, mostrada;
    };
    // Install before show(): some platforms paint the first frame inside it.
    VigiaPrimerCuadro(QWidget& ventana, Marcas m) : marcas(m), ventana_(ventana)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    Marcas marcas; // `mostrada` is filled in by the caller once show() has returned

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !visto_ && objeto->isWidgetType() &&
            static_cast<QWidget*>(objeto)->window() == &ventana_) {
            visto_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { Informar(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Informar()
    {
        const std::int64_t cuadro = AhoraNs();
        const long rss = RssKb();
        const auto o = marcas.origen;
        std::printf("cuadro %lld %lld %lld %lld %lld %ld\n", (long long)(marcas.main - o),
                    (long long)(marcas.aplicacion - o), (long long)(marcas.ventana - o),
                    (long long)(marcas.mostrada - o), (long long)(cuadro - o), rss);
        if (std::getenv("BANCO_MAPAS") != nullptr) {
            const auto lista = RssPorMapeo();
            for (std::size_t i = 0; i < lista.size() && i < 60; ++i)
                std::printf("mapa %7ld kB  %s\n", lista[i].first, lista[i].second.c_str());
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget& ventana_;
    bool visto_ = false;
};

} // namespace banco
