#include "ui/GuardaTeclas.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

GuardaTeclas::Reloj RelojMonotono()
{
    return [] {
        static QElapsedTimer reloj = [] {
            QElapsedTimer r;
            r.start();
            return r;
        }();
        return reloj.elapsed();
    };
}

// Key events on X11 carry the server's time; Qt's xcb plugin asks the server for its current
// time, which keeps X11 calls out of this program.
GuardaTeclas::RelojEventos RelojEventosDeEstaPlataforma()
{
    return []() -> std::optional<quint64> {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return std::nullopt;
        QPlatformNativeInterface* nativo = QGuiApplication::platformNativeInterface();
        QScreen* pantalla = QGuiApplication::primaryScreen();
        if (!nativo || !pantalla)
            return std::nullopt;
        const auto marca = quint64(
            quintptr(nativo->nativeResourceForScreen(QByteArrayLiteral("gettimestamp"), pantalla)));
        if (marca == 0)
            return std::nullopt;
        return marca;
    };
}

GuardaTeclas::GuardaTeclas()
    : reloj_(RelojMonotono()), relojEventos_(RelojEventosDeEstaPlataforma())
{
}

void GuardaTeclas::FijarRelojes(Reloj reloj, RelojEventos relojEventos)
{
    reloj_ = std::move(reloj);
    relojEventos_ = std::move(relojEventos);
}

void GuardaTeclas::Mostrada()
{
    mostrada_ = reloj_();
    mostradaEventos_ = relojEventos_();
}

bool GuardaTeclas::Admite(const QKeyEvent& tecla) const
{
    if (!mostrada_ || tecla.isAutoRepeat())
        return false;
    if (reloj_() - *mostrada_ < kEsperaMs)
        return false;
    // A key stamped 0 carries no time at all (accessibility bridges deliver keys so): it
    // counts as pressed now, which the wait above has already judged.
    if (mostradaEventos_ && tecla.timestamp() != 0) {
        // The server's clock counts milliseconds in 32 bits and wraps every 49 days.
        const auto desde = qint32(quint32(tecla.timestamp()) - quint32(*mostradaEventos_));
        if (desde < kEsperaMs)
            return false;
    }
    return true;
}
