#include "DistribucionTeclado.h"
#include "untPrincipal.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the toolkit would only print an obscure error and abort.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Teclarina necesita una pantalla y aquí no hay ninguna; para probarla sin "
                   "pantalla, ejecútala así: xvfb-run -a ./build/app/teclarina\n",
                   stderr);
        return 1;
    }
#endif
    QApplication aplicacion(argc, argv);
    TfrmPrincipal ventana;
    ventana.FijarDistribucion(DistribucionDeEstePuesto(std::nullopt));
    ventana.show();
    return aplicacion.exec();
}
