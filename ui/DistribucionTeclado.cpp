#include "DistribucionTeclado.h"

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
    const QInputMethod* metodo = QGuiApplication::inputMethod();
    return ElegirDistribucion(opcion, metodo ? metodo->locale() : QLocale::c(), QLocale::system());
}
