#include "ui/SeguidorPantalla.h"

#include <QScreen>
#include <QWindow>

bool SeguidorPantalla::Seguir(QWindow& ventana)
{
    if (conexionPantalla_)
        return false;
    conexionPantalla_ =
        connect(&ventana, &QWindow::screenChanged, this, &SeguidorPantalla::OtraPantalla);
    VigilarArea(ventana.screen());
    return true;
}

// Another screen: its work area is the one followed now, and the window fits to it.
void SeguidorPantalla::OtraPantalla(QScreen* pantalla)
{
    VigilarArea(pantalla);
    emit ajustar();
}

void SeguidorPantalla::VigilarArea(QScreen* pantalla)
{
    disconnect(conexionArea_);
    if (pantalla)
        conexionArea_ =
            connect(pantalla, &QScreen::availableGeometryChanged, this, &SeguidorPantalla::ajustar);
}
