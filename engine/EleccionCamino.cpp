/*
 * Picks the words of a course game. The weak keys, weakest first, each move the words that contain
 * them into a block at the front of a pointer list until the focus half is full. Random free words
 * then complete the game, a short level repeats words, and the whole game is shuffled. A second
 * entry point draws words that have any of the requested keys, in full rounds without repeats.
 * Both results depend only on the level, the input and the seed.
 */
#include "engine/EleccionCamino.h"

#include "engine/MotorPractica.h"
#include "engine/Teclado.h"

#include <algorithm>
#include <bit>

namespace motor {

namespace {

using Palabras = std::vector<PalabraCamino>;

// Moves `cuantas` random entries of v[desde, end) to v[desde, desde + cuantas): a partial
// Fisher–Yates shuffle, so nothing past them is touched.
template <typename T>
void TomarAlAzar(std::vector<T>& v, std::size_t desde, std::size_t cuantas, GeneradorSplitMix& azar)
{
    // Clamps the count to what lies past `desde`: with a size of 10, a desde of 8 and cuantas of
    // 5, only 2 entries are drawn, and a desde past the end draws none.
    cuantas = std::min(cuantas, v.size() - std::min(desde, v.size()));
    for (std::size_t i = desde; i < desde + cuantas; ++i) {
        // j ranges from i to the end, so an entry already placed before i is never drawn again.
        const std::size_t j = std::uniform_int_distribution<std::size_t>(i, v.size() - 1)(azar);
        std::swap(v[i], v[j]);
    }
}

struct Candidata {
    int indice;       // in the layout's key table
    double confianza; // 0 to 1
    int orden;        // when the course brought it in
};

std::vector<Candidata> TeclasDebiles(int nivel, Distribucion d,
                                     const std::vector<EstadisticaTecla>& teclas,
                                     std::string_view focoAnterior, double objetivoMs)
{
    const auto& tabla = TablaTeclado(d);
    std::vector<Candidata> debiles;
    int orden = 0;
    for (int n = 1; n <= nivel; ++n) {
        for (std::string_view nombre : TeclasNuevas(n, d)) {
            // The numbering runs across levels 1 to nivel in order of introduction and breaks ties
            // between equal confidences.
            ++orden;
            // The previous focus is skipped before its confidence is read, so it cannot claim
            // focus words at all in this game.
            if (nombre == focoAnterior)
                continue;
            const auto r =
                std::find_if(teclas.begin(), teclas.end(),
                             [&](const EstadisticaTecla& e) { return e.tecla == nombre; });
            const double confianza =
                Confianza(r == teclas.end() ? EstadisticaTecla{} : *r, objetivoMs);
            if (confianza >= kConfianzaSuficiente)
                continue;
            // The lowest set bit of the mask gives the key's index; a zero mask gives the mask
            // type's bit width, which the bound check below drops.
            const int indice = std::countr_zero(MascaraTecla(nombre, d));
            if (indice < static_cast<int>(tabla.size()))
                debiles.push_back({indice, confianza, orden});
        }
    }
    std::sort(debiles.begin(), debiles.end(), [](const Candidata& a, const Candidata& b) {
        return a.confianza != b.confianza ? a.confianza < b.confianza : a.orden < b.orden;
    });
    return debiles;
}

std::vector<std::u32string> Textos(const std::vector<const PalabraCamino*>& elegidas)
{
    std::vector<std::u32string> palabras;
    palabras.reserve(elegidas.size());
    for (const PalabraCamino* p : elegidas)
        palabras.emplace_back(p->texto);
    return palabras;
}

} // namespace

PartidaCamino ElegirPartidaCamino(int nivel, Distribucion d,
                                  const std::vector<EstadisticaTecla>& teclas,
                                  std::string_view focoAnterior, double objetivoMs,
                                  std::uint64_t semilla)
{
    PartidaCamino partida;
    const Palabras& nivelPalabras = PalabrasNivel(nivel, d);
    // An empty level returns no words and an empty focus.
    if (nivelPalabras.empty())
        return partida;
    GeneradorSplitMix azar;
    azar.Reiniciar(semilla);

    // The level's words not chosen yet are kept at the back of `libres`.
    std::vector<const PalabraCamino*> libres;
    libres.reserve(nivelPalabras.size());
    for (const PalabraCamino& p : nivelPalabras)
        libres.push_back(&p);
    std::size_t elegidas = 0;
    const auto total = static_cast<std::size_t>(kPalabrasPartidaCamino);

    for (const Candidata& debil : TeclasDebiles(nivel, d, teclas, focoAnterior, objetivoMs)) {
        const std::size_t foco = static_cast<std::size_t>(kPalabrasFoco);
        if (elegidas >= foco)
            break;
        const MascaraTeclas bit = MascaraTeclas{1} << debil.indice;
        // Its words to the front of the free part, then a random few of them.
        const auto fin = std::stable_partition(
            libres.begin() + static_cast<std::ptrdiff_t>(elegidas), libres.end(),
            [&](const PalabraCamino* p) { return (p->teclas & bit) != 0; });
        const std::size_t conTecla = static_cast<std::size_t>(fin - libres.begin()) - elegidas;
        if (conTecla == 0)
            continue;
        // With 6 focus places left and 3 words that have the key, all 3 are taken and the next
        // weak key competes for the remaining 3 places.
        const std::size_t cuantas = std::min(conTecla, foco - elegidas);
        std::vector<const PalabraCamino*> suyas(
            libres.begin() + static_cast<std::ptrdiff_t>(elegidas), fin);
        TomarAlAzar(suyas, 0, cuantas, azar);
        // The key's words are shuffled in a copy and written back, so the drawn ones lead and its
        // undrawn ones stay free just behind them.
        std::copy(suyas.begin(), suyas.end(),
                  libres.begin() + static_cast<std::ptrdiff_t>(elegidas));
        if (partida.foco.empty())
            partida.foco =
                std::string(TablaTeclado(d)[static_cast<std::size_t>(debil.indice)].nombre);
        elegidas += cuantas;
    }

    // Fills the rest of the game from the free part; TomarAlAzar draws fewer when fewer words are
    // left.
    TomarAlAzar(libres, elegidas, total - elegidas, azar);
    // From here on, elegidas is the number of distinct words in the game, which is the range
    // repeats are drawn from.
    elegidas = std::min(total, libres.size());
    std::vector<const PalabraCamino*> juego(libres.begin(),
                                            libres.begin() + static_cast<std::ptrdiff_t>(elegidas));
    // A level smaller than a game repeats words rather than stopping short.
    while (!juego.empty() && juego.size() < total)
        juego.push_back(juego[std::uniform_int_distribution<std::size_t>(0, elegidas - 1)(azar)]);
    // Shuffling spreads the focus words through the game instead of leaving them first.
    std::shuffle(juego.begin(), juego.end(), azar);
    partida.palabras = Textos(juego);
    return partida;
}

std::vector<std::u32string> ElegirPalabrasParaTeclas(int nivel, Distribucion d,
                                                     const std::vector<std::string_view>& teclas,
                                                     std::uint64_t semilla)
{
    GeneradorSplitMix azar;
    azar.Reiniciar(semilla);
    MascaraTeclas buscadas = 0;
    // The masks are joined, so a word qualifies with any one of the keys.
    for (std::string_view nombre : teclas)
        buscadas |= MascaraTecla(nombre, d);
    std::vector<const PalabraCamino*> suyas;
    std::vector<const PalabraCamino*> todas;
    for (const PalabraCamino& p : PalabrasNivel(nivel, d)) {
        todas.push_back(&p);
        if ((p.teclas & buscadas) != 0)
            suyas.push_back(&p);
    }
    // When no word has any of the keys, the whole level is used.
    std::vector<const PalabraCamino*>& fuente = suyas.empty() ? todas : suyas;
    std::vector<const PalabraCamino*> juego;
    while (!fuente.empty() && juego.size() < static_cast<std::size_t>(kPalabrasPartidaCamino)) {
        // A fresh round of every word before any comes again.
        const std::size_t cuantas = std::min(
            fuente.size(), static_cast<std::size_t>(kPalabrasPartidaCamino) - juego.size());
        // Each round redraws from every word, so 12 matching words fill a game of 30 as rounds of
        // 12, 12 and 6.
        TomarAlAzar(fuente, 0, cuantas, azar);
        juego.insert(juego.end(), fuente.begin(),
                     fuente.begin() + static_cast<std::ptrdiff_t>(cuantas));
    }
    return Textos(juego);
}

} // namespace motor
