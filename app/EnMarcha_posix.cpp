/*
 * On these systems marking the game as running is an empty call.
 */
#include "app/EnMarcha.h"

void MarcarEnMarcha() {}
