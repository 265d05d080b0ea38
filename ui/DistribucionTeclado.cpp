#include "ui/DistribucionTeclado.h"

#include <QGuiApplication>
#include <QInputMethod>

motor::Distribucion ElegirDistribucion(std::optional<motor::Distribucion> opcion,
                                       const QLocale& metodoEntrada, const QLocale& sistema)
{
    if (opcion)
        return *opcion;
    // An input method that names no language ("C") says nothing about the keyboard.
    const QLocale& locale = metodoEntrada.language() == QLocale::C ? sistema : metodoEntrada;
    return motor::DistribucionDeLocale(locale.name().toStdString());
}

motor::Distribucion DistribucionDeEstePuesto(std::optional<motor::Distribucion> opcion)
{
    if (opcion)
        return *opcion;
    // Qt 6.4's Wayland plugin crashes when asked for the input method's language on a
    // seat without a keyboard, and Wayland's text input carries no language anyway: there,
    // the system's language alone decides.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QInputMethod* metodo = wayland ? nullptr : QGuiApplication::inputMethod();
    return ElegirDistribucion(opcion, metodo ? metodo->locale() : QLocale::c(), QLocale::system());
}
