/*
 * On builds other than Windows, the answer is always no.
 */
#include "progreso/UnidadRed.h"

bool EnUnidadDeRed(const QString&)
{
    return false;
}
