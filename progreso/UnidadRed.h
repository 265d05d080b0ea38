#pragma once
// Whether a folder lies on a drive that the system itself calls a network drive. On Windows
// a mapped share ("Z:") reports its server's file system (NTFS), so only the drive's type
// tells; elsewhere the file system's type does, and this says no.
#include <QString>

bool EnUnidadDeRed(const QString& carpeta);
