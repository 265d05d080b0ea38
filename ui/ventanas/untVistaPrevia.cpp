#include "untVistaPrevia.h"

#include "BotonBrillante.h"
#include "Estilo.h"
#include "PanelDegradado.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {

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
    AdvSmoothPanel1 =
        estilo::PrepararDialogo(*this, ":/imagenes/engranaje.svg", QRect(20, 20, 81, 81));

    lblTitulo = Texto(AdvSmoothPanel1, QRect(149, 20, 480, 26), 18, "lblTitulo");
    lblTitulo->setText(QStringLiteral("Mis palabras: «%1»").arg(nombre));
    lblTitulo->setWordWrap(false);

    const auto tomadas = qsizetype(lista.tomadas.size());
    lblResumen = Texto(AdvSmoothPanel1, QRect(149, 52, 480, 44), 15, "lblResumen");
    lblResumen->setText(Resumen(tomadas, lista.descartadas.size()));

    lstDescartadas = new QListWidget(AdvSmoothPanel1);
    lstDescartadas->setObjectName("lstDescartadas");
    lstDescartadas->setGeometry(149, 100, 486, 172);
    lstDescartadas->setFont(estilo::FuentePixeles("Segoe UI", 14));
    lstDescartadas->setSelectionMode(QAbstractItemView::NoSelection);
    for (const listas::PalabraDescartada& descartada : lista.descartadas)
        lstDescartadas->addItem(descartada.motivo);
    lstDescartadas->setVisible(!lista.descartadas.isEmpty());
    lstDescartadas->setAccessibleName(QStringLiteral("Palabras que se quedan fuera"));

    btnUsar = new BotonBrillante(QStringLiteral("Usar estas palabras"), AdvSmoothPanel1);
    btnUsar->setObjectName("btnUsar");
    btnUsar->setGeometry(386, 284, 150, 25);
    btnUsar->setFocusPolicy(Qt::StrongFocus);
    btnUsar->setEnabled(tomadas > 0);
    connect(btnUsar, &BotonBrillante::clicked, this, &QDialog::accept);

    btnCancelar = new BotonBrillante(QStringLiteral("Cancelar"), AdvSmoothPanel1);
    btnCancelar->setObjectName("btnCancelar");
    btnCancelar->setGeometry(546, 284, 89, 25);
    btnCancelar->setFocusPolicy(Qt::StrongFocus);
    connect(btnCancelar, &BotonBrillante::clicked, this, &QDialog::reject);

    estilo::AjustarDialogo(*this);
    (tomadas > 0 ? btnUsar : btnCancelar)->setFocus();
}

bool OfrecerLista(QWidget* dueno, listas::AlmacenListas& almacen, const QString& ruta,
                  const listas::ListaComprobada& lista,
                  const std::function<void(QDialog&)>& preparar)
{
    const QString nombre = QFileInfo(ruta).fileName();
    TfrmVistaPrevia previa(dueno, nombre, lista);
    if (preparar)
        preparar(previa);
    if (previa.exec() != QDialog::Accepted || lista.tomadas.empty())
        return false;
    almacen.Guardar({QFileInfo(ruta).absoluteFilePath(), nombre, lista.tomadas});
    return true;
}
