#pragma once
// Which keyboard the child has: the command line's choice, else the input method's
// language (on Windows it follows the active keyboard layout), else the system's.
#include "engine/Distribucion.h"

#include <QLocale>

#include <optional>

motor::Distribucion ElegirDistribucion(std::optional<motor::Distribucion> opcion,
                                       const QLocale& metodoEntrada, const QLocale& sistema);

// The same, asking this computer.
motor::Distribucion DistribucionDeEstePuesto(std::optional<motor::Distribucion> opcion);
