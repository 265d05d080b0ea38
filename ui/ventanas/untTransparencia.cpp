#include "ui/ventanas/untTransparencia.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cstring>

ModoAtenuado ElegirModoAtenuado(const QString& plataforma, bool compositorActivo)
{
    if (plataforma == QLatin1String("windows") || plataforma == QLatin1String("cocoa"))
        return ModoAtenuado::OpacidadVentana;
    if (plataforma == QLatin1String("xcb"))
        return compositorActivo ? ModoAtenuado::OpacidadVentana : ModoAtenuado::CapturaAtenuada;
    // Wayland always composites, but its Qt plugin ignores window opacity: per-pixel alpha
    // works everywhere there.
    if (plataforma.startsWith(QLatin1String("wayland")))
        return ModoAtenuado::FondoTranslucido;
    // offscreen, minimal, framebuffers, VNC...: nothing blends windows.
    return ModoAtenuado::CapturaAtenuada;
}

namespace {

// Qt's xcb plugin knows whether a compositing manager owns the screen; asking it keeps
// X11 calls out of this program.
bool CompositorActivo()
{
    QPlatformNativeInterface* nativo = QGuiApplication::platformNativeInterface();
    QScreen* pantalla = QGuiApplication::primaryScreen();
    return nativo && pantalla &&
           nativo->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), pantalla);
}

// The capture dimmed by the grey, blended as the window's own 32-bit surface would blend
// it, then kept without the unused fourth byte. A band of rows at a time: a second copy of
// the whole screen, even for a moment, would stay in the process's memory.
QImage Atenuar(QPixmap captura)
{
    if (captura.isNull())
        return {};
    const QImage fuente = captura.toImage();
    captura = QPixmap();
    QImage atenuada(fuente.size(), QImage::Format_RGB888);
    atenuada.setDevicePixelRatio(fuente.devicePixelRatio());
    QColor gris = TfrmTransparencia::kGris;
    gris.setAlpha(TfrmTransparencia::kOpacidad);
    constexpr int kFilasBanda = 32;
    for (int y = 0; y < fuente.height(); y += kFilasBanda) {
        QImage banda = fuente.copy(0, y, fuente.width(), std::min(kFilasBanda, fuente.height() - y))
                           .convertToFormat(QImage::Format_RGB32);
        banda.setDevicePixelRatio(1);
        QPainter(&banda).fillRect(banda.rect(), gris);
        banda.convertTo(QImage::Format_RGB888);
        for (int fila = 0; fila < banda.height(); ++fila)
            std::memcpy(atenuada.scanLine(y + fila), banda.constScanLine(fila),
                        std::size_t(banda.width()) * 3);
    }
    return atenuada;
}

} // namespace

ModoAtenuado ModoAtenuadoDeEstaPlataforma()
{
    const QString plataforma = QGuiApplication::platformName();
    return ElegirModoAtenuado(plataforma, plataforma == QLatin1String("xcb") && CompositorActivo());
}

TfrmTransparencia::TfrmTransparencia(QWidget* dueno)
    : TfrmTransparencia(dueno, ModoAtenuadoDeEstaPlataforma())
{
}

TfrmTransparencia::TfrmTransparencia(QWidget* dueno, ModoAtenuado modo)
    : QWidget(dueno, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      modo_(modo)
{
    setObjectName("frmTransparencia");
    // It only dims: the dialog shown next over it takes the activation and the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // The work area of the game's screen; all of it when the game fills the screen.
    const QWidget* juego = dueno ? dueno->window() : nullptr;
    QScreen* pantalla = juego ? juego->screen() : QGuiApplication::primaryScreen();
    const QRect zona = !pantalla                        ? QRect(0, 0, 640, 480)
                       : juego && juego->isFullScreen() ? pantalla->geometry()
                                                        : pantalla->availableGeometry();
    setGeometry(zona);

    switch (modo_) {
    case ModoAtenuado::OpacidadVentana: setWindowOpacity(kOpacidad / 255.0); break;
    case ModoAtenuado::FondoTranslucido: setAttribute(Qt::WA_TranslucentBackground); break;
    case ModoAtenuado::CapturaAtenuada:
        if (pantalla) {
            // The owner may have changes not painted yet (the tile just uncovered): paint
            // them now so the capture shows the game as it is.
            if (dueno)
                dueno->window()->repaint();
            const QPoint origen = zona.topLeft() - pantalla->geometry().topLeft();
            captura_ = Atenuar(
                pantalla->grabWindow(0, origen.x(), origen.y(), zona.width(), zona.height()));
        }
        break;
    }
}

void TfrmTransparencia::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    QColor gris = kGris;
    switch (modo_) {
    case ModoAtenuado::OpacidadVentana: break;
    case ModoAtenuado::FondoTranslucido:
        pintor.setCompositionMode(QPainter::CompositionMode_Source);
        gris.setAlpha(kOpacidad);
        break;
    case ModoAtenuado::CapturaAtenuada:
        if (captura_.isNull())
            break; // nothing to show through: plain grey
        {
            // Only the part being repainted, from the same part of the capture.
            const QRect zona = evento->rect();
            const qreal x = captura_.width() / qreal(width());
            const qreal y = captura_.height() / qreal(height());
            pintor.drawImage(
                zona, captura_,
                QRectF(zona.x() * x, zona.y() * y, zona.width() * x, zona.height() * y));
        }
        return;
    }
    pintor.fillRect(evento->rect(), gris);
}

// The dialog becomes transient for this overlay, as this overlay is for the main window
// (a window of type Dialog with a parent is transient for it). Window managers keep a
// transient window above the one it belongs to, so the stack is the game, the overlay, the
// dialog. Left as a plain window, the overlay, shown without taking the focus, goes where
// the window manager puts such windows: openbox, for one, puts it under the focused game.
void TfrmTransparencia::Sostener(QWidget& dialogo)
{
    // Its native window exists only once it is being shown, and asking for it earlier
    // (winId) would make the main window's children native too.
    sostenido_ = &dialogo;
    dialogo.installEventFilter(this);
}

bool TfrmTransparencia::eventFilter(QObject* objeto, QEvent* evento)
{
    // Show comes after the native window is made and before it is mapped.
    if (evento->type() == QEvent::Show && objeto == sostenido_) {
        if (QWindow* ventana = sostenido_->windowHandle())
            ventana->setTransientParent(windowHandle());
    }
    return QWidget::eventFilter(objeto, evento);
}
