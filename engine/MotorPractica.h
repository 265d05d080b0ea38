#pragma once
// The practice engine: selection, game, word markup and key flashing. It reaches the
// window only through VistaPractica; every operation runs on the UI thread.
#include "engine/AjustesPractica.h"
#include "engine/Distribucion.h"
#include "engine/Estadisticas.h"
#include "engine/OyentePartida.h"
#include "engine/VistaPractica.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace motor {

inline constexpr int kLimitePalabras = 25; // a game draws at most 24 words
inline constexpr int kNumeroPaneles = 24;
inline constexpr int kMaximoProgreso = 25;
// The most words a list of one's own holds.
inline constexpr std::size_t kMaximoPalabrasLista = 10000;

// Shown in place of a word when the selection is empty.
inline constexpr std::string_view kMarcadoSinPalabras =
    R"(<P align="center"><FONT color="#000080">No hay palabras</FONT></P>)";

extern const std::array<std::string_view, 4> mensajes;

// A small, fast uniform bit generator (SplitMix64): restarting it costs nothing, which
// matters because a game restarts its generator twice per finished word.
class GeneradorSplitMix {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    void Reiniciar(result_type valor) { estado_ = valor; }
    result_type operator()()
    {
        result_type z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    result_type estado_ = 0;
};

class MotorPractica {
public:
    // Gives the value the random generator restarts from, each time it restarts.
    using FuenteSemilla = std::function<std::uint64_t()>;
    using Reloj = motor::Reloj;

    // Default source: a high-resolution clock. Tests pass a fixed one for repeatable draws,
    // and a clock of their own to time the words.
    explicit MotorPractica(VistaPractica& vista, FuenteSemilla fuente = RelojAltaResolucion,
                           Reloj reloj = RelojEstable);

    // Gives the words of one game, in the order they are shown.
    using FuentePartida = std::function<std::vector<std::u32string>()>;

    // Rebuilds the selection from `ajustes()` and starts a new game; this is the free game,
    // and it ends any JugarCon.
    void SeleccionarPalabras();
    // A list of one's own that the next SeleccionarPalabras filters instead of the bank, in
    // its order and with its repeats; the caller has checked the words against the
    // keyboard. Words past kMaximoPalabrasLista are dropped; an empty list means the bank.
    void FijarLista(std::vector<std::u32string> palabras);
    bool hayLista() const { return lista_ != nullptr; }
    // Plays games on words chosen elsewhere (the course) instead of the selection: this and
    // every later EmpezarPartida ask `fuente` for the game's words and show them in order,
    // at most 24; a list of fewer words stops early, as a small selection does.
    void JugarCon(FuentePartida fuente);
    // The same with one fixed list, which EmpezarPartida plays again.
    void JugarCon(std::vector<std::u32string> palabras);
    // Starts a game on the current selection: all tiles shown, progress 0, first word.
    void EmpezarPartida();
    // Counts a word and draws the next one; from the second call on also advances the
    // progress and uncovers a tile.
    void SiguientePalabra();
    // One typed character (any code point); anything unexpected is an ordinary wrong key.
    void ProcesarTecla(char32_t k);
    // Markup of the current word at the current position (UTF-8).
    std::string FormatearPalabra(bool fallo) const;
    // Hides one random tile; when the last goes, shows a congratulation.
    void DescubrirPanel();
    // Shows the markup and flashes the key of `k` (green, or red when `fallo`).
    void ResaltarTecla(char32_t k, bool fallo);
    // Ends the flash of the last flashed key (the timer's tick).
    void FinResaltado();

    // Listeners hear every game from now on, in the order they subscribed. The engine does
    // not own them; each must unsubscribe before it goes.
    void Suscribir(OyentePartida& oyente);
    void Desuscribir(OyentePartida& oyente);

    // The keyboard that flashes and that the counts name keys on (Spain's by default).
    void FijarDistribucion(Distribucion d) { distribucion_ = d; }
    Distribucion distribucion() const { return distribucion_; }

    // The character the next right key must be; none when the word is empty or complete.
    std::optional<char32_t> CaracterEsperado() const;

    // Counts of the game, started anew by EmpezarPartida. Keys typed while no character is
    // expected are not counted.
    int palabrasTerminadas() const { return estadisticas_.palabrasTerminadas(); }
    // Words this game has: 24, or 0 when the selection is empty (with JugarCon: the list's
    // words, at most 24).
    int palabrasPartida() const;
    // 1-based number of the word being typed, at most palabrasPartida().
    int numeroPalabraActual() const;
    std::optional<int> porcentajeAciertos() const { return estadisticas_.porcentajeAciertos(); }
    ResumenPartida Resumen() const;

    AjustesPractica& ajustes() { return ajustes_; }
    std::size_t TamanoSeleccion() const { return seleccion_.size(); }
    // The word at `i` of the selection, folded when the selection was made with sinTildes.
    std::u32string PalabraSeleccion(std::size_t i) const;
    // The whole selection as texts (for inspection; the game itself never copies it).
    std::vector<std::u32string> seleccion() const;
    const std::u32string& palabraActual() const { return palabraActual_; }
    int posicion() const { return posicion_; }
    int contador() const { return contador_; }
    const std::vector<int>& panelesOcultos() const { return panelesOcultos_; }
    const std::optional<std::string>& teclaResaltada() const { return teclaResaltada_; }

    static std::uint64_t RelojAltaResolucion();

private:
    int Sortear(int n); // uniform in [0, n)
    void Resembrar();
    void SiguientePalabraDeLista();
    // Time since this game's previous key, read only while someone listens.
    std::chrono::milliseconds MedirDesdeAnterior();
    template <typename Llamada> void Avisar(Llamada llamada)
    {
        for (OyentePartida* oyente : oyentes_)
            llamada(*oyente);
    }

    VistaPractica& vista_;
    FuenteSemilla fuente_;
    GeneradorSplitMix generador_;

    AjustesPractica ajustes_;
    struct Lista {
        std::vector<std::u32string> palabras;
        std::vector<std::u32string_view> vistas; // over `palabras`, as the bank is
    };
    std::shared_ptr<const Lista> lista_;          // for the next selection; none: the bank
    std::shared_ptr<const Lista> listaSeleccion_; // the one seleccion_ points into
    std::vector<std::uint16_t> seleccion_;        // positions in the bank or in the list
    FuentePartida fuentePartida_;                 // set while playing words chosen elsewhere
    std::vector<std::u32string> partida_;         // this game's words from fuentePartida_
    bool seleccionSinTildes_ = false;
    std::u32string palabraActual_;
    int posicion_ = 0;
    int contador_ = 0;
    std::vector<int> panelesOcultos_; // tile numbers still shown
    std::optional<std::string> teclaResaltada_;
    Distribucion distribucion_ = Distribucion::Espana;
    Reloj reloj_;
    std::optional<std::chrono::milliseconds> ultimaTecla_; // when this game's last key came
    Estadisticas estadisticas_;
    std::vector<OyentePartida*> oyentes_;
};

} // namespace motor
