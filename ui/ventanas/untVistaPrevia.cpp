/*
 * Builds the preview of a checked word list and saves the list only if it was accepted. The
 * constructor places a title, a summary of taken and discarded counts, the reason for each
 * discarded word, and two buttons on the panel that PrepararDialogo returns. "Usar estas palabras"
 * accepts the dialog and "Cancelar" rejects it. OfrecerLista runs the dialog with exec and passes
 * its result to GuardarListaAceptada, which stores the taken words under the file's absolute path
 * and file name.
 */
#include "ui/ventanas/untVistaPrevia.h"

#include "ui/ColocarDialogo.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/PanelDegradado.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {

// The dialog's labels share one font family, the dialog text colour and word wrap; callers set the
// text and can turn wrapping off.
QLabel* Texto(QWidget* padre, const QRect& zona, int pixeles, const char* nombre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setFont(estilo::FuentePixeles("Segoe UI", pixeles));
    QPalette tinta = etiqueta->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    etiqueta->setPalette(tinta);
    etiqueta->setWordWrap(true);
    etiqueta->setGeometry(zona);
    return etiqueta;
}

QString Resumen(qsizetype tomadas, qsizetype descartadas)
{
    // When nothing was taken, only the refusal sentence is returned, whatever was discarded.
    // Otherwise 12 taken and 3 discarded gives "Se han tomado 12 palabras. Estas 3 se quedan
    // fuera:", and with none discarded the second sentence is dropped.
    if (tomadas == 0)
        return QStringLiteral("Ninguna palabra de esta lista se puede escribir con este teclado.");
    QString texto = tomadas == 1 ? QStringLiteral("Se ha tomado 1 palabra.")
                                 : QStringLiteral("Se han tomado %L1 palabras.").arg(tomadas);
    if (descartadas == 1)
        texto += QStringLiteral(" Esta se queda fuera:");
    else if (descartadas > 1)
        texto += QStringLiteral(" Estas %L1 se quedan fuera:").arg(descartadas);
    return texto;
}

} // namespace

TfrmVistaPrevia::TfrmVistaPrevia(QWidget* dueno, const QString& nombre,
                                 const listas::ListaComprobada& lista)
    : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frmVistaPrevia");
    fondo_ = estilo::PrepararDialogo(*this, ":/imagenes/engranaje.svg", QRect(20, 20, 81, 81));

    titulo_ = Texto(fondo_, QRect(149, 20, 480, 26), 18, "lblTitulo");
    titulo_->setText(QStringLiteral("Mis palabras: «%1»").arg(nombre));
    titulo_->setWordWrap(false);

    const auto tomadas = qsizetype(lista.tomadas.size());
    resumen_ = Texto(fondo_, QRect(149, 52, 480, 44), 15, "lblResumen");
    resumen_->setText(Resumen(tomadas, lista.descartadas.size()));

    descartadas_ = new QListWidget(fondo_);
    descartadas_->setObjectName("lstDescartadas");
    descartadas_->setGeometry(149, 100, 486, 172);
    descartadas_->setFont(estilo::FuentePixeles("Segoe UI", 14));
    descartadas_->setSelectionMode(QAbstractItemView::NoSelection);
    for (const listas::PalabraDescartada& descartada : lista.descartadas)
        descartadas_->addItem(descartada.motivo);
    // With nothing discarded the list is hidden, matching a summary that has no trailing colon.
    descartadas_->setVisible(!lista.descartadas.isEmpty());
    descartadas_->setAccessibleName(QStringLiteral("Palabras que se quedan fuera"));

    usar_ = new BotonBrillante(QStringLiteral("Usar estas palabras"), fondo_);
    usar_->setObjectName("btnUsar");
    usar_->setGeometry(386, 284, 150, 25);
    usar_->setFocusPolicy(Qt::StrongFocus);
    // With no words taken the accept button stays disabled, and the focus goes to Cancelar
    // instead.
    usar_->setEnabled(tomadas > 0);
    connect(usar_, &BotonBrillante::clicked, this, &QDialog::accept);

    cancelar_ = new BotonBrillante(QStringLiteral("Cancelar"), fondo_);
    cancelar_->setObjectName("btnCancelar");
    cancelar_->setGeometry(546, 284, 89, 25);
    cancelar_->setFocusPolicy(Qt::StrongFocus);
    connect(cancelar_, &BotonBrillante::clicked, this, &QDialog::reject);

    ColocarDialogo(*this);
    (tomadas > 0 ? usar_ : cancelar_)->setFocus();
}

bool GuardarListaAceptada(const QDialog& previa, listas::AlmacenListas& almacen,
                          const QString& ruta, const listas::ListaComprobada& lista)
{
    // Anything but acceptance, or an empty taken list, leaves the store untouched and returns
    // false.
    if (previa.result() != QDialog::Accepted || lista.tomadas.empty())
        return false;
    almacen.Guardar(
        {QFileInfo(ruta).absoluteFilePath(), QFileInfo(ruta).fileName(), lista.tomadas});
    return true;
}

bool OfrecerLista(QWidget* dueno, listas::AlmacenListas& almacen, const QString& ruta,
                  const listas::ListaComprobada& lista)
{
    TfrmVistaPrevia previa(dueno, QFileInfo(ruta).fileName(), lista);
    // exec blocks until the dialog closes, so result() is final when it is read on the next line.
    previa.exec();
    return GuardarListaAceptada(previa, almacen, ruta, lista);
}
