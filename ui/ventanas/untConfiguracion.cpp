#include "ui/ventanas/untConfiguracion.h"

#include "ui/Accesibilidad.h"
#include "ui/ColocarDialogo.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/Casilla.h"
#include "ui/controles/Deslizador.h"
#include "ui/controles/ListaDesplegable.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/ventanas/untVistaPrevia.h"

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
    fondo_ = estilo::PrepararDialogo(*this, ":/imagenes/engranaje.svg", QRect(20, 20, 81, 81));

    etiquetaLetra_ = Etiqueta("Selección letra", fondo_, {149, 32}, "AdvSmoothLabel1");

    letra_ = new ListaDesplegable(fondo_);
    letra_->setObjectName("cmbSeleccionLetra");
    letra_->setGeometry(152, 56, 250, 30);
    letra_->addItem("Selección letra aleatoria", QString());
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        letra_->addItem(QStringLiteral("Letra %1").arg(QLatin1Char(letra)),
                        QString(QLatin1Char(letra)));
    // Item 0 is the starting state, not a choice: no handler call for it.
    letra_->setCurrentIndex(0);
    connect(letra_, &QComboBox::activated, this, [this](int indice) {
        const int anterior = indiceLetra_;
        indiceLetra_ = indice;
        ElegirLetra(anterior, indice);
    });

    etiquetaTamano_ =
        Etiqueta("Nº Máximo de letras de Palabra", fondo_, {149, 96}, "AdvSmoothLabel2");

    tamano_ = new Deslizador(fondo_);
    tamano_->setObjectName("cmbTamanoPalabra");
    tamano_->setGeometry(152, 120, 250, 33);

    // The box at 152, 182, with room around it for the focus ring.
    sinTildes_ = new Casilla(fondo_);
    sinTildes_->setObjectName("chkNoTildes");
    sinTildes_->setGeometry(152 - Casilla::kMargen, 182 - Casilla::kMargen,
                            Casilla::kLado + 2 * Casilla::kMargen,
                            Casilla::kLado + 2 * Casilla::kMargen);

    etiquetaTildes_ = Etiqueta("No mostrar las tildes", fondo_, {173, 176}, "AdvSmoothLabel3");
    etiquetaTildes_->setCursor(Qt::PointingHandCursor);
    etiquetaTildes_->installEventFilter(this);

    // The spoken word, right of the accents: off and disabled until a Spanish voice is known.
    voz_ = new Casilla(fondo_);
    voz_->setObjectName("chkVoz");
    voz_->setGeometry(412 - Casilla::kMargen, 182 - Casilla::kMargen,
                      Casilla::kLado + 2 * Casilla::kMargen, Casilla::kLado + 2 * Casilla::kMargen);
    voz_->setEnabled(false);
    etiquetaVoz_ = Etiqueta("Decir la palabra", fondo_, {433, 176}, "lblVoz");
    motivoSinVoz_ = new QLabel(fondo_);
    motivoSinVoz_->setObjectName("lblSinVoz");
    motivoSinVoz_->setTextFormat(Qt::PlainText);
    motivoSinVoz_->setFont(estilo::FuentePixeles("Segoe UI", 11));
    // Up to three lines: the longest reason, in the widest look-alike face, needs two.
    motivoSinVoz_->setWordWrap(true);
    motivoSinVoz_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    motivoSinVoz_->setGeometry(433, 199, 200, 40);
    motivoSinVoz_->setPalette(etiquetaTildes_->palette());

    // The words to play. Right of their label the background stays bare (x 250-630,
    // y 228-244), as in the final message, where the dimming is checked against it.
    etiquetaListas_ = Etiqueta("Palabras", fondo_, {149, 220}, "AdvSmoothLabel4");

    listas_ = new ListaDesplegable(fondo_);
    listas_->setObjectName("cmbListas");
    listas_->setGeometry(152, 244, 250, 30);
    RellenarListas(listaEnJuego);

    // The only buttons here that the keyboard reaches: a teacher may work without a mouse.
    misPalabras_ = new BotonBrillante("Mis palabras…", fondo_);
    misPalabras_->setObjectName("btnMisPalabras");
    misPalabras_->setGeometry(412, 246, 112, 26);
    misPalabras_->setFocusPolicy(Qt::StrongFocus);
    connect(misPalabras_, &BotonBrillante::clicked, this, &TfrmConfiguracion::AbrirMisPalabras);

    quitarLista_ = new BotonBrillante("Quitar", fondo_);
    quitarLista_->setObjectName("btnQuitarLista");
    quitarLista_->setGeometry(532, 246, 64, 26);
    quitarLista_->setFocusPolicy(Qt::StrongFocus);
    quitarLista_->setEnabled(listas_->currentIndex() > 0);
    connect(quitarLista_, &BotonBrillante::clicked, this, &TfrmConfiguracion::QuitarLista);
    connect(listas_, &QComboBox::currentIndexChanged, this,
            [this](int indice) { quitarLista_->setEnabled(indice > 0); });

    avisoLista_ = new QLabel(fondo_);
    avisoLista_->setObjectName("lblAvisoLista");
    avisoLista_->setFont(estilo::FuentePixeles("Segoe UI", 12));
    QPalette aviso = avisoLista_->palette();
    aviso.setColor(QPalette::WindowText, QColor(170, 30, 0));
    avisoLista_->setPalette(aviso);
    avisoLista_->setWordWrap(true);
    avisoLista_->setGeometry(149, 278, 390, 40);
    avisoLista_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    aceptar_ = new BotonBrillante("Aceptar", fondo_);
    aceptar_->setObjectName("btnCerrar");
    aceptar_->setGeometry(546, 284, 89, 25);
    connect(aceptar_, &BotonBrillante::clicked, this, &QDialog::accept);

    ColocarDialogo(*this);

    setTabOrder(letra_, tamano_);
    setTabOrder(tamano_, sinTildes_);
    setTabOrder(sinTildes_, voz_);
    setTabOrder(voz_, listas_);
    setTabOrder(listas_, misPalabras_);
    setTabOrder(misPalabras_, quitarLista_);
    letra_->setFocus();

    NombrarControles();
}

