/*
 * Builds the "Mi progreso" dialog: a frameless panel over the child's animal picture with their
 * name, a chart of their games, the keyboard tinted by each key's error rate, a legend, up to
 * three keys to review, and Export and Close buttons. The constructor places every widget at fixed
 * pixel positions inside a 760 by 624 design. The error rates are copied into tasaFallos_ so the
 * keyboard's colour callback can read them later. Export only emits exportar, and the caller
 * writes the file. Escape, Return and Enter close the dialog.
 */
#include "ui/ventanas/untProgreso.h"

#include "ui/Animales.h"
#include "ui/ColocarDialogo.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/EtiquetaRecortada.h"
#include "ui/controles/GraficoProgreso.h"
#include "ui/controles/LeyendaFallos.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/controles/TecladoPantalla.h"
#include "ui/controles/TeclasRepaso.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The design size, given both to the background's preparation and to the dialog's placement.
constexpr QSize kTamano{760, 624};

// Plain text so a child's name is shown as typed, never read as markup.
QLabel* Etiqueta(const QString& texto, QWidget* padre, const QRect& zona, int pixeles,
                 const char* nombre)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setFont(estilo::FuentePixeles("Segoe UI", pixeles));
    QPalette tinta = etiqueta->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    etiqueta->setPalette(tinta);
    etiqueta->setGeometry(zona);
    return etiqueta;
}

} // namespace

TfrmProgreso::TfrmProgreso(QWidget* dueno, const DatosProgreso& datos,
                           motor::Distribucion distribucion)
    : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint), tasaFallos_(datos.tasaFallos)
{
    setObjectName("frmProgreso");
    setWindowTitle(QStringLiteral("Mi progreso"));
    setAccessibleName(windowTitle() + QStringLiteral(": ") + datos.jugador.nombre);
    fondo_ = estilo::PrepararDialogo(*this, RutaAnimal(datos.jugador.animal), QRect(24, 14, 64, 64),
                                     kTamano);

    titulo_ = Etiqueta(windowTitle(), fondo_, QRect(104, 10, 632, 40), 29, "lblTitulo");
    nombre_ = new EtiquetaRecortada(fondo_);
    nombre_->setObjectName("lblNombre");
    nombre_->setFont(estilo::FuentePixeles("Segoe UI", 20, true));
    // This same palette is reused for the review keys further down.
    QPalette tinta = nombre_->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    nombre_->setPalette(tinta);
    nombre_->setGeometry(104, 50, 632, 28);
    nombre_->FijarTexto(datos.jugador.nombre);

    grafico_ = new GraficoProgreso(fondo_);
    grafico_->setObjectName("grfPartidas");
    grafico_->setGeometry(24, 90, 712, 236);
    grafico_->FijarPartidas(datos.partidas);

    etiquetaTeclas_ =
        Etiqueta(QStringLiteral("Tus teclas"), fondo_, QRect(24, 334, 300, 24), 18, "lblTeclas");
    teclado_ = new TecladoPantalla(fondo_);
    teclado_->setObjectName("pnlTeclado");
    teclado_->setFocusPolicy(Qt::NoFocus);
    teclado_->setAttribute(Qt::WA_InputMethodEnabled, false);
    teclado_->setGeometry(27, 360, 706, 182);
    teclado_->FijarTabla(motor::TablaTeclado(distribucion));
    teclado_->FijarAnchoTecla(motor::kEspaciador, 0);
    teclado_->FijarApariencia([this](const motor::Tecla& tecla, AparienciaTecla& apariencia) {
        // The key's UTF-8 name is the lookup key; a key with no recorded rate gets ColorFallos of
        // no value.
        const auto hallada = tasaFallos_.constFind(
            QString::fromUtf8(tecla.nombre.data(), qsizetype(tecla.nombre.size())));
        const QColor color = ColorFallos(
            hallada == tasaFallos_.constEnd() ? std::nullopt : std::optional<double>(*hallada));
        // All four colours are the same, so each key is drawn as one flat tint.
        apariencia = {color, color, color, color};
    });
    teclado_->setAccessibleName(QStringLiteral("Teclado con los colores de tus fallos"));

    leyenda_ = new LeyendaFallos(fondo_);
    leyenda_->setObjectName("leyenda");
    leyenda_->setGeometry(27, 548, 706, 24);

    teclasRepaso_ = new TeclasRepaso(fondo_);
    teclasRepaso_->setObjectName("teclasRepaso");
    teclasRepaso_->setGeometry(24, 582, 360, 30);
    teclasRepaso_->setPalette(tinta);
    QList<TeclaRepaso> teclas;
    for (const QString& nombre : datos.teclasRepaso) {
        // At most three keys are kept, and unknown names don't count towards them: given five
        // names with the second unknown, the first, third and fourth are shown.
        if (teclas.size() == 3)
            break;
        if (const auto tecla = TeclaParaRepasar(nombre.toStdString(), distribucion))
            teclas.append(*tecla);
    }
    teclasRepaso_->FijarTeclas(teclas);

    exportar_ = new BotonBrillante(QStringLiteral("Exportar…"), fondo_);
    exportar_->setObjectName("btnExportar");
    exportar_->setGeometry(530, 585, 100, 25);
    // The signal only; whoever owns the dialog asks for the file and exports.
    connect(exportar_, &BotonBrillante::clicked, this, &TfrmProgreso::exportar);
    cerrar_ = new BotonBrillante(QStringLiteral("Cerrar"), fondo_);
    cerrar_->setObjectName("btnCerrar");
    cerrar_->setGeometry(646, 585, 89, 25);
    connect(cerrar_, &BotonBrillante::clicked, this, &QDialog::accept);

    ColocarDialogo(*this, kTamano);
}

void TfrmProgreso::keyPressEvent(QKeyEvent* evento)
{
    // Accepted before the switch, so no key press, handled or not, passes on to the parent.
    evento->accept();
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    default: break;
    }
}
