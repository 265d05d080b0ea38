/*
 * Buscar finds a list by path through Listas(). The in-memory store keeps one entry per path,
 * newest first, because Guardar removes any entry with that path before prepending the new one.
 */
#include "listas/AlmacenListas.h"

namespace listas {

std::optional<ListaGuardada> AlmacenListas::Buscar(const QString& ruta) const
{
    for (const ListaGuardada& lista : Listas())
        if (lista.ruta == ruta)
            return lista;
    return std::nullopt;
}

void AlmacenListasSesion::Guardar(const ListaGuardada& lista)
{
    Quitar(lista.ruta);
    listas_.prepend(lista);
}

void AlmacenListasSesion::Quitar(const QString& ruta)
{
    listas_.removeIf([&](const ListaGuardada& lista) { return lista.ruta == ruta; });
}

} // namespace listas
