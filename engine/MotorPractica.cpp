/*
 * Runs a typing game. SeleccionarPalabras or JugarCon sets where the words come from, and
 * EmpezarPartida resets the counts and tiles and shows the first word. Each ProcesarTecla either
 * marks a wrong key or moves through the word, and a finished word makes SiguientePalabra show the
 * next one and uncover a tile. The game ends when the last of the 24 tiles goes. The generator is
 * reseeded from fuente_ before every random word draw and tile draw. Listeners hear each step
 * after the view has been updated.
 */
#include "engine/MotorPractica.h"

#include "engine/Teclado.h"
#include "engine/Texto.h"

#include "engine/BancoPalabras.h"

#include <algorithm>
#include <chrono>

namespace motor {

// The congratulations; DescubrirPanel draws one with Sortear(4), so the count must stay 4.
const std::array<std::string_view, 4> mensajes = {
    "Estupendo, eres una auténtica máquina !",
    "Bien hecho, sigue practicando un poco todos los días !",
    "Muy bien, si sigues así pronto lo vas a dominar !",
    "Genial, los chic@s del Colegio Brisalta sois la caña !",
};

// reloj_ is declared before estadisticas_, so it copies `reloj` before estadisticas_ takes it by
// move.
MotorPractica::MotorPractica(VistaPractica& vista, FuenteSemilla fuente, Reloj reloj)
    : vista_(vista), fuente_(std::move(fuente)), reloj_(reloj), estadisticas_(std::move(reloj))
{
    Resembrar();
}

void MotorPractica::Suscribir(OyentePartida& oyente)
{
    // A second Suscribir of the same listener is ignored, so each listener hears each event once.
    if (std::find(oyentes_.begin(), oyentes_.end(), &oyente) == oyentes_.end())
        oyentes_.push_back(&oyente);
}

void MotorPractica::Desuscribir(OyentePartida& oyente)
{
    // Removing a listener that never subscribed does nothing.
    std::erase(oyentes_, &oyente);
}

std::uint64_t MotorPractica::RelojAltaResolucion()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// With a fixed source, every reseed restarts the same sequence, which makes draws repeatable.
void MotorPractica::Resembrar()
{
    generador_.Reiniciar(fuente_());
}

// Callers check for emptiness first, so n is at least 1.
int MotorPractica::Sortear(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(generador_);
}

std::u32string MotorPractica::PalabraSeleccion(std::size_t i) const
{
    // at() throws for an index past the selection.
    const std::size_t posicion = seleccion_.at(i);
    const std::u32string_view entrada =
        listaSeleccion_ ? listaSeleccion_->vistas[posicion] : kBancoPalabras[posicion];
    // Folds with the flag saved when the selection was made, not the current ajustes_.
    return seleccionSinTildes_ ? QuitarTildes(entrada) : std::u32string(entrada);
}

std::vector<std::u32string> MotorPractica::seleccion() const
{
    std::vector<std::u32string> palabras;
    palabras.reserve(seleccion_.size());
    for (std::size_t i = 0; i < seleccion_.size(); ++i)
        palabras.push_back(PalabraSeleccion(i));
    return palabras;
}

void MotorPractica::FijarLista(std::vector<std::u32string> palabras)
{
    if (palabras.empty()) {
        lista_.reset();
        return;
    }
    if (palabras.size() > kMaximoPalabrasLista)
        palabras.resize(kMaximoPalabrasLista);
    auto lista = std::make_shared<Lista>();
    lista->palabras = std::move(palabras);
    // The views point into the Lista's own strings, and the Lista is const once shared. A
    // selection that holds the old list through listaSeleccion_ keeps it alive after a new
    // FijarLista.
    lista->vistas.assign(lista->palabras.begin(), lista->palabras.end());
    lista_ = std::move(lista);
}

void MotorPractica::SeleccionarPalabras()
{
    // Clearing the source leaves JugarCon mode, so SiguientePalabra draws from seleccion_ again.
    fuentePartida_ = nullptr;
    partida_.clear();
    listaSeleccion_ = lista_;
    seleccion_ = listaSeleccion_ ? FiltrarPalabras(listaSeleccion_->vistas, ajustes_)
                                 : FiltrarBanco(ajustes_);
    seleccionSinTildes_ = ajustes_.sinTildes;
    EmpezarPartida();
}

void MotorPractica::JugarCon(FuentePartida fuente)
{
    fuentePartida_ = std::move(fuente);
    EmpezarPartida();
}

void MotorPractica::JugarCon(std::vector<std::u32string> palabras)
{
    // Each game gets a fresh copy of the captured words.
    JugarCon([palabras = std::move(palabras)] { return palabras; });
}

void MotorPractica::EmpezarPartida()
{
    // Asks the source again on every game, so each new game can get new words.
    if (fuentePartida_)
        partida_ = fuentePartida_();
    panelesOcultos_.clear();
    for (int n = 1; n <= kNumeroPaneles; ++n)
        panelesOcultos_.push_back(n);
    vista_.FijarProgreso(0);
    contador_ = 0;
    estadisticas_.Reiniciar();
    // The first key of the game then reports 0 ms since the previous one.
    ultimaTecla_.reset();
    // PartidaEmpezada comes before the first word's PalabraNueva, which SiguientePalabra sends.
    Avisar([](OyentePartida& o) { o.PartidaEmpezada(); });
    // At count 1 no tile is uncovered, so all 24 are shown just after.
    SiguientePalabra();
    for (int n = 1; n <= kNumeroPaneles; ++n)
        vista_.VerPanel(n, true);
}

void MotorPractica::SiguientePalabra()
{
    // Words are drawn with replacement, so any non-empty selection fills a whole game.
    ++contador_;
    if (fuentePartida_) {
        SiguientePalabraDeLista();
        return;
    }
    if (seleccion_.empty()) {
        palabraActual_.clear();
        posicion_ = 1;
        vista_.MostrarMarcado(FormatearPalabra(false));
        return;
    }
    // Counts 1 to 24 draw a word. Counts 2 to 25 each uncover a tile, so finishing the 24th word
    // takes count 25 and hides the last tile. No word is drawn then, and the finished word stays
    // on screen with nothing expected.
    if (contador_ < kLimitePalabras) {
        Resembrar();
        palabraActual_ = PalabraSeleccion(
            static_cast<std::size_t>(Sortear(static_cast<int>(seleccion_.size()))));
        posicion_ = 1;
        vista_.MostrarMarcado(FormatearPalabra(false));
        Avisar([this](OyentePartida& o) { o.PalabraNueva(palabraActual_); });
    }
    if (contador_ > 1) {
        vista_.FijarProgreso(contador_);
        DescubrirPanel();
    }
}

void MotorPractica::SiguientePalabraDeLista()
{
    // Word n is shown at count n and its tile goes when it is done, so a list of 24 words
    // fills a whole game. An empty list is an empty selection.
    if (partida_.empty()) {
        palabraActual_.clear();
        posicion_ = 1;
        vista_.MostrarMarcado(FormatearPalabra(false));
        return;
    }
    if (contador_ <= palabrasPartida()) {
        // Count n shows the list's word n. With a 3-word list, counts 2 to 4 uncover only 3 tiles,
        // so the game never reaches PartidaTerminada.
        palabraActual_ = partida_[static_cast<std::size_t>(contador_ - 1)];
        posicion_ = 1;
        vista_.MostrarMarcado(FormatearPalabra(false));
        Avisar([this](OyentePartida& o) { o.PalabraNueva(palabraActual_); });
    }
    if (contador_ > 1) {
        vista_.FijarProgreso(contador_);
        DescubrirPanel();
    }
}

void MotorPractica::ProcesarTecla(char32_t k)
{
    const int longitud = static_cast<int>(palabraActual_.size());
    const std::optional<char32_t> esperado = CaracterEsperado();
    // An empty optional never equals k, so with no word on screen every key is wrong. Only a key
    // typed while a character was due reaches Estadisticas.
    EventoTecla pulsacion{k, esperado, esperado == k, false, MedirDesdeAnterior()};
    if (!pulsacion.acierto) {
        // IndiceTecla may give -1 when the expected character has no key.
        if (esperado)
            estadisticas_.Fallo(IndiceTecla(*esperado, distribucion_));
        ResaltarTecla(k, true);
        Avisar([&](OyentePartida& o) { o.TeclaPulsada(pulsacion); });
        return;
    }
    estadisticas_.Acierto();
    ++posicion_;
    // For "sol", the right "l" moves posicion_ from 3 to 4, which is longitud + 1.
    pulsacion.terminaPalabra = posicion_ == longitud + 1;
    ResaltarTecla(k, false);
    // Listeners hear the key before PalabraTerminada and before the next word's PalabraNueva.
    Avisar([&](OyentePartida& o) { o.TeclaPulsada(pulsacion); });
    if (posicion_ == longitud + 1) {
        // Before the next draw: after the last word it shows the final message, and the
        // window reads the summary from there.
        estadisticas_.PalabraTerminada();
        if (!oyentes_.empty()) {
            // Built only when someone listens, so a game without listeners copies nothing.
            const std::u32string terminada = palabraActual_;
            const int numero = estadisticas_.palabrasTerminadas();
            Avisar([&](OyentePartida& o) { o.PalabraTerminada(terminada, numero); });
        }
        SiguientePalabra();
    }
}

std::chrono::milliseconds MotorPractica::MedirDesdeAnterior()
{
    // Without listeners the clock is never read and ultimaTecla_ stays unset.
    if (oyentes_.empty())
        return {};
    const std::chrono::milliseconds ahora = reloj_();
    // A clock that steps back gives no negative time.
    const std::chrono::milliseconds desde =
        ultimaTecla_ ? std::max(ahora - *ultimaTecla_, std::chrono::milliseconds{0})
                     : std::chrono::milliseconds{0};
    // Example: previous key at 1000 ms, now 1500 ms gives 500; a reading of 900 ms would give 0.
    ultimaTecla_ = ahora;
    return desde;
}

std::optional<char32_t> MotorPractica::CaracterEsperado() const
{
    // posicion_ is 1-based, so the range is 1 to size. posicion_ 0 before any game, and size + 1
    // after the last key, give none.
    if (posicion_ < 1 || posicion_ > static_cast<int>(palabraActual_.size()))
        return std::nullopt;
    return palabraActual_[static_cast<std::size_t>(posicion_ - 1)];
}

int MotorPractica::palabrasPartida() const
{
    // A 30-word list counts as 24, and a 5-word list counts as 5.
    if (fuentePartida_)
        return static_cast<int>(std::min<std::size_t>(partida_.size(), kLimitePalabras - 1));
    // Words are drawn with replacement, so any selection with words fills a whole game.
    return seleccion_.empty() ? 0 : kLimitePalabras - 1;
}

int MotorPractica::numeroPalabraActual() const
{
    // After the 24th word the count is 25, and this still reports 24.
    return std::min(contador_, palabrasPartida());
}

ResumenPartida MotorPractica::Resumen() const
{
    return estadisticas_.Resumen();
}

std::string MotorPractica::FormatearPalabra(bool fallo) const
{
    if (palabraActual_.empty())
        return std::string(kMarcadoSinPalabras);

    const std::u32string_view palabra = palabraActual_;
    // Example: "casa" at posicion_ 3 gives "ca" typed (green), "s" due, and "a" left. A complete
    // word leaves both the due part and the rest empty.
    const std::size_t corte = static_cast<std::size_t>(std::max(posicion_ - 1, 0));
    const std::u32string_view izquierda = palabra.substr(0, std::min(corte, palabra.size()));
    const std::u32string_view actual = corte < palabra.size() ? palabra.substr(corte, 1) : U"";
    const std::u32string_view resto = corte + 1 < palabra.size() ? palabra.substr(corte + 1) : U"";

    std::string marcado;
    marcado.reserve(128);
    marcado += R"(<P align="center"><FONT color="#008000">)";
    marcado += Utf8(izquierda);
    // On a wrong key only the due character turns red; the rest stays navy.
    if (fallo) {
        marcado += R"(</FONT><FONT color="#FF0000">)";
        marcado += Utf8(actual);
        marcado += R"(</FONT><FONT color="#000080">)";
    } else {
        marcado += R"(</FONT><FONT color="#000080">)";
        marcado += Utf8(actual);
    }
    marcado += Utf8(resto);
    marcado += "</FONT></P>";
    return marcado;
}

void MotorPractica::DescubrirPanel()
{
    if (panelesOcultos_.empty())
        return;
    Resembrar();
    const auto r = static_cast<std::size_t>(Sortear(static_cast<int>(panelesOcultos_.size())));
    vista_.VerPanel(panelesOcultos_[r], false);
    panelesOcultos_.erase(panelesOcultos_.begin() + static_cast<std::ptrdiff_t>(r));
    // Listeners get the summary before the message is shown, and the summary already counts the
    // last word.
    if (panelesOcultos_.empty()) {
        if (!oyentes_.empty()) {
            const ResumenPartida resumen = estadisticas_.Resumen();
            Avisar([&](OyentePartida& o) { o.PartidaTerminada(resumen); });
        }
        vista_.MostrarMensaje(std::string(mensajes[static_cast<std::size_t>(Sortear(4))]));
    }
}

void MotorPractica::ResaltarTecla(char32_t k, bool fallo)
{
    // The markup is redrawn even for a character with no key; then the previous key's flash is
    // left as it was.
    vista_.MostrarMarcado(FormatearPalabra(fallo));
    const Tecla* tecla = TeclaDeCaracter(k, distribucion_);
    if (tecla == nullptr)
        return;
    // Clears the previous key's colour so that only one key is flashed at a time.
    if (teclaResaltada_)
        vista_.ColorearTecla(*teclaResaltada_, std::nullopt);
    // Assigned in place: a long name reuses the text that an earlier one allocated.
    if (!teclaResaltada_)
        teclaResaltada_.emplace();
    teclaResaltada_->assign(tecla->nombre);
    vista_.ColorearTecla(*teclaResaltada_, fallo ? kColorFallo : kColorAcierto);
    // The timer's tick then calls FinResaltado.
    vista_.ActivarTemporizador();
}

void MotorPractica::FinResaltado()
{
    // The name is kept, so a later flash clears this key again before colouring its own.
    if (teclaResaltada_)
        vista_.ColorearTecla(*teclaResaltada_, std::nullopt);
}

} // namespace motor
