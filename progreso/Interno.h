#pragma once
// Helpers shared by the storage's own source files.
#include "progreso/Almacen.h"

#include <QCollator>
#include <QSqlQuery>

namespace progreso::interno {

// The games' columns in the order LeerPartida reads them.
inline constexpr char kColumnasPartida[] =
    "inicio, modo, nivel, palabras, segundos, aciertos, fallos, teclas_practicar";
// Reads kColumnasPartida starting at column `c`.
Partida LeerPartida(const QSqlQuery& q, int c);

// Names in Spanish order, ignoring case.
QCollator CotejoEspanol();

} // namespace progreso::interno
