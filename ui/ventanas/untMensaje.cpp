#include "untMensaje.h"

#include "Accesibilidad.h"
#include "BotonBrillante.h"
#include "Estilo.h"
#include "PanelDegradado.h"
#include "TeclasRepaso.h"
#include "TextoResumen.h"

#include <QKeyEvent>
#include <QLabel>

TfrmMensaje::TfrmMensaje(QWidget* dueno) : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint)
{
    accesibilidad::Registrar();
    setObjectName("frmMensaje");
    // Never shown (the dialog has no caption bar), but what a screen reader names it.
    setWindowTitle(QStringLiteral("Fin de la partida"));
    AdvSmoothPanel1 =
        estilo::PrepararDialogo(*this, ":/imagenes/pulgar.svg", QRect(20, 20, 220, 220));

    lblMensaje = new QLabel(AdvSmoothPanel1);
    lblMensaje->setObjectName("lblMensaje");
    lblMensaje->setGeometry(237, 64, 380, 161);
    lblMensaje->setWordWrap(true);
    lblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMensaje->setTextFormat(Qt::PlainText);
    lblMensaje->setFont(estilo::FuentePixeles("Segoe UI", 29));
    QPalette tinta = lblMensaje->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    lblMensaje->setPalette(tinta);

    // The summary, in smaller type, in the free space under the picture and left of the
    // buttons.
    lblResumen = new QLabel(AdvSmoothPanel1);
    lblResumen->setObjectName("lblResumen");
    lblResumen->setGeometry(20, 248, 615, 22);
    lblResumen->setTextFormat(Qt::PlainText);
    lblResumen->setFont(estilo::FuentePixeles("Segoe UI", 14));
    lblResumen->setPalette(tinta);
    teclasRepaso = new TeclasRepaso(AdvSmoothPanel1);
    teclasRepaso->setObjectName("teclasRepaso");
    teclasRepaso->setGeometry(20, 281, 206, 30);
    teclasRepaso->setPalette(tinta);

    btnPracticar = new BotonBrillante("&Practicar estas teclas", AdvSmoothPanel1);
    btnPracticar->setObjectName("btnPracticar");
    btnPracticar->setGeometry(228, 284, 154, 25);
    btnPracticar->hide();
    connect(btnPracticar, &BotonBrillante::clicked, this, [this] { done(kPracticar); });

    AdvGlowButton1 = new BotonBrillante("&Empezar otra vez", AdvSmoothPanel1);
    AdvGlowButton1->setObjectName("AdvGlowButton1");
    AdvGlowButton1->setGeometry(386, 284, 143, 25);
    connect(AdvGlowButton1, &BotonBrillante::clicked, this, &QDialog::accept);

    btnCerrar = new BotonBrillante("&Finalizar", AdvSmoothPanel1);
    btnCerrar->setObjectName("btnCerrar");
    btnCerrar->setGeometry(546, 284, 89, 25);
    connect(btnCerrar, &BotonBrillante::clicked, this, &QDialog::reject);

    estilo::AjustarDialogo(*this);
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
    dialogo.lblMensaje->setText(texto);
}

void EstablecerResumen(TfrmMensaje& dialogo, const motor::ResumenPartida& resumen,
                       motor::Distribucion distribucion)
{
    const std::string linea = motor::TextoResumen(resumen);
    dialogo.lblResumen->setText(QString::fromUtf8(linea.data(), qsizetype(linea.size())));
    QList<TeclaRepaso> teclas;
    for (const std::string_view nombre : resumen.teclasFalladas) {
        if (const auto tecla = TeclaParaRepasar(nombre, distribucion))
            teclas.append(*tecla);
    }
    dialogo.teclasRepaso->FijarTeclas(teclas);
    dialogo.btnPracticar->setVisible(!teclas.isEmpty());
}
