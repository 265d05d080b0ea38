// Pictures of the main window after typing some keys, to check that an optimisation of the
// painting changes no pixel:
//
//   captura_ventana FILE.png [KEYS]      ("*" in KEYS types the expected letter)
//
// FILE.png is what the partial repaints left on screen, FILE-completo.png the window
// painted afresh. The two must match, and FILE.png must match the one taken before the
// change. The platform comes from the environment (QT_QPA_PLATFORM).
#include "bench/Banco.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/ventanas/untPrincipal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

using namespace banco;

int Capturar(int argc, char* argv[], const QString& archivo, const QString& teclas)
{
    QApplication aplicacion(argc, argv);
    TfrmPrincipal ventana;
    auto* const palabra = ventana.findChild<EtiquetaMarcado*>("lblTexto");
    auto* const teclado = ventana.findChild<QWidget*>("pnlBotones");
    // The same word every time: redraw until the first of the selection comes up.
    motor::MotorPractica& motor = ventana.motor();
    const std::u32string primera = motor.seleccion().at(0);
    for (int i = 0; i < 1'000'000 && motor.palabraActual() != primera; ++i)
        motor.EmpezarPartida();
    ventana.show();
    EsperarHasta([&] { return palabra->isVisible(); });
    QCoreApplication::processEvents();
    for (char32_t c : teclas.toUcs4()) {
        if (c == U'*')
            c = motor.palabraActual()[std::size_t(motor.posicion() - 1)];
        QKeyEvent evento(QEvent::KeyPress, CodigoTecla(c), Qt::NoModifier,
                         QString::fromUcs4(&c, 1));
        QApplication::sendEvent(teclado, &evento);
        QCoreApplication::processEvents();
    }
    const QImage enPantalla = ventana.screen()->grabWindow(ventana.winId()).toImage();
    const QImage completa = ventana.grab().toImage();
    const bool bien = enPantalla.save(archivo) &&
                      completa.save(QString(archivo).replace(".png", "-completo.png"));
    return bien ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.png [KEYS]\n", argv[0]);
        return 2;
    }
    return Capturar(argc, argv, QString::fromLocal8Bit(argv[1]),
                    argc > 2 ? QString::fromUtf8(argv[2]) : QString());
}
