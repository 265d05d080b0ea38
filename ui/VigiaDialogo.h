#pragma once
// Keeps a modal dialog from waiting for ever. When another program destroys the dialog's
// window, nobody can answer it any more; when it destroys the owner's, there is nothing to
// go back to. Either way the dialog is closed as the system's close command would (result
// Rejected), so its loop ends and the caller goes on, or ends the program if the owner is
// gone.
#include <QObject>

#include <functional>

class QDialog;
class QWindow;
class QWidget;

// Whether the window system still has `ventana`'s native window. A window that can no longer
// be read from, where others can, is gone; where no window can be read (Wayland), it is taken
// to exist.
bool VentanaNativaExiste(QWindow& ventana);

// Whether `ventana`, just reported as no longer exposed, is gone. A destroyed window shows
// first as a window no longer exposed. So does one minimised, or left on another desktop,
// which is not gone: only a window whose native window no longer exists is.
bool VentanaDesaparecida(QWindow& ventana,
                         const std::function<bool(QWindow&)>& existe = VentanaNativaExiste);

class VigiaDialogo : public QObject {
    Q_OBJECT
public:
    using Existe = std::function<bool(QWindow&)>;

    VigiaDialogo(QDialog& dialogo, QWidget& dueno, Existe existe = VentanaNativaExiste);

    // The owner's window was destroyed while the dialog was open.
    bool duenoPerdido() const { return duenoPerdido_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QDialog& dialogo_;
    QWindow* ventanaDialogo_ = nullptr;
    QWindow* ventanaDueno_;
    Existe existe_;
    bool duenoPerdido_ = false;
};
