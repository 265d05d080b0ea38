// Start-up inside the process: the main window against bare windows of the same size,
// each launched as a separate process, alternating, on the offscreen platform (a 1280x1024
// screen, and a 3840x2160 one at scale 2) and on xcb under a private Xvfb. For each: the
// phases from the spawn (main() entered, QApplication built, window built, shown, first
// frame painted and flushed) and the resident memory right after that first frame; medians.
//
//   bench_cuadro [--rondas N]
//
// The bare windows are a Qt-only binary (bench_vacia), the same with one word label, and a
// bare window from this binary, loaded with our libraries.
#include "bench/Banco.h"
#include "ui/ventanas/untPrincipal.h"

#include <QApplication>

#include <memory>

namespace {

using namespace banco;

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
    const std::string propio = DirectorioPropio() + "/bench_cuadro";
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

} // namespace

int main(int argc, char* argv[])
{
    const std::int64_t entrada = banco::AhoraNs();
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "ventana" || modo == "vacia")
        return HijoCuadro(argc, argv, entrada, modo == "ventana");

    double opcion = 25;
    if (!LeerOpcion(argc, argv, "--rondas", 1, opcion))
        return 2;
    const int rondas = int(opcion);
    const Padre padre(argc, argv);
    bool bien = true;
    for (const Plataforma& p : padre.plataformas()) {
        if (p.arranque)
            bien = MedirArranque(p, rondas) && bien;
    }
    return bien ? 0 : 1;
}
