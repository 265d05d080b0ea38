// The reference for start-up time and memory: a bare Qt Widgets program whose only
// window has the main window's size and nothing in it. Linked against Qt Widgets alone.
// With the argument "texto" the window shows one word in a label, in the word label's
// font, which tells apart what any text costs (the font system) from what is ours.
#include "bench/PrimerCuadro.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    const std::int64_t entrada = banco::AhoraNs();
    QApplication aplicacion(argc, argv);
    const std::int64_t trasAplicacion = banco::AhoraNs();
    QWidget ventana;
    ventana.setFixedSize(880, 656);
    if (argc > 1 && std::strcmp(argv[1], "texto") == 0) {
        auto* etiqueta = new QLabel(QStringLiteral("abalanzar"), &ventana);
        etiqueta->setGeometry(0, 0, 880, 87);
        etiqueta->setAlignment(Qt::AlignCenter);
        QFont fuente(QStringLiteral("Liberation Sans"));
        fuente.setPixelSize(57);
        etiqueta->setFont(fuente);
    }
    banco::VigiaPrimerCuadro vigia(
        ventana, {banco::Origen(entrada), entrada, trasAplicacion, banco::AhoraNs(), 0});
    ventana.show();
    vigia.marcas.mostrada = banco::AhoraNs();
    return aplicacion.exec();
}
