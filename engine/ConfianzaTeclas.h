#pragma once
// How sure a child is of each key, from the misses and the times of the games it plays.
//
// Per key (item name, as on screen: "letraR", "letraTilde", "letraShift2") the course keeps
// the keystrokes on which the key was due, the misses among them and a moving mean of the
// time a right keystroke took. From them:
//
//   precision  = 1 − (fallos + 1) / (pulsaciones + 4)      a miss rate smoothed by a prior of
//                                                         one miss in four, so a key never
//                                                         typed starts at 0.75
//   rapidez    = min(1, objetivo / tiempoMedio)           1 once the key is as fast as the
//                                                         target; 0.5 while it has no time
//   confianza  = precision × rapidez                      0 to 1
//
// The target comes from the level's words per minute, at five keystrokes a word. A key
// is weak while its confidence is below kConfianzaSuficiente.
#include "engine/Distribucion.h"
#include "engine/OyentePartida.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace motor {

// One key's record: plain numbers, for saving as they are.
struct EstadisticaTecla {
    std::string tecla;        // item name, e.g. "letraR"
    int pulsaciones = 0;      // keystrokes on which it was due, recent ones (see kVentana)
    int fallos = 0;           // how many of them missed it
    double tiempoMedioMs = 0; // moving mean of its right keystrokes' times; 0: none yet

    bool operator==(const EstadisticaTecla&) const = default;
};

inline constexpr double kConfianzaSuficiente = 0.9;
// When a key reaches this many keystrokes both counts are halved, so what the child does
// now outweighs what it did months ago.
inline constexpr int kVentanaPulsaciones = 200;
// Each right keystroke moves the mean time by this share of the difference.
inline constexpr double kPesoTiempoNuevo = 1.0 / 8;
// A gap longer than kPausaMaxima (the game's own pause) is a pause, not typing, and is not
// timed.

// Milliseconds a keystroke may take at the given words per minute (five keystrokes a word).
double TiempoObjetivoMs(int palabrasPorMinuto);
double Confianza(const EstadisticaTecla& e, double objetivoMs);

// Listens to the games and keeps the records. On a miss the key blamed is the accent key
// when the child typed the right letter without its accent, the Mayús key when it typed
// the right letter in the wrong case, and otherwise the letter's own key; every key of the
// character counts the keystroke. A right keystroke's time is shared among its keys; the
// first key of each word is not timed (it includes reading the word).
class ConfianzaTeclas final : public OyentePartida {
public:
    explicit ConfianzaTeclas(Distribucion d = Distribucion::Espana) : distribucion_(d) {}

    void FijarDistribucion(Distribucion d)
    {
        distribucion_ = d;
        pistas_.clear();
    }
    // Replaces the records (a child's saved ones).
    void Cargar(std::vector<EstadisticaTecla> teclas)
    {
        teclas_ = std::move(teclas);
        pistas_.clear();
    }
    const std::vector<EstadisticaTecla>& teclas() const { return teclas_; }
    // The record of a key; a new, empty one when it has none.
    EstadisticaTecla Estadistica(std::string_view tecla) const;

    // One keystroke on which `esperado` was due; `tiempo` none when it is not timed.
    void Anotar(char32_t esperado, char32_t tecla, std::optional<std::chrono::milliseconds> tiempo);

    void PalabraNueva(std::u32string_view palabra) override;
    void TeclaPulsada(const EventoTecla& pulsacion) override;

private:
    std::size_t Registro(std::string_view tecla);

    // The keys of a character with where their records are in teclas_.
    struct TeclaDePista {
        std::string_view nombre;
        std::size_t registro;
    };
    const std::vector<TeclaDePista>& Pista(char32_t c);

    Distribucion distribucion_;
    std::vector<EstadisticaTecla> teclas_;
    // The keys of each character met so far, so a keystroke builds nothing.
    std::unordered_map<char32_t, std::vector<TeclaDePista>> pistas_;
    bool primeraDePalabra_ = true;
};

} // namespace motor
