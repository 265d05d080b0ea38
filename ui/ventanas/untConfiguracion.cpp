#include "untConfiguracion.h"

#include "Accesibilidad.h"
#include "BotonBrillante.h"
#include "Casilla.h"
#include "Deslizador.h"
#include "Estilo.h"
#include "ListaDesplegable.h"
#include "PanelDegradado.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel* Etiqueta(const QString& texto, QWidget* padre, QPoint donde, const char* nombre)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setFont(estilo::FuentePixeles("Segoe UI", 16));
    QPalette tinta = etiqueta->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    etiqueta->setPalette(tinta);
    etiqueta->move(donde);
    etiqueta->adjustSize();
    return etiqueta;
}

} // namespace

TfrmConfiguracion::TfrmConfiguracion(QWidget* dueno)
    : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint)
{
    accesibilidad::Registrar();
    setObjectName("frmConfiguracion");
    // Never shown (the dialog has no caption bar), but what a screen reader names it.
    setWindowTitle(QStringLiteral("Configuración"));
    AdvSmoothPanel1 =
        estilo::PrepararDialogo(*this, ":/imagenes/engranaje.svg", QRect(20, 20, 81, 81));

    AdvSmoothLabel1 = Etiqueta("Selección letra", AdvSmoothPanel1, {149, 32}, "AdvSmoothLabel1");

    cmbSeleccionLetra = new ListaDesplegable(AdvSmoothPanel1);
    cmbSeleccionLetra->setObjectName("cmbSeleccionLetra");
    cmbSeleccionLetra->setGeometry(152, 56, 250, 30);
    cmbSeleccionLetra->addItem("Selección letra aleatoria", QString());
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        cmbSeleccionLetra->addItem(QStringLiteral("Letra %1").arg(QLatin1Char(letra)),
                                   QString(QLatin1Char(letra)));
    // Item 0 is the starting state, not a choice: no handler call for it.
    cmbSeleccionLetra->setCurrentIndex(0);
    connect(cmbSeleccionLetra, &QComboBox::activated, this, [this](int indice) {
        const int anterior = indiceLetra_;
        indiceLetra_ = indice;
        cmbSeleccionLetraItemSelectionChanged(anterior, indice);
    });

    AdvSmoothLabel2 =
        Etiqueta("Nº Máximo de letras de Palabra", AdvSmoothPanel1, {149, 96}, "AdvSmoothLabel2");

    cmbTamanoPalabra = new Deslizador(AdvSmoothPanel1);
    cmbTamanoPalabra->setObjectName("cmbTamanoPalabra");
    cmbTamanoPalabra->setGeometry(152, 120, 250, 33);

    // The box at 152, 182, with room around it for the focus ring.
    chkNoTildes = new Casilla(AdvSmoothPanel1);
    chkNoTildes->setObjectName("chkNoTildes");
    chkNoTildes->setGeometry(152 - Casilla::kMargen, 182 - Casilla::kMargen,
                             Casilla::kLado + 2 * Casilla::kMargen,
                             Casilla::kLado + 2 * Casilla::kMargen);

    AdvSmoothLabel3 =
        Etiqueta("No mostrar las tildes", AdvSmoothPanel1, {173, 176}, "AdvSmoothLabel3");
    AdvSmoothLabel3->setCursor(Qt::PointingHandCursor);
    AdvSmoothLabel3->installEventFilter(this);

    btnCerrar = new BotonBrillante("Aceptar", AdvSmoothPanel1);
    btnCerrar->setObjectName("btnCerrar");
    btnCerrar->setGeometry(546, 284, 89, 25);
    connect(btnCerrar, &BotonBrillante::clicked, this, &QDialog::accept);

    estilo::AjustarDialogo(*this);

    setTabOrder(cmbSeleccionLetra, cmbTamanoPalabra);
    setTabOrder(cmbTamanoPalabra, chkNoTildes);
    cmbSeleccionLetra->setFocus();

    NombrarControles();
}

// A screen reader names each control by the text written beside it.
void TfrmConfiguracion::NombrarControles()
{
    AdvSmoothLabel1->setBuddy(cmbSeleccionLetra);
    cmbSeleccionLetra->setAccessibleName(AdvSmoothLabel1->text());
    cmbTamanoPalabra->setAccessibleName(AdvSmoothLabel2->text());
    chkNoTildes->setAccessibleName(AdvSmoothLabel3->text());
}

int TfrmConfiguracion::posicionTamano() const
{
    return cmbTamanoPalabra->posicion();
}

bool TfrmConfiguracion::sinTildes() const
{
    return chkNoTildes->isChecked();
}

void TfrmConfiguracion::cmbSeleccionLetraItemSelectionChanged(int /*previousitemindex*/,
                                                              int itemindex)
{
    letraElegida_ = cmbSeleccionLetra->itemData(itemindex).toString();
}

void TfrmConfiguracion::AdvSmoothLabel3Click()
{
    chkNoTildes->toggle();
}

// A click is a press and a release over the label. The second press of a quick double
// click arrives as a double-click event: it counts as a press too, so two clicks always
// toggle twice.
bool TfrmConfiguracion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == AdvSmoothLabel3) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pulsandoLabel3_ = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            if (pulsandoLabel3_ && raton->button() == Qt::LeftButton &&
                AdvSmoothLabel3->rect().contains(raton->position().toPoint()))
                AdvSmoothLabel3Click();
            pulsandoLabel3_ = false;
            return true;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// "Aceptar" answers only to the mouse. Keys the focused control left unused end here, so
// neither Enter nor Escape (which QDialog would take as reject) closes the dialog.
void TfrmConfiguracion::keyPressEvent(QKeyEvent* evento)
{
    evento->accept();
}
