#include "untConfiguracion.h"

#include "Accesibilidad.h"
#include "BotonBrillante.h"
#include "Casilla.h"
#include "Deslizador.h"
#include "Estilo.h"
#include "ListaDesplegable.h"
#include "PanelDegradado.h"
#include "untVistaPrevia.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

TfrmConfiguracion::TfrmConfiguracion(QWidget* dueno, listas::AlmacenListas* almacen,
                                     motor::Distribucion distribucion, const QString& listaEnJuego)
    : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint),
      almacenPropio_(almacen ? nullptr : std::make_unique<listas::AlmacenListasSesion>()),
      almacen_(almacen ? almacen : almacenPropio_.get()), distribucion_(distribucion)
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

    // The spoken word, right of the accents: off and disabled until a Spanish voice is known.
    chkVoz = new Casilla(AdvSmoothPanel1);
    chkVoz->setObjectName("chkVoz");
    chkVoz->setGeometry(412 - Casilla::kMargen, 182 - Casilla::kMargen,
                        Casilla::kLado + 2 * Casilla::kMargen,
                        Casilla::kLado + 2 * Casilla::kMargen);
    chkVoz->setEnabled(false);
    lblVoz = Etiqueta("Decir la palabra", AdvSmoothPanel1, {433, 176}, "lblVoz");
    lblSinVoz = new QLabel(AdvSmoothPanel1);
    lblSinVoz->setObjectName("lblSinVoz");
    lblSinVoz->setTextFormat(Qt::PlainText);
    lblSinVoz->setFont(estilo::FuentePixeles("Segoe UI", 11));
    lblSinVoz->setGeometry(433, 199, 200, 16);
    lblSinVoz->setPalette(AdvSmoothLabel3->palette());

    // The words to play. Right of their label the background stays bare (x 250-630,
    // y 228-244), as in the final message, where the dimming is checked against it.
    AdvSmoothLabel4 = Etiqueta("Palabras", AdvSmoothPanel1, {149, 220}, "AdvSmoothLabel4");

    cmbListas = new ListaDesplegable(AdvSmoothPanel1);
    cmbListas->setObjectName("cmbListas");
    cmbListas->setGeometry(152, 244, 250, 30);
    RellenarListas(listaEnJuego);

    // The only buttons here that the keyboard reaches: a teacher may work without a mouse.
    btnMisPalabras = new BotonBrillante("Mis palabras…", AdvSmoothPanel1);
    btnMisPalabras->setObjectName("btnMisPalabras");
    btnMisPalabras->setGeometry(412, 246, 112, 26);
    btnMisPalabras->setFocusPolicy(Qt::StrongFocus);
    connect(btnMisPalabras, &BotonBrillante::clicked, this,
            &TfrmConfiguracion::btnMisPalabrasClick);

    btnQuitarLista = new BotonBrillante("Quitar", AdvSmoothPanel1);
    btnQuitarLista->setObjectName("btnQuitarLista");
    btnQuitarLista->setGeometry(532, 246, 64, 26);
    btnQuitarLista->setFocusPolicy(Qt::StrongFocus);
    btnQuitarLista->setEnabled(cmbListas->currentIndex() > 0);
    connect(btnQuitarLista, &BotonBrillante::clicked, this,
            &TfrmConfiguracion::btnQuitarListaClick);
    connect(cmbListas, &QComboBox::currentIndexChanged, this,
            [this](int indice) { btnQuitarLista->setEnabled(indice > 0); });

    lblAvisoLista = new QLabel(AdvSmoothPanel1);
    lblAvisoLista->setObjectName("lblAvisoLista");
    lblAvisoLista->setFont(estilo::FuentePixeles("Segoe UI", 12));
    QPalette aviso = lblAvisoLista->palette();
    aviso.setColor(QPalette::WindowText, QColor(170, 30, 0));
    lblAvisoLista->setPalette(aviso);
    lblAvisoLista->setWordWrap(true);
    lblAvisoLista->setGeometry(149, 278, 390, 40);
    lblAvisoLista->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    btnCerrar = new BotonBrillante("Aceptar", AdvSmoothPanel1);
    btnCerrar->setObjectName("btnCerrar");
    btnCerrar->setGeometry(546, 284, 89, 25);
    connect(btnCerrar, &BotonBrillante::clicked, this, &QDialog::accept);

    estilo::AjustarDialogo(*this);

    setTabOrder(cmbSeleccionLetra, cmbTamanoPalabra);
    setTabOrder(cmbTamanoPalabra, chkNoTildes);
    setTabOrder(chkNoTildes, chkVoz);
    setTabOrder(chkVoz, cmbListas);
    setTabOrder(cmbListas, btnMisPalabras);
    setTabOrder(btnMisPalabras, btnQuitarLista);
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
    chkVoz->setAccessibleName(lblVoz->text());
    AdvSmoothLabel4->setBuddy(cmbListas);
    cmbListas->setAccessibleName(AdvSmoothLabel4->text());
    btnQuitarLista->setAccessibleName(QStringLiteral("Quitar la lista elegida"));
}

