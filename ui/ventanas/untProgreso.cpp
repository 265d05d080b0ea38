#include "untProgreso.h"

#include "Animales.h"
#include "BotonBrillante.h"
#include "Estilo.h"
#include "EtiquetaRecortada.h"
#include "GraficoProgreso.h"
#include "LeyendaFallos.h"
#include "PanelDegradado.h"
#include "TecladoPantalla.h"
#include "TeclasRepaso.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr QSize kTamano{760, 624};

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
    AdvSmoothPanel1 = estilo::PrepararDialogo(*this, RutaAnimal(datos.jugador.animal),
                                              QRect(24, 14, 64, 64), kTamano);

    lblTitulo = Etiqueta(windowTitle(), AdvSmoothPanel1, QRect(104, 10, 632, 40), 29, "lblTitulo");
    lblNombre = new EtiquetaRecortada(AdvSmoothPanel1);
    lblNombre->setObjectName("lblNombre");
    lblNombre->setFont(estilo::FuentePixeles("Segoe UI", 20, true));
    QPalette tinta = lblNombre->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    lblNombre->setPalette(tinta);
    lblNombre->setGeometry(104, 50, 632, 28);
    lblNombre->FijarTexto(datos.jugador.nombre);

    grfPartidas = new GraficoProgreso(AdvSmoothPanel1);
    grfPartidas->setObjectName("grfPartidas");
    grfPartidas->setGeometry(24, 90, 712, 236);
    grfPartidas->FijarPartidas(datos.partidas);

    lblTeclas = Etiqueta(QStringLiteral("Tus teclas"), AdvSmoothPanel1, QRect(24, 334, 300, 24), 18,
                         "lblTeclas");
    pnlTeclado = new TecladoPantalla(AdvSmoothPanel1);
    pnlTeclado->setObjectName("pnlTeclado");
    pnlTeclado->setFocusPolicy(Qt::NoFocus);
    pnlTeclado->setAttribute(Qt::WA_InputMethodEnabled, false);
    pnlTeclado->setGeometry(27, 360, 706, 182);
    pnlTeclado->FijarTabla(motor::TablaTeclado(distribucion));
    pnlTeclado->FijarAnchoTecla(motor::kEspaciador, 0);
    pnlTeclado->FijarApariencia([this](const motor::Tecla& tecla, AparienciaTecla& apariencia) {
        const auto hallada = tasaFallos_.constFind(
            QString::fromUtf8(tecla.nombre.data(), qsizetype(tecla.nombre.size())));
        const QColor color = ColorFallos(
            hallada == tasaFallos_.constEnd() ? std::nullopt : std::optional<double>(*hallada));
        apariencia = {color, color, color, color};
    });
    pnlTeclado->setAccessibleName(QStringLiteral("Teclado con los colores de tus fallos"));

    leyenda = new LeyendaFallos(AdvSmoothPanel1);
    leyenda->setObjectName("leyenda");
    leyenda->setGeometry(27, 548, 706, 24);

    teclasRepaso = new TeclasRepaso(AdvSmoothPanel1);
    teclasRepaso->setObjectName("teclasRepaso");
    teclasRepaso->setGeometry(24, 582, 360, 30);
    teclasRepaso->setPalette(tinta);
    QList<TeclaRepaso> teclas;
    for (const QString& nombre : datos.teclasRepaso) {
        if (teclas.size() == 3)
            break;
        if (const auto tecla = TeclaParaRepasar(nombre.toStdString(), distribucion))
            teclas.append(*tecla);
    }
    teclasRepaso->FijarTeclas(teclas);

    btnExportar = new BotonBrillante(QStringLiteral("Exportar…"), AdvSmoothPanel1);
    btnExportar->setObjectName("btnExportar");
    btnExportar->setGeometry(530, 585, 100, 25);
    connect(btnExportar, &BotonBrillante::clicked, this, &TfrmProgreso::exportar);
    btnCerrar = new BotonBrillante(QStringLiteral("Cerrar"), AdvSmoothPanel1);
    btnCerrar->setObjectName("btnCerrar");
    btnCerrar->setGeometry(646, 585, 89, 25);
    connect(btnCerrar, &BotonBrillante::clicked, this, &QDialog::accept);

    estilo::AjustarDialogo(*this, kTamano);
}

void TfrmProgreso::keyPressEvent(QKeyEvent* evento)
{
    evento->accept();
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    default: break;
    }
}
