#include "ui/VigiaDialogo.h"

#include <QDialog>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

bool VentanaNativaExiste(QWindow& ventana)
{
    QScreen* pantalla = ventana.screen();
    if (!pantalla || !pantalla->grabWindow(ventana.winId(), 0, 0, 1, 1).isNull())
        return true;
    return pantalla->grabWindow(0, 0, 0, 1, 1).isNull();
}

bool VentanaDesaparecida(QWindow& ventana, const std::function<bool(QWindow&)>& existe)
{
    return !ventana.isExposed() && !(ventana.windowStates() & Qt::WindowMinimized) &&
           !existe(ventana);
}

VigiaDialogo::VigiaDialogo(QDialog& dialogo, QWidget& dueno, Existe existe)
    : dialogo_(dialogo), ventanaDueno_(dueno.window()->windowHandle()), existe_(std::move(existe))
{
    if (ventanaDueno_)
        ventanaDueno_->installEventFilter(this);
    // The dialog's native window exists once it is being shown; asking for it earlier
    // (winId) would make the owner's children native too.
    dialogo_.installEventFilter(this);
}

bool VigiaDialogo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == &dialogo_ && evento->type() == QEvent::Show && !ventanaDialogo_) {
        ventanaDialogo_ = dialogo_.windowHandle();
        if (ventanaDialogo_)
            ventanaDialogo_->installEventFilter(this);
    }
    if (evento->type() == QEvent::Expose &&
        (objeto == ventanaDialogo_ || objeto == ventanaDueno_)) {
        QWindow& ventana = *static_cast<QWindow*>(objeto);
        if (dialogo_.isVisible() && VentanaDesaparecida(ventana, existe_)) {
            if (&ventana == ventanaDueno_)
                duenoPerdido_ = true;
            // After this event, not inside it: closing hides the window being reported on.
            QMetaObject::invokeMethod(&dialogo_, &QDialog::reject, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(objeto, evento);
}
