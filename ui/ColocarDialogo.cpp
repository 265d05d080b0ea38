/*
 * Places a dialog on its owner window's screen, or on the primary screen when it has no owner. It
 * uses the whole screen when the owner is full screen and the work area otherwise, then applies
 * the factor, fixes the size and moves the dialog.
 */
#include "ui/ColocarDialogo.h"

#include "ui/AjusteVentana.h"
#include "ui/Escala.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void ColocarDialogo(QDialog& dialogo, QSize tamano)
{
    const QWidget* dueno = dialogo.parentWidget() ? dialogo.parentWidget()->window() : nullptr;
    QScreen* pantalla = dueno ? dueno->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the dialog is left untouched.
    if (pantalla == nullptr)
        return;
    const QRect area =
        dueno && dueno->isFullScreen() ? pantalla->geometry() : pantalla->availableGeometry();
    // An ownerless dialog gets factor 1 from escala::Factor(nullptr).
    const AjusteVentana ajuste = AjusteDeDialogo(tamano, escala::Factor(dueno), area);
    escala::Aplicar(&dialogo, ajuste.factor);
    dialogo.setFixedSize(ajuste.cliente.size());
    dialogo.move(ajuste.cliente.topLeft());
}