QString TfrmConfiguracion::listaElegida() const
{
    return cmbListas->currentData().toString();
}

// Item 0 is the game's own words; then the lists kept, the most recent first.
void TfrmConfiguracion::RellenarListas(const QString& elegida)
{
    cmbListas->clear();
    cmbListas->addItem(QStringLiteral("Palabras de Teclarina"), QString());
    for (const listas::ListaGuardada& lista : almacen_->Listas()) {
        const auto n = qsizetype(lista.palabras.size());
        cmbListas->addItem(n == 1 ? QStringLiteral("%1 (1 palabra)").arg(lista.nombre)
                                  : QStringLiteral("%1 (%L2 palabras)").arg(lista.nombre).arg(n),
                           lista.ruta);
    }
    cmbListas->setCurrentIndex(std::max(0, cmbListas->findData(elegida)));
}

void TfrmConfiguracion::btnMisPalabrasClick()
{
    const QList<listas::ListaGuardada> guardadas = almacen_->Listas();
    const QString carpeta =
        guardadas.isEmpty() ? QDir::homePath() : QFileInfo(guardadas.first().ruta).path();
    const QString ruta =
        QFileDialog::getOpenFileName(this, QStringLiteral("Mis palabras"), carpeta,
                                     QStringLiteral("Listas de palabras (*.txt *.csv)"));
    if (!ruta.isEmpty())
        AbrirLista(ruta);
}

void TfrmConfiguracion::AbrirLista(const QString& ruta)
{
    lblAvisoLista->clear();
    const listas::LecturaLista lectura = listas::LeerArchivo(ruta);
    if (!lectura.error.isEmpty()) {
        lblAvisoLista->setText(lectura.error);
        return;
    }
    if (OfrecerLista(this, *almacen_, ruta, listas::Comprobar(lectura.palabras, distribucion_)))
        RellenarListas(QFileInfo(ruta).absoluteFilePath());
}

void TfrmConfiguracion::btnQuitarListaClick()
{
    const QString ruta = listaElegida();
    if (ruta.isEmpty())
        return;
    almacen_->Quitar(ruta);
    RellenarListas(QString());
    cmbListas->setFocus();
}

int TfrmConfiguracion::posicionTamano() const
{
    return cmbTamanoPalabra->posicion();
}

bool TfrmConfiguracion::sinTildes() const
{
    return chkNoTildes->isChecked();
}

void TfrmConfiguracion::FijarVoz(bool activa, bool hayVoz, const QString& motivoSinVoz)
{
    chkVoz->setChecked(activa);
    SaberVoz(hayVoz, motivoSinVoz);
}

void TfrmConfiguracion::SaberVoz(bool hayVoz, const QString& motivoSinVoz)
{
    chkVoz->setEnabled(hayVoz);
    if (!hayVoz)
        chkVoz->setChecked(false);
    lblSinVoz->setText(hayVoz ? QString() : motivoSinVoz);
    chkVoz->setAccessibleDescription(lblSinVoz->text());
}

bool TfrmConfiguracion::voz() const
{
    return chkVoz->isEnabled() && chkVoz->isChecked();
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
