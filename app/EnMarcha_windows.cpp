#include "app/EnMarcha.h"

#include <windows.h>

void MarcarEnMarcha()
{
    // Held, never closed: the system releases it when the process ends, however it ends.
    CreateMutexW(nullptr, FALSE, L"Global\\TeclarinaEnMarcha");
}
