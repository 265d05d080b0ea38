#pragma once
// Follows the screen a window is on, and that screen's work area, and tells the window
// when to fit itself again: moved to another screen, or the work area changed (a panel
// added, the resolution changed).
#include <QObject>

class QScreen;
class QWindow;

class SeguidorPantalla : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts following `ventana`; false, and nothing done, when it follows one already.
    bool Seguir(QWindow& ventana);

signals:
    void ajustar();

private:
    void OtraPantalla(QScreen* pantalla);
    void VigilarArea(QScreen* pantalla);

    QMetaObject::Connection conexionPantalla_;
    QMetaObject::Connection conexionArea_;
};
