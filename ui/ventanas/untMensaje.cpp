#include "ui/ventanas/untMensaje.h"

#include "engine/TextoResumen.h"
#include "ui/Accesibilidad.h"
#include "ui/ColocarDialogo.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/controles/TeclasRepaso.h"

#include <QKeyEvent>
#include <QLabel>

TfrmMensaje::TfrmMensaje(QWidget* dueno) : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint)
{
    accesibilidad::Registrar();
    setObjectName("frmMensaje");
    // Never shown (the dialog has no caption bar), but what a screen reader names it.
    setWindowTitle(QStringLiteral("Fin de la partida"));
    fondo_ = estilo::PrepararDialogo(*this, ":/imagenes/pulgar.svg", QRect(20, 20, 220, 220));

    mensaje_ = new QLabel(fondo_);
    mensaje_->setObjectName("lblMensaje");
    mensaje_->setGeometry(237, 64, 380, 161);
    mensaje_->setWordWrap(true);
    mensaje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mensaje_->setTextFormat(Qt::PlainText);
    mensaje_->setFont(estilo::FuentePixeles("Segoe UI", 29));
    QPalette tinta = mensaje_->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    mensaje_->setPalette(tinta);

    // The summary, in smaller type, in the free space under the picture and left of the
    // buttons.
    resumen_ = new QLabel(fondo_);
    resumen_->setObjectName("lblResumen");
    resumen_->setGeometry(20, 248, 615, 22);
    resumen_->setTextFormat(Qt::PlainText);
    resumen_->setFont(estilo::FuentePixeles("Segoe UI", 14));
    resumen_->setPalette(tinta);
    teclasRepaso_ = new TeclasRepaso(fondo_);
    teclasRepaso_->setObjectName("teclasRepaso");
    teclasRepaso_->setGeometry(20, 281, 206, 30);
    teclasRepaso_->setPalette(tinta);

    practicar_ = new BotonBrillante("&Practicar estas teclas", fondo_);
    practicar_->setObjectName("btnPracticar");
    practicar_->setGeometry(228, 284, 154, 25);
    practicar_->hide();
    connect(practicar_, &BotonBrillante::clicked, this, [this] { done(kPracticar); });

    otraVez_ = new BotonBrillante("&Empezar otra vez", fondo_);
    otraVez_->setObjectName("AdvGlowButton1");
    otraVez_->setGeometry(386, 284, 143, 25);
    connect(otraVez_, &BotonBrillante::clicked, this, &QDialog::accept);

    finalizar_ = new BotonBrillante("&Finalizar", fondo_);
    finalizar_->setObjectName("btnCerrar");
    finalizar_->setGeometry(546, 284, 89, 25);
    connect(finalizar_, &BotonBrillante::clicked, this, &QDialog::reject);

    ColocarDialogo(*this);
}

// Alt+E and Alt+F press the buttons (their mnemonics). Like every key here, they wait for
// the guard: a shortcut the guard holds back is taken as an ordinary key, which
// keyPressEvent then drops.
bool TfrmMensaje::event(QEvent* evento)
{
    if (evento->type() == QEvent::ShortcutOverride &&
        !guarda.Admite(*static_cast<QKeyEvent*>(evento))) {
        evento->accept();
        return true;
    }
    return QDialog::event(evento);
}

// Enter and Space answer like "Finalizar"; Escape, which would reject, and everything
// else do nothing. (Tab has nowhere to go: no control here takes the focus.)
void TfrmMensaje::keyPressEvent(QKeyEvent* evento)
{
    evento->accept();
    if (!guarda.Admite(*evento))
        return;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: reject(); break;
    default: break;
    }
}

void TfrmMensaje::showEvent(QShowEvent* evento)
{
    guarda.Mostrada();
    QDialog::showEvent(evento);
}

void EstablecerMensaje(TfrmMensaje& dialogo, const QString& texto)
{
    dialogo.mensaje_->setText(texto);
}

void EstablecerResumen(TfrmMensaje& dialogo, const motor::ResumenPartida& resumen,
                       motor::Distribucion distribucion)
{
    const std::string linea = motor::TextoResumen(resumen);
    dialogo.resumen_->setText(QString::fromUtf8(linea.data(), qsizetype(linea.size())));
    QList<TeclaRepaso> teclas;
    for (const std::string_view nombre : resumen.teclasFalladas) {
        if (const auto tecla = TeclaParaRepasar(nombre, distribucion))
            teclas.append(*tecla);
    }
    dialogo.teclasRepaso_->FijarTeclas(teclas);
    dialogo.practicar_->setVisible(!teclas.isEmpty());
}