// A screen reader names each control by the text written beside it.
void TfrmConfiguracion::NombrarControles()
{
    etiquetaLetra_->setBuddy(letra_);
    letra_->setAccessibleName(etiquetaLetra_->text());
    tamano_->setAccessibleName(etiquetaTamano_->text());
    sinTildes_->setAccessibleName(etiquetaTildes_->text());
    voz_->setAccessibleName(etiquetaVoz_->text());
    etiquetaListas_->setBuddy(listas_);
    listas_->setAccessibleName(etiquetaListas_->text());
    quitarLista_->setAccessibleName(QStringLiteral("Quitar la lista elegida"));
}

QString TfrmConfiguracion::listaElegida() const
{
    return listas_->currentData().toString();
}

// Item 0 is the game's own words; then the lists kept, the most recent first.
void TfrmConfiguracion::RellenarListas(const QString& elegida)
{
    listas_->clear();
    listas_->addItem(QStringLiteral("Palabras de Teclarina"), QString());
    for (const listas::ListaGuardada& lista : almacen_->Listas()) {
        const auto n = qsizetype(lista.palabras.size());
        listas_->addItem(n == 1 ? QStringLiteral("%1 (1 palabra)").arg(lista.nombre)
                                : QStringLiteral("%1 (%L2 palabras)").arg(lista.nombre).arg(n),
                         lista.ruta);
    }
    listas_->setCurrentIndex(std::max(0, listas_->findData(elegida)));
}

void TfrmConfiguracion::AbrirMisPalabras()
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
    avisoLista_->clear();
    const listas::LecturaLista lectura = listas::LeerArchivo(ruta);
    if (!lectura.error.isEmpty()) {
        avisoLista_->setText(lectura.error);
        return;
    }
    if (OfrecerLista(this, *almacen_, ruta, listas::Comprobar(lectura.palabras, distribucion_)))
        RellenarListas(QFileInfo(ruta).absoluteFilePath());
}

void TfrmConfiguracion::QuitarLista()
{
    const QString ruta = listaElegida();
    if (ruta.isEmpty())
        return;
    almacen_->Quitar(ruta);
    RellenarListas(QString());
    listas_->setFocus();
}

int TfrmConfiguracion::posicionTamano() const
{
    return tamano_->posicion();
}

bool TfrmConfiguracion::sinTildes() const
{
    return sinTildes_->isChecked();
}

void TfrmConfiguracion::FijarVoz(bool activa, bool hayVoz, const QString& motivoSinVoz)
{
    voz_->setChecked(activa);
    SaberVoz(hayVoz, motivoSinVoz);
}

void TfrmConfiguracion::SaberVoz(bool hayVoz, const QString& motivoSinVoz)
{
    voz_->setEnabled(hayVoz);
    if (!hayVoz)
        voz_->setChecked(false);
    motivoSinVoz_->setText(hayVoz ? QString() : motivoSinVoz);
    voz_->setAccessibleDescription(motivoSinVoz_->text());
}

bool TfrmConfiguracion::voz() const
{
    return voz_->isEnabled() && voz_->isChecked();
}

void TfrmConfiguracion::ElegirLetra(int /*anterior*/, int elegida)
{
    letraElegida_ = letra_->itemData(elegida).toString();
}

void TfrmConfiguracion::AlternarTildes()
{
    sinTildes_->toggle();
}

// A click is a press and a release over the label. The second press of a quick double
// click arrives as a double-click event: it counts as a press too, so two clicks always
// toggle twice.
bool TfrmConfiguracion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == etiquetaTildes_) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pulsandoTildes_ = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            if (pulsandoTildes_ && raton->button() == Qt::LeftButton &&
                etiquetaTildes_->rect().contains(raton->position().toPoint()))
                AlternarTildes();
            pulsandoTildes_ = false;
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
