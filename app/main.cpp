#include "app/Arranque.h"
#include "app/EnMarcha.h"
#include "app/LineaComandos.h"
#include "ui/DistribucionTeclado.h"
#include "ui/Imagenes.h"
#include "ui/SesionJugador.h"
#include "ui/ventanas/untPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

void Escribir(std::FILE* flujo, const QString& texto)
{
    std::fputs(texto.toLocal8Bit().constData(), flujo);
}

// The icon at the sizes window managers draw, rendered at build time and used where it lies
// in the program's data.
QIcon Icono()
{
    QIcon icono;
    const QDir carpeta(QStringLiteral(":/icono"));
    for (const QString& archivo : carpeta.entryList(QDir::Files)) {
        // icono-LADOxLADO.raw
        const int lado = archivo.section(u'-', 1).section(u'x', 0, 0).toInt();
        const QImage imagen =
            imagenes::Dibujo(carpeta.filePath(QStringLiteral("icono.svg")), QSize(lado, lado), 1);
        if (!imagen.isNull())
            icono.addPixmap(QPixmap::fromImage(imagen));
    }
    return icono;
}

// What Qt says while it looks for a platform, held back until it is known whether the last
// resort was taken: then the program says in one sentence why it stops.
struct AvisoRetenido {
    QtMsgType tipo;
    QByteArray archivo, funcion, categoria;
    int linea;
    QString texto;
};
QList<AvisoRetenido> avisosRetenidos;
QtMessageHandler manejadorPrevio = nullptr;

void SoltarAvisos(bool mostrar)
{
    if (!manejadorPrevio)
        return;
    qInstallMessageHandler(manejadorPrevio);
    const QList<AvisoRetenido> avisos = std::exchange(avisosRetenidos, {});
    for (const AvisoRetenido& aviso : avisos) {
        if (mostrar)
            manejadorPrevio(aviso.tipo,
                            QMessageLogContext(aviso.archivo.constData(), aviso.linea,
                                               aviso.funcion.constData(),
                                               aviso.categoria.constData()),
                            aviso.texto);
    }
    manejadorPrevio = nullptr;
}

void RetenerAvisos()
{
    manejadorPrevio = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
            avisosRetenidos.append(
                {tipo, contexto.file, contexto.function, contexto.category, contexto.line, texto});
            // Qt stops right after a fatal message: everything must be out by then.
            if (tipo == QtFatalMsg)
                SoltarAvisos(true);
        });
}

// A display that doesn't answer makes Qt abort; with a last resort that needs none, the
// program can say why it stops instead. The list goes where Qt reads the platform: its
// -platform option, else QT_QPA_PLATFORM. Returns what was asked for there, when the list was
// set.
std::optional<QByteArray> ProbarHastaUltimoRecurso(std::vector<QByteArray>& argumentos)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const bool hayWayland =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    for (std::size_t i = 1; i + 1 < argumentos.size(); ++i) {
        if (argumentos[i] == "-platform" || argumentos[i] == "--platform") {
            const QByteArray pedida = argumentos[i + 1];
            argumentos[i + 1] = PlataformasAProbar(pedida, hayWayland);
            return pedida;
        }
    }
    const QByteArray pedida = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", PlataformasAProbar(pedida, hayWayland));
    return pedida;
#else
    Q_UNUSED(argumentos);
    return std::nullopt;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    // The help and the version need no display, nor anything of Qt's options: answered
    // before the toolkit starts. Anything else is read once Qt has taken its options.
    QStringList crudos;
    for (int i = 0; i < argc; ++i)
        crudos.append(QString::fromLocal8Bit(argv[i]));
    const LineaComandos previa = AnalizarLineaComandos(crudos);
    if (!previa.jugar && previa.codigo == 0) {
        Escribir(stdout, previa.salida);
        return 0;
    }

    PrepararLocale();
    std::vector<QByteArray> argumentos(argv, argv + argc);
    const std::optional<QByteArray> pedida = ProbarHastaUltimoRecurso(argumentos);
    std::vector<char*> punteros;
    for (QByteArray& argumento : argumentos)
        punteros.push_back(argumento.data());
    punteros.push_back(nullptr);
    int cuenta = argc;
    RetenerAvisos();
    QApplication aplicacion(cuenta, punteros.data());
    const bool sinPantalla = pedida && SinPantalla(*pedida, QGuiApplication::platformName());
    SoltarAvisos(!sinPantalla);

    const LineaComandos linea = AnalizarLineaComandos(QCoreApplication::arguments());
    Escribir(stdout, linea.salida);
    Escribir(stderr, linea.error);
    if (!linea.jugar)
        return linea.codigo;
    MarcarEnMarcha();
    if (linea.exportar) {
        const QString error = ExportarProgreso(linea.datos, *linea.exportar);
        if (!error.isEmpty()) {
            Escribir(stderr, QStringLiteral("teclarina: ") + error + u'\n');
            return 2;
        }
        return 0;
    }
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
    if (sinPantalla) {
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
    ventana.FijarJugador(linea.datos, linea.jugador, linea.modo);
    if (linea.sonido || linea.voz)
        ventana.FijarSonido(
            motor::NivelSonidoDeNombre(linea.sonido.value_or(QString()).toStdString())
                .value_or(motor::NivelSonido::Todos),
            linea.voz);
    ventana.show();
    if (lista)
        ventana.OfrecerLista(*linea.palabras, lista->lista);
    return aplicacion.exec();
}
