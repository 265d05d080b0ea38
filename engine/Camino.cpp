/*
 * Works out, for each keyboard layout, how many keys each course level has open and which course
 * words each level can use, and answers the course's queries from that. Levels are numbered from 1
 * and checked by NivelValido; an invalid level gets an empty list, an empty string or a mask of 0.
 * Datos builds a DatosCamino for a layout on its first use and keeps it for later calls. The word
 * lists use MascaraPalabra, so a word fits a level only when every key its hint names is open.
 */
#include "engine/Camino.h"

#include "engine/PalabrasCamino.h"
#include "engine/Pista.h"
#include "engine/Teclado.h"
#include "engine/Texto.h"

#include <map>

namespace motor {

namespace {

bool NivelValido(int nivel)
{
    return nivel >= 1 && nivel <= kNumeroNiveles;
}

int IndiceNombre(std::string_view nombre, Distribucion d)
{
    const Tecla* tecla = BuscarTecla(nombre, d);
    // The position within the layout's key table, taken by pointer subtraction, becomes the key's
    // bit number; -1 makes MascaraTecla return 0.
    return tecla == nullptr ? -1 : static_cast<int>(tecla - TablaTeclado(d).data());
}

// Everything the course needs of a layout, worked out once: a few hundred microseconds
// at the first use, then every game's choice only reads it.
struct DatosCamino {
    std::array<MascaraTeclas, kNumeroNiveles> niveles{};
    std::array<std::vector<PalabraCamino>, kNumeroNiveles> palabras;

