#include "progreso/UnidadRed.h"

#include <QDir>

#include <windows.h>

bool EnUnidadDeRed(const QString& carpeta)
{
    // The volume that holds the folder ("Z:\", "C:\montado\"), also for a folder not yet made.
    const std::wstring ruta = QDir::toNativeSeparators(QDir(carpeta).absolutePath()).toStdWString();
    wchar_t volumen[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(ruta.c_str(), volumen, MAX_PATH))
        return false;
    return GetDriveTypeW(volumen) == DRIVE_REMOTE;
}
