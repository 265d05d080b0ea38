#include "Pista.h"

#include "Teclado.h"
#include "Texto.h"

namespace motor {

namespace {

bool ConMayus(char32_t k, const Tecla& tecla)
{
    if (EsMayuscula(k) == true)
        return true;
    if (tecla.leyendaMayus.empty())
        return false;
    std::string caracter;
    AnadirUtf8(caracter, k);
    return tecla.leyendaMayus == caracter;
}

} // namespace

std::string_view MayusOpuesta(std::string_view nombre)
{
    return ManoTecla(nombre) == Mano::Izquierda ? "letraShift2" : "letraShift1";
}

std::vector<std::string_view> TeclasPista(char32_t k, Distribucion d)
{
    const LetraConAcento letra = SepararAcento(k);
    const Tecla* tecla = TeclaDeCaracter(letra.base, d);
    if (tecla == nullptr)
        return {};
    std::vector<std::string_view> pista;
    if (letra.acento != Acento::Ninguno) {
        // ´ is a dead key on both layouts, and ¨ is the same key with Shift.
        const Tecla* acento = TeclaDeCaracter(U'´', d);
        if (letra.acento == Acento::Dieresis)
            pista.push_back(MayusOpuesta(acento->nombre));
        pista.push_back(acento->nombre);
    }
    if (ConMayus(letra.base, *tecla))
        pista.push_back(MayusOpuesta(tecla->nombre));
    pista.push_back(tecla->nombre);
    return pista;
}

} // namespace motor
