#include "Estadisticas.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace motor {

namespace {
constexpr std::size_t kTeclasEnResumen = 3;
}

std::chrono::milliseconds RelojEstable()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Estadisticas::Estadisticas(Reloj reloj) : reloj_(std::move(reloj)) {}

void Estadisticas::Reiniciar()
{
    aciertos_ = 0;
    fallos_ = 0;
    palabras_ = 0;
    tiempo_ = {};
    inicioPalabra_.reset();
    fallosPorTecla_.fill(0);
    ordenPrimerFallo_.fill(0);
    teclasFalladas_ = 0;
}

void Estadisticas::EmpezarPalabraSiHaceFalta()
{
    if (!inicioPalabra_)
        inicioPalabra_ = reloj_();
}

void Estadisticas::Acierto()
{
    EmpezarPalabraSiHaceFalta();
    ++aciertos_;
}

void Estadisticas::Fallo(int indiceTeclaEsperada)
{
    EmpezarPalabraSiHaceFalta();
    ++fallos_;
    if (indiceTeclaEsperada < 0 || indiceTeclaEsperada >= static_cast<int>(kNumeroTeclas))
        return;
    const auto i = static_cast<std::size_t>(indiceTeclaEsperada);
    if (fallosPorTecla_[i]++ == 0)
        ordenPrimerFallo_[i] = ++teclasFalladas_;
}

void Estadisticas::PalabraTerminada()
{
    EmpezarPalabraSiHaceFalta();
    tiempo_ += reloj_() - *inicioPalabra_;
    inicioPalabra_.reset();
    ++palabras_;
}

std::optional<int> Estadisticas::porcentajeAciertos() const
{
    const int contadas = aciertos_ + fallos_;
    if (contadas == 0)
        return std::nullopt;
    // Rounded down, so 100 % means that nothing was missed.
    return static_cast<int>(std::int64_t{aciertos_} * 100 / contadas);
}

ResumenPartida Estadisticas::Resumen() const
{
    ResumenPartida resumen;
    resumen.palabras = palabras_;
    resumen.tiempo = tiempo_;
    if (const std::int64_t ms = tiempo_.count(); ms > 0)
        resumen.palabrasPorMinuto =
            static_cast<int>((std::int64_t{palabras_} * 60000 * 2 + ms) / (2 * ms));
    resumen.porcentajeAciertos = porcentajeAciertos();

    std::array<std::size_t, kNumeroTeclas> orden;
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    const auto primeras = orden.begin() + kTeclasEnResumen;
    std::partial_sort(orden.begin(), primeras, orden.end(), [this](std::size_t a, std::size_t b) {
        if (fallosPorTecla_[a] != fallosPorTecla_[b])
            return fallosPorTecla_[a] > fallosPorTecla_[b];
        return ordenPrimerFallo_[a] < ordenPrimerFallo_[b];
    });
    for (auto i = orden.begin(); i != primeras && fallosPorTecla_[*i] > 0; ++i)
        resumen.teclasFalladas.push_back(kTeclasFisicas[*i].nombre);
    return resumen;
}

} // namespace motor
