#include "Pista.h"

#include "Teclado.h"
#include "Texto.h"

namespace motor {

namespace {

enum class Acento { Ninguno, Agudo, Dieresis };

struct Descompuesto {
    char32_t base;
    Acento acento;
};

Descompuesto Descomponer(char32_t k)
{
    switch (k) {
    case U'á': return {U'a', Acento::Agudo};
    case U'é': return {U'e', Acento::Agudo};
    case U'í': return {U'i', Acento::Agudo};
    case U'ó': return {U'o', Acento::Agudo};
    case U'ú': return {U'u', Acento::Agudo};
    case U'Á': return {U'A', Acento::Agudo};
    case U'É': return {U'E', Acento::Agudo};
    case U'Í': return {U'I', Acento::Agudo};
    case U'Ó': return {U'O', Acento::Agudo};
    case U'Ú': return {U'U', Acento::Agudo};
    case U'ü': return {U'u', Acento::Dieresis};
    case U'Ü': return {U'U', Acento::Dieresis};
    default: return {k, Acento::Ninguno};
    }
}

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
    const Descompuesto letra = Descomponer(k);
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
