#include "ui/sonido/ServicioSonido.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

std::unique_ptr<ServicioSonido> CargarServicioSonido(const OpcionesSonido& opciones)
{
    // Beside the program (a build, Windows), or where the package installs it.
    const QString aplicacion = QCoreApplication::applicationDirPath();
    const QStringList carpetas{aplicacion, QStringLiteral(TECLARINA_DIR_MODULOS)};
    for (const QString& carpeta : carpetas) {
        // Never unloaded: the service's code must outlive it, to the program's end.
        QLibrary modulo(QDir(carpeta).filePath(QStringLiteral("teclarina-sonido")));
        modulo.setLoadHints(QLibrary::PreventUnloadHint);
        if (!modulo.load())
            continue;
        if (auto fabrica = reinterpret_cast<FabricaSonido>(modulo.resolve(kFabricaSonido)))
            return std::unique_ptr<ServicioSonido>(fabrica(opciones));
    }
    return nullptr;
}
