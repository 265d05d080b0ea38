#include "DistribucionTeclado.h"
#include "LineaComandos.h"
#include "untPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

bool HayPantalla()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void Escribir(std::FILE* flujo, const QString& texto)
{
    std::fputs(texto.toLocal8Bit().constData(), flujo);
}

// The icon rendered at build time, one picture per size, each read only when asked for.
QIcon Icono()
{
    QIcon icono;
    const QDir carpeta(QStringLiteral(":/icono"));
    for (const QString& archivo : carpeta.entryList(QDir::Files)) {
        const int lado = QFileInfo(archivo).baseName().toInt();
        icono.addFile(carpeta.filePath(archivo), QSize(lado, lado));
    }
    return icono;
}

} // namespace

int main(int argc, char* argv[])
{
    // Without a display the toolkit would only print an obscure error and abort. The help
    // and the errors need none, so the command line is read on a platform that needs no
    // display, and the game stops after that.
    const bool hayPantalla = HayPantalla();
    if (!hayPantalla)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    const LineaComandos linea = AnalizarLineaComandos(QCoreApplication::arguments());
    Escribir(stdout, linea.salida);
    Escribir(stderr, linea.error);
    if (!linea.jugar)
        return linea.codigo;
    // The command line has already refused any other value than the two layouts' names.
    const std::optional<motor::Distribucion> teclado =
        linea.teclado ? motor::DistribucionDeNombre(linea.teclado->toStdString()) : std::nullopt;
    const motor::Distribucion distribucion = DistribucionDeEstePuesto(teclado);
    const std::optional<ListaInicial> lista =
        linea.palabras ? std::optional(LeerListaInicial(*linea.palabras, distribucion))
                       : std::nullopt;
    if (lista && !lista->error.isEmpty()) {
        Escribir(stderr, lista->error);
        return 2;
    }
    if (!hayPantalla) {
        Escribir(stderr, QStringLiteral("Teclarina necesita una pantalla y aquí no hay ninguna; "
                                        "para probarla sin pantalla, ejecútala así: xvfb-run -a "
                                        "%1\n")
                             .arg(QCoreApplication::applicationFilePath()));
        return 1;
    }

    // Wayland compositors find the desktop entry, and so the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TECLARINA_ID));
    QApplication::setWindowIcon(Icono());
    TfrmPrincipal ventana;
    ventana.FijarDistribucion(distribucion);
    ventana.show();
    if (lista)
        ventana.OfrecerLista(*linea.palabras, lista->lista);
    return aplicacion.exec();
}
