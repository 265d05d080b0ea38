/*
 * Keeps, per key, how often it was due, how often it was missed and how fast right keystrokes
 * were, and turns such a record into a confidence. TeclaPulsada skips keystrokes with nothing
 * expected, times every keystroke except a word's first, and passes each one to Anotar. Anotar
 * gets the keys a character needs through Pista, which caches them with the index of each key's
 * record, and updates every one of those records. Records are found by linear search and appended
 * when missing, so cached indexes stay valid until Cargar or FijarDistribucion empties the cache.
 */
#include "engine/ConfianzaTeclas.h"

#include "engine/Pista.h"
#include "engine/Teclado.h"
#include "engine/Texto.h"

#include <algorithm>

namespace motor {

namespace {

constexpr int kLetrasPorPalabra = 5;
constexpr double kFallosPrevios = 1;
constexpr double kPulsacionesPrevias = 4;
constexpr double kRapidezSinTiempo = 0.5;

// The key of `esperado` that the wrong `tecla` missed, among `pista` (the letter's own key
// last).
std::string_view TeclaFallada(char32_t esperado, char32_t tecla,
                              const std::vector<std::string_view>& pista, Distribucion d)
{
    const LetraConAcento quiso = SepararAcento(esperado);
    const LetraConAcento puso = SepararAcento(tecla);
    // Ñ is folded by hand because MinusculaAscii only covers ASCII letters.
    auto minuscula = [](char32_t c) { return c == U'Ñ' ? U'ñ' : MinusculaAscii(c); };
    if (minuscula(quiso.base) == minuscula(puso.base)) {
        // A missing or wrong accent is blamed before a wrong case; when the layout has no ´ key
        // the case check still runs.
        if (quiso.acento != Acento::Ninguno && quiso.acento != puso.acento)
            if (const Tecla* acento = TeclaDeCaracter(U'´', d))
                return acento->nombre;
        if (EsMayuscula(quiso.base) == true && EsMayuscula(puso.base) == false)
            if (const Tecla* propia = BuscarTecla(pista.back(), d))
                return Fisica(MayusOpuesta(propia->id)).nombre;
    }
    // The caller returns early on an empty list, so back() always has a key here.
    return pista.back();
}

} // namespace

double TiempoObjetivoMs(int palabrasPorMinuto)
{
    // Words per minute below 1 count as 1, so nothing is divided by zero: at 40 wpm, 60000 / 200 =
    // 300 ms per keystroke.
    return 60000.0 / (std::max(palabrasPorMinuto, 1) * kLetrasPorPalabra);
}

double Confianza(const EstadisticaTecla& e, double objetivoMs)
{
    // A miss count above the keystroke count would make this negative, which the clamp below turns
    // into 0.
    const double precision =
        1.0 - (e.fallos + kFallosPrevios) / (e.pulsaciones + kPulsacionesPrevias);
    const double rapidez =
        e.tiempoMedioMs > 0 ? std::min(1.0, objetivoMs / e.tiempoMedioMs) : kRapidezSinTiempo;
    // Worked example: 16 keystrokes with 2 misses give 1 − 3/20 = 0.85; a mean of 400 ms against a
    // 300 ms target gives 0.75; the confidence is 0.6375.
    return std::clamp(precision, 0.0, 1.0) * rapidez;
}

EstadisticaTecla ConfianzaTeclas::Estadistica(std::string_view tecla) const
{
    const auto e = std::find_if(teclas_.begin(), teclas_.end(),
                                [&](const EstadisticaTecla& r) { return r.tecla == tecla; });
    return e == teclas_.end() ? EstadisticaTecla{std::string(tecla)} : *e;
}

std::size_t ConfianzaTeclas::Registro(std::string_view tecla)
{
    const auto e = std::find_if(teclas_.begin(), teclas_.end(),
                                [&](const EstadisticaTecla& r) { return r.tecla == tecla; });
    if (e != teclas_.end())
        return static_cast<std::size_t>(e - teclas_.begin());
    // Callers keep indexes rather than pointers, because push_back may reallocate the vector.
    teclas_.push_back({std::string(tecla)});
    return teclas_.size() - 1;
}

const std::vector<ConfianzaTeclas::TeclaDePista>& ConfianzaTeclas::Pista(char32_t c)
{
    // The list is built only the first time a character is seen; an empty list is cached too, so
    // characters with no keys stay ignored at no cost.
    auto [it, nuevo] = pistas_.try_emplace(c);
    if (nuevo)
        for (std::string_view nombre : TeclasPista(c, distribucion_))
            it->second.push_back({nombre, Registro(nombre)});
    return it->second;
}

void ConfianzaTeclas::Anotar(char32_t esperado, char32_t tecla,
                             std::optional<std::chrono::milliseconds> tiempo)
{
    const std::vector<TeclaDePista>& pista = Pista(esperado);
    if (pista.empty())
        return;
    const bool acierto = esperado == tecla;
    std::string_view fallada;
    if (!acierto) {
        std::vector<std::string_view> nombres;
        for (const TeclaDePista& t : pista)
            nombres.push_back(t.nombre);
        fallada = TeclaFallada(esperado, tecla, nombres, distribucion_);
    }
    for (const TeclaDePista& t : pista) {
        EstadisticaTecla& e = teclas_[t.registro];
        ++e.pulsaciones;
        if (!acierto && t.nombre == fallada)
            ++e.fallos;
        if (acierto && tiempo) {
            // The time is split evenly among the character's keys: 600 ms for a letter that needs
            // Mayús gives each of the two keys 300 ms.
            const double ms =
                static_cast<double>(tiempo->count()) / static_cast<double>(pista.size());
            // The first timing sets the mean directly; after that, a mean of 400 ms and a new 320
            // ms give 400 − 80/8 = 390 ms.
            e.tiempoMedioMs = e.tiempoMedioMs > 0
                                  ? e.tiempoMedioMs + (ms - e.tiempoMedioMs) * kPesoTiempoNuevo
                                  : ms;
        }
        if (e.pulsaciones >= kVentanaPulsaciones) {
            e.pulsaciones /= 2;
            // Misses are rounded up when halved, so a single miss is not erased: 200 keystrokes
            // with 31 misses become 100 and 16.
            e.fallos = (e.fallos + 1) / 2;
        }
    }
}

void ConfianzaTeclas::PalabraNueva(std::u32string_view)
{
    primeraDePalabra_ = true;
}

void ConfianzaTeclas::TeclaPulsada(const EventoTecla& p)
{
    if (!p.esperado)
        return;
    std::optional<std::chrono::milliseconds> tiempo;
    // A zero gap or a gap longer than kPausaMaxima leaves the keystroke untimed, just like the
    // first key of a word.
    if (!primeraDePalabra_ && p.desdeAnterior.count() > 0 && p.desdeAnterior <= kPausaMaxima)
        tiempo = p.desdeAnterior;
    primeraDePalabra_ = false;
    Anotar(*p.esperado, p.tecla, tiempo);
}

} // namespace motor
