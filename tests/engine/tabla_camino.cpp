// Prints how the course's key order and levels come out of its word list: each step with
// its letter's frequency and the words typeable once it is in, then each level's keys and
// word counts on both layouts.
#include "engine/Camino.h"
#include "engine/PalabrasCamino.h"
#include "tests/engine/OrdenCamino.h"

#include <chrono>
#include <cstdio>

namespace {

std::string Paso(char32_t paso)
{
    return paso == motor::kPasoMayus ? "Mayús" : motor::Utf8(std::u32string(1, paso));
}

} // namespace

int main()
{
    using motor::Distribucion;
    // The first use works a layout's levels out: say how long that takes.
    const auto inicio = std::chrono::steady_clock::now();
    motor::PalabrasNivel(1, Distribucion::Espana);
    const auto fin = std::chrono::steady_clock::now();
    std::printf("%zu words in the course; levels of a layout worked out in %.2f ms\n\n",
                motor::kPalabrasCamino.size(),
                std::chrono::duration<double, std::milli>(fin - inicio).count());
    std::printf(
        "| step | key | letter frequency %% | words typeable | gained |\n|---|---|---|---|---|\n");
    int antes = 0;
    int n = 0;
    for (const PasoOrden& p : CalcularOrden(Distribucion::Espana)) {
        std::printf("| %d | %s | %.1f | %d | +%d |\n", ++n, Paso(p.paso).c_str(), p.frecuencia,
                    p.palabras, p.palabras - antes);
        antes = p.palabras;
    }
    std::printf("\n| level | new keys | words (Spain) | words (Latin America) | with a new key |\n"
                "|---|---|---|---|---|\n");
    for (int nivel = 1; nivel <= motor::kNumeroNiveles; ++nivel) {
        const auto& palabras = motor::PalabrasNivel(nivel, Distribucion::Espana);
        motor::MascaraTeclas nuevas = 0;
        for (std::string_view t : motor::TeclasNuevas(nivel, Distribucion::Espana))
            nuevas |= motor::MascaraTecla(t, Distribucion::Espana);
        int conNueva = 0;
        for (const motor::PalabraCamino& p : palabras)
            conNueva += (p.teclas & nuevas) != 0 ? 1 : 0;
        std::printf("| %d | %s | %zu | %zu | %d |\n", nivel, motor::LeyendaNivel(nivel).c_str(),
                    palabras.size(),
                    motor::PalabrasNivel(nivel, Distribucion::Latinoamerica).size(), conNueva);
    }
    return 0;
}
