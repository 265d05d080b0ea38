#pragma once
// Works the course's key order out of its word list, as the table in tabla_camino shows it
// and as a test holds the engine's constant to: fixed phases, and within a phase the step
// that makes the most words typeable first (ties: the more frequent letter).
#include "engine/Camino.h"
#include "engine/PalabrasCamino.h"
#include "engine/Texto.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct PasoOrden {
    char32_t paso;
    double frecuencia; // % of the course's letters, accents folded; 0 for ´ and Mayús
    int palabras;      // words typeable once it is in
};

// Letter frequencies in the course's words, small letters with accents folded.
inline std::map<char32_t, double> FrecuenciasCamino()
{
    std::map<char32_t, int> cuenta;
    int total = 0;
    for (std::u32string_view palabra : motor::kPalabrasCamino) {
        for (char32_t c : palabra) {
            char32_t base = motor::MinusculaAscii(motor::SepararAcento(c).base);
            if (base == U'Ñ')
                base = U'ñ';
            ++cuenta[base];
            ++total;
        }
    }
    std::map<char32_t, double> frecuencias;
    for (auto [letra, n] : cuenta)
        frecuencias[letra] = 100.0 * n / total;
    return frecuencias;
}

inline constexpr double kFrecuenciaComun = 0.5; // % that makes a letter frequent

inline std::vector<PasoOrden> CalcularOrden(motor::Distribucion d)
{
    const std::map<char32_t, double> frecuencias = FrecuenciasCamino();
    std::vector<motor::MascaraTeclas> palabras;
    for (std::u32string_view palabra : motor::kPalabrasCamino)
        palabras.push_back(motor::MascaraPalabra(palabra, d).value_or(~motor::MascaraTeclas{0}));
    motor::MascaraTeclas abiertas = 0;
    auto teclas = [&](char32_t paso) {
        motor::MascaraTeclas m = 0;
        for (std::string_view nombre : motor::TeclasPaso(paso, d))
            m |= motor::MascaraTecla(nombre, d);
        return m;
    };
    auto escribibles = [&](motor::MascaraTeclas m) {
        return static_cast<int>(
            std::count_if(palabras.begin(), palabras.end(),
                          [&](motor::MascaraTeclas p) { return (p & ~m) == 0; }));
    };
    auto frecuencia = [&](char32_t paso) {
        const auto f = frecuencias.find(paso);
        return f == frecuencias.end() ? 0.0 : f->second;
    };
    std::vector<PasoOrden> orden;
    auto anadir = [&](char32_t paso) {
        abiertas |= teclas(paso);
        orden.push_back({paso, frecuencia(paso), escribibles(abiertas)});
    };
    auto voraz = [&](std::u32string candidatos) {
        while (!candidatos.empty()) {
            const auto mejor =
                std::max_element(candidatos.begin(), candidatos.end(), [&](char32_t a, char32_t b) {
                    const int na = escribibles(abiertas | teclas(a));
                    const int nb = escribibles(abiertas | teclas(b));
                    if (na != nb)
                        return na < nb;
                    if (frecuencia(a) != frecuencia(b))
                        return frecuencia(a) < frecuencia(b);
                    return a > b;
                });
            anadir(*mejor);
            candidatos.erase(mejor);
        }
    };
    anadir(U'f');
    anadir(U'j');
    voraz(U"dsla");
    std::u32string comunes, raras;
    for (char32_t c = U'a'; c <= U'z'; ++c) {
        if (std::u32string_view(U"fjdsla").find(c) != std::u32string_view::npos)
            continue;
        (frecuencia(c) >= kFrecuenciaComun ? comunes : raras) += c;
    }
    voraz(comunes);
    anadir(U'´');
    anadir(U'ñ');
    anadir(motor::kPasoMayus);
    voraz(raras);
    return orden;
}
