/*
 * Builds the Spanish status line and final summary from counts, joining parts with a middle dot
 * between spaces. Palabras uses the singular only for exactly 1, so 0 reads "0 palabras".
 */
#include "engine/TextoResumen.h"

#include <algorithm>

namespace motor {

namespace {

constexpr std::string_view kSeparador = " \u00B7 ";

std::string Palabras(int n)
{
    return std::to_string(n) + (n == 1 ? " palabra" : " palabras");
}

std::string Aciertos(int porcentaje)
{
    return std::to_string(porcentaje) + " % de aciertos";
}

// Minutes and seconds, seconds with two digits: "3:12", "0:05", "75:00"; a negative time,
// which no game gives, shows as "0:00" rather than as "0:0-5".
std::string MinutosYSegundos(std::chrono::milliseconds tiempo)
{
    // duration_cast truncates toward zero: 3999 ms is 3 s, giving "0:03"; clamping at 0 keeps a
    // minus sign out of the text.
    const auto segundos = std::max(std::chrono::duration_cast<std::chrono::seconds>(tiempo).count(),
                                   std::chrono::seconds::rep{0});
    const auto resto = segundos % 60;
    // For 192 s: 192 / 60 = 3 and 192 % 60 = 12, giving "3:12"; 5 s gives "0:05".
    return std::to_string(segundos / 60) + (resto < 10 ? ":0" : ":") + std::to_string(resto);
}

} // namespace

std::string TextoResumen(const ResumenPartida& resumen)
{
    std::string texto = Palabras(resumen.palabras);
    texto += " en ";
    texto += MinutosYSegundos(resumen.tiempo);
    texto += kSeparador;
    texto += Palabras(std::max(resumen.palabrasPorMinuto, 0));
    texto += " por minuto";
    // The accuracy part depends only on the optional holding a value, so 0 % is still shown.
    if (resumen.porcentajeAciertos) {
        texto += kSeparador;
        texto += Aciertos(*resumen.porcentajeAciertos);
    }
    return texto;
}

std::string TextoProgreso(int palabra, int de, std::optional<int> porcentaje)
{
    std::string texto = "Palabra " + std::to_string(palabra) + " de " + std::to_string(de);
    if (porcentaje) {
        texto += kSeparador;
        texto += Aciertos(*porcentaje);
    }
    return texto;
}

} // namespace motor
