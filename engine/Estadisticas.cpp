#include "engine/Estadisticas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace motor {

namespace {

constexpr std::size_t kTeclasEnResumen = 3;

// Counts stop at the largest int: a figure that is too small beats one that wrapped round.
void Sumar(int& cuenta)
{
    if (cuenta < std::numeric_limits<int>::max())
        ++cuenta;
}

// The time from one key to the next as the game counts it: 0 for a clock that stepped
// back, at most kPausaMaxima. The difference is taken unsigned, so even readings at both
// ends of the clock's range cannot overflow.
std::chrono::milliseconds Pausa(std::chrono::milliseconds antes, std::chrono::milliseconds ahora)
{
    if (ahora <= antes)
        return {};
    const std::uint64_t pausa =
        static_cast<std::uint64_t>(ahora.count()) - static_cast<std::uint64_t>(antes.count());
    return std::chrono::milliseconds(
        static_cast<std::int64_t>(std::min<std::uint64_t>(pausa, kPausaMaxima.count())));
}

} // namespace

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
    ultimaTecla_.reset();
    fallosPorTecla_.fill(0);
    ordenPrimerFallo_.fill(0);
    teclasFalladas_ = 0;
}

void Estadisticas::ContarTiempo()
{
    const std::chrono::milliseconds ahora = reloj_();
    if (ultimaTecla_) {
        const std::chrono::milliseconds pausa = Pausa(*ultimaTecla_, ahora);
        // Both are never negative.
        tiempo_ = tiempo_ > std::chrono::milliseconds::max() - pausa
                      ? std::chrono::milliseconds::max()
                      : tiempo_ + pausa;
    }
    ultimaTecla_ = ahora;
}

void Estadisticas::Acierto()
{
    ContarTiempo();
    Sumar(aciertos_);
}

void Estadisticas::Fallo(int indiceTeclaEsperada)
{
    ContarTiempo();
    Sumar(fallos_);
    if (indiceTeclaEsperada < 0 || indiceTeclaEsperada >= static_cast<int>(kNumeroTeclas))
        return;
    const auto i = static_cast<std::size_t>(indiceTeclaEsperada);
    if (fallosPorTecla_[i] == 0)
        ordenPrimerFallo_[i] = ++teclasFalladas_;
    Sumar(fallosPorTecla_[i]);
}

void Estadisticas::PalabraTerminada()
{
    Sumar(palabras_);
}

std::optional<int> Estadisticas::porcentajeAciertos() const
{
    const std::int64_t contadas = std::int64_t{aciertos_} + fallos_;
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
    if (const std::int64_t ms = tiempo_.count(); ms > 0) {
        // Rounded half up without doubling anything that could overflow: the remainder is
        // at least half of ms when it is at least what is left of ms.
        const std::int64_t porMinuto = std::int64_t{palabras_} * 60000;
        const std::int64_t resto = porMinuto % ms;
        const std::int64_t redondeado = porMinuto / ms + (resto >= ms - resto ? 1 : 0);
        resumen.palabrasPorMinuto =
            static_cast<int>(std::min<std::int64_t>(redondeado, std::numeric_limits<int>::max()));
    }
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
