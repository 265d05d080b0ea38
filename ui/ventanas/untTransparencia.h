#pragma once
// The dimming overlay: a grey, half-transparent window over the desktop's work area that
// sits behind a modal dialog, so the game shows faintly around it.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

enum class ModoAtenuado {
    OpacidadVentana,  // the window system blends the whole grey window (alpha 180)
    FondoTranslucido, // the window keeps an alpha channel and paints translucent grey
    CapturaAtenuada,  // no blending at all: paint a capture of the screen, dimmed by the grey
};

// How to dim on a Qt platform plugin ("xcb", "wayland", "windows", "offscreen"...).
// `compositorActivo` only matters on X11, where windows blend only under a compositor.
ModoAtenuado ElegirModoAtenuado(const QString& plataforma, bool compositorActivo);

// The choice for the platform this program runs on.
ModoAtenuado ModoAtenuadoDeEstaPlataforma();

class TfrmTransparencia : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTransparencia(QWidget* dueno);
    TfrmTransparencia(QWidget* dueno, ModoAtenuado modo);

    ModoAtenuado modo() const { return modo_; }

    // Keeps `dialogo` (not yet shown) stacked above this overlay, and so above the game.
    void Sostener(QWidget& dialogo);

    static inline const QColor kGris{160, 160, 164};
    static constexpr int kOpacidad = 180;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ModoAtenuado modo_;
    QPointer<QWidget> sostenido_;
    // What lay beneath, for CapturaAtenuada: dimmed once when taken, and kept at 3 bytes a
    // pixel (it is the size of the screen, and shown as long as a dialog is up).
    QImage captura_;
};
