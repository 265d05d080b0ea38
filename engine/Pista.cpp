#include "engine/Pista.h"

#include "engine/Teclado.h"
#include "engine/Texto.h"

namespace motor {

std::vector<std::string_view> TeclasPista(char32_t k, Distribucion d)
{
    const LetraConAcento letra = SepararAcento(k);
    const std::optional<Pulsacion> pulsacion = PulsacionDe(letra.base, d);
    // ´ is a dead key on every layout that has it, and ¨ is the same key with Shift.
    const std::optional<Pulsacion> acento =
        letra.acento == Acento::Ninguno ? std::nullopt : PulsacionDe(U'´', d);
    if (!pulsacion || (letra.acento != Acento::Ninguno && !acento))
        return {};
    std::vector<std::string_view> pista;
    const auto pulsar = [&pista](TeclaFisica tecla, bool mayus) {
        if (mayus)
            pista.push_back(Fisica(MayusOpuesta(tecla)).nombre);
        pista.push_back(Fisica(tecla).nombre);
    };
    if (acento)
        pulsar(acento->tecla, letra.acento == Acento::Dieresis);
    pulsar(pulsacion->tecla, pulsacion->mayus);
    return pista;
}

} // namespace motor
