// The reference for start-up time and memory: a bare Qt Widgets program whose only
// window has the main window's size and nothing in it. Linked against Qt Widgets alone.
#include "PrimerCuadro.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const std::int64_t entrada = banco::AhoraNs();
    QApplication aplicacion(argc, argv);
    const std::int64_t trasAplicacion = banco::AhoraNs();
    QWidget ventana;
    ventana.setFixedSize(880, 656);
    banco::VigiaPrimerCuadro vigia(
        ventana, {banco::Origen(entrada), entrada, trasAplicacion, banco::AhoraNs(), 0});
    ventana.show();
    vigia.marcas.mostrada = banco::AhoraNs();
    return aplicacion.exec();
}
