/*
 * Picks the keyboard layout from a locale name by reading it subtag by subtag, and maps the
 * command-line names to layouts; every comparison ignores ASCII case.
 */
#include "engine/Distribucion.h"

#include "engine/Texto.h"

#include <algorithm>
#include <cctype>

namespace motor {

namespace {

bool TodasLetras(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

bool TodasCifras(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The next subtag of `resto` (up to '_' or '-'), removed from it.
std::string_view Subetiqueta(std::string_view& resto)
{
    const std::size_t corte = resto.find_first_of("_-");
    const std::string_view parte = resto.substr(0, corte);
    // With no separator left, the whole remainder is the subtag and nothing remains after it.
    resto = corte == std::string_view::npos ? std::string_view() : resto.substr(corte + 1);
    return parte;
}

} // namespace

Distribucion DistribucionDeLocale(std::string_view nombreLocale)
{
    // Encoding and modifier ("es_MX.UTF-8", "es_ES@euro") say nothing about the keyboard.
    std::string_view resto = nombreLocale.substr(0, nombreLocale.find_first_of(".@"));
    // Any language other than Spanish falls back to Espana; a bare "es" skips the loop below and
    // also gives Espana.
    if (!IgualesSinMayusculasAscii(Subetiqueta(resto), "es"))
        return Distribucion::Espana;
    // For "es-Latn-MX", Latn is skipped as a script and MX is taken as the region, giving
    // Latinoamerica; "es_419" gives Latinoamerica and "es_ES" gives Espana.
    while (!resto.empty()) {
        const std::string_view parte = Subetiqueta(resto);
        // A region is two letters or three digits ("419"); a four-letter script comes first.
        const bool region =
            (parte.size() == 2 && TodasLetras(parte)) || (parte.size() == 3 && TodasCifras(parte));
        if (region)
            return IgualesSinMayusculasAscii(parte, "es") ? Distribucion::Espana
                                                          : Distribucion::Latinoamerica;
        // Any other subtag, such as a variant, ends the search with Espana.
        if (!(parte.size() == 4 && TodasLetras(parte)))
            break;
    }
    return Distribucion::Espana;
}

std::optional<Distribucion> DistribucionDeNombre(std::string_view nombre)
{
    if (IgualesSinMayusculasAscii(nombre, "espana"))
        return Distribucion::Espana;
    if (IgualesSinMayusculasAscii(nombre, "latinoamerica"))
        return Distribucion::Latinoamerica;
    return std::nullopt;
}

} // namespace motor
