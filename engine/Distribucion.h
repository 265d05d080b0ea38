#pragma once
// Which physical keyboard the on-screen one shows, and how it is chosen from a locale name
// or from the command line.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace motor {

enum class Distribucion { Espana, Latinoamerica };
// Every layout, in the order of its values.
inline constexpr std::array kDistribuciones{Distribucion::Espana, Distribucion::Latinoamerica};
static_assert([] {
    for (std::size_t i = 0; i < kDistribuciones.size(); ++i) {
        if (kDistribuciones[i] != static_cast<Distribucion>(i))
            return false;
    }
    return true;
}());

// A Spanish-language locale ("es") of any territory other than Spain gives Latinoamerica;
// everything else, a bare "es" included, gives Espana. Takes "es_MX", "es-AR", "es_419",
// "es-Latn-MX", "es_MX.UTF-8", "es_MX@euro" and the like, in any letter case.
Distribucion DistribucionDeLocale(std::string_view nombreLocale);

// The command-line values "espana" and "latinoamerica" (ASCII case ignored), else none.
std::optional<Distribucion> DistribucionDeNombre(std::string_view nombre);

} // namespace motor