    explicit DatosCamino(Distribucion d)
    {
        // Accumulates across levels, so niveles[n] holds the keys of levels 1 to n+1. For example,
        // niveles[1] is the keys of "fjalsde" plus those of "on".
        MascaraTeclas abiertas = 0;
        for (std::size_t n = 0; n < kNivelesCamino.size(); ++n) {
            for (char32_t paso : kNivelesCamino[n])
                for (std::string_view nombre : TeclasPaso(paso, d))
                    abiertas |= MascaraTecla(nombre, d);
            niveles[n] = abiertas;
        }
        // Words share few characters: each one's keys are looked up once.
        std::map<char32_t, std::optional<MascaraTeclas>> porCaracter;
        for (std::u32string_view palabra : kPalabrasCamino) {
            std::optional<MascaraTeclas> teclas = 0;
            for (char32_t c : palabra) {
                // A character's mask is computed once and cached, even when it is nullopt. A
                // cached nullopt makes the whole word untypeable, and the word is skipped.
                auto [it, nuevo] = porCaracter.try_emplace(c);
                if (nuevo)
                    it->second = MascaraPalabra(std::u32string_view(&c, 1), d);
                teclas = it->second ? std::optional(*teclas | *it->second) : std::nullopt;
                if (!teclas)
                    break;
            }
            if (!teclas)
                continue;
            // Level masks only grow, so a word enters its first fitting level and every later one.
            for (std::size_t n = 0; n < niveles.size(); ++n)
                if ((*teclas & ~niveles[n]) == 0)
                    palabras[n].push_back({palabra, *teclas});
        }
    }
};

const DatosCamino& Datos(Distribucion d)
{
    if (d == Distribucion::Latinoamerica) {
        // Function-local statics are built on first use for each layout. Any layout other than
        // Latinoamerica reads the Espana data.
        static const DatosCamino latinoamerica(Distribucion::Latinoamerica);
        return latinoamerica;
    }
    static const DatosCamino espana(Distribucion::Espana);
    return espana;
}

std::string LeyendaPaso(char32_t paso)
{
    if (paso == kPasoMayus)
        return "Mayús";
    // ñ is handled separately because the arithmetic below only capitalises ASCII a–z. Other
    // steps, such as the accent ´, are appended unchanged.
    if (paso == U'ñ')
        return "Ñ";
    std::string leyenda;
    AnadirUtf8(leyenda, paso >= U'a' && paso <= U'z' ? paso - U'a' + U'A' : paso);
    return leyenda;
}

} // namespace

std::vector<std::string_view> TeclasPaso(char32_t paso, Distribucion d)
{
    if (paso == kPasoMayus)
        return {"letraShift1", "letraShift2"};
    const Tecla* tecla = TeclaDeCaracter(paso, d);
    if (tecla == nullptr)
        return {};
    return {tecla->nombre};
}

std::vector<std::string_view> TeclasNuevas(int nivel, Distribucion d)
{
    std::vector<std::string_view> teclas;
    if (!NivelValido(nivel))
        return teclas;
    for (char32_t paso : kNivelesCamino[static_cast<std::size_t>(nivel - 1)])
        for (std::string_view nombre : TeclasPaso(paso, d))
            teclas.push_back(nombre);
    return teclas;
}

MascaraTeclas MascaraNivel(int nivel, Distribucion d)
{
    return NivelValido(nivel) ? Datos(d).niveles[static_cast<std::size_t>(nivel - 1)] : 0;
}

MascaraTeclas MascaraTecla(std::string_view nombre, Distribucion d)
{
    const int i = IndiceNombre(nombre, d);
    // The static_assert in the header keeps i below 64, so this shift is defined.
    return i < 0 ? 0 : MascaraTeclas{1} << i;
}

std::optional<MascaraTeclas> MascaraPalabra(std::u32string_view palabra, Distribucion d)
{
    MascaraTeclas teclas = 0;
    for (char32_t c : palabra) {
        // If any character's hint names no key, the whole word gets no mask.
        const std::vector<std::string_view> pista = TeclasPista(c, d);
        if (pista.empty())
            return std::nullopt;
        for (std::string_view nombre : pista)
            teclas |= MascaraTecla(nombre, d);
    }
    return teclas;
}

const std::vector<PalabraCamino>& PalabrasNivel(int nivel, Distribucion d)
{
    // An empty static list lets invalid levels still return a reference.
    static const std::vector<PalabraCamino> ninguna;
    return NivelValido(nivel) ? Datos(d).palabras[static_cast<std::size_t>(nivel - 1)] : ninguna;
}

std::string LeyendaNivel(int nivel)
{
    std::string leyenda;
    if (!NivelValido(nivel))
        return leyenda;
    for (char32_t paso : kNivelesCamino[static_cast<std::size_t>(nivel - 1)]) {
        if (!leyenda.empty())
            leyenda += ' ';
        leyenda += LeyendaPaso(paso);
    }
    return leyenda;
}

std::string TextoNivelSuperado(int nivel)
{
    std::string texto = "¡Nivel " + std::to_string(nivel) + " superado!";
    // Any level at or past the last one gets the closing text; otherwise the text names the keys
    // of level nivel + 1.
    if (nivel >= kNumeroNiveles)
        return texto + " Ya conoces todas las teclas.";
    return texto + " Nuevas teclas: " + LeyendaNivel(nivel + 1);
}

bool NivelSuperado(const ResumenPartida& resumen, const MetasNivel& metas)
{
    // A game with fewer than 24 words, or with no accuracy percentage, never passes.
    return resumen.palabras >= kPalabrasPartidaCamino && resumen.porcentajeAciertos &&
           *resumen.porcentajeAciertos >= metas.porcentajeAciertos &&
           resumen.palabrasPorMinuto >= metas.palabrasPorMinuto;
}

int NivelAbiertoTras(int nivelJugado, int nivelAbierto, const ResumenPartida& resumen,
                     const MetasNivel& metas)
{
    // Replaying an earlier level never advances the course. For example, with level 3 open, a
    // passed game on level 3 gives 4, and a passed game on level 14 gives 15, meaning every level
    // is won.
    if (nivelJugado == nivelAbierto && NivelValido(nivelJugado) && NivelSuperado(resumen, metas))
        return nivelAbierto + 1;
    return nivelAbierto;
}

} // namespace motor
