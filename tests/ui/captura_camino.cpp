// Takes the pictures of "Mi camino" in docs/: the path with level 5 open, and the final
// dialog of a won level.
//
//     captura_camino DOCS_FOLDER [OPEN_LEVEL]
//
// Another open level than 5 gives only the path, as mi-camino-N.png.
// Runs on Qt's offscreen platform when no display is set.
#include "engine/Camino.h"
#include "ui/Estilo.h"
#include "ui/ventanas/untCamino.h"
#include "ui/ventanas/untMensaje.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

bool Guardar(QWidget& ventana, const QString& ruta)
{
    ventana.show();
    ventana.activateWindow();
    if (!QTest::qWaitForWindowExposed(&ventana))
        return false;
    QTest::qWait(50);
    return ventana.grab().save(ruta);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: captura_camino DOCS_FOLDER [OPEN_LEVEL]\n");
        return 2;
    }
    const int abierto = argc == 3 ? std::atoi(argv[2]) : 5;
    estilo::RegistrarSustitutosFuentes();
    const QDir docs(QString::fromLocal8Bit(argv[1]));

    TfrmCamino camino(nullptr, abierto);
    if (!Guardar(camino,
                 docs.filePath(abierto == 5 ? QStringLiteral("mi-camino.png")
                                            : QStringLiteral("mi-camino-%1.png").arg(abierto))))
        return 1;
    if (abierto != 5)
        return 0;
    camino.hide();

    TfrmMensaje mensaje(nullptr);
    const std::string texto = motor::TextoNivelSuperado(4);
    EstablecerMensaje(mensaje, QString::fromUtf8(texto.data(), qsizetype(texto.size())));
    motor::ResumenPartida resumen;
    resumen.palabras = motor::kPalabrasPartidaCamino;
    resumen.tiempo = std::chrono::seconds(190);
    resumen.palabrasPorMinuto = 8;
    resumen.porcentajeAciertos = 94;
    resumen.teclasFalladas = {"letraR", "letraC"};
    EstablecerResumen(mensaje, resumen, motor::Distribucion::Espana);
    return Guardar(mensaje, docs.filePath("nivel-superado.png")) ? 0 : 1;
}
