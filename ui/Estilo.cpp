#include "ui/Estilo.h"

#include "ui/controles/PanelDegradado.h"

#include <QDialog>
#include <QFontDatabase>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace estilo {

namespace {

// The face itself where it is installed (Windows), else its first installed look-alike.
// Naming the look-alike spares Qt a search for the missing face the first time each font
// is used, which the first frame would wait for. The list of installed families is read
// once: asking Qt whether one family is installed costs a lookup of its own.
QString FamiliaInstalada(const QString& familia)
{
    RegistrarSustitutosFuentes();
    static const QStringList instaladas = QFontDatabase::families();
    static QHash<QString, QString> elegidas;
    if (const auto elegida = elegidas.constFind(familia); elegida != elegidas.constEnd())
        return *elegida;
    // The installed family's own spelling: Qt keeps substitutes in lower case.
    const auto instalada = [](const QString& f) -> QString {
        const auto i = std::find_if(instaladas.cbegin(), instaladas.cend(), [&f](const QString& x) {
            return x.compare(f, Qt::CaseInsensitive) == 0;
        });
        return i != instaladas.cend() ? *i : QString();
    };
    QString elegida = instalada(familia);
    for (const QString& sustituta : QFont::substitutes(familia)) {
        if (!elegida.isEmpty())
            break;
        elegida = instalada(sustituta);
    }
    if (elegida.isEmpty())
        elegida = familia;
    elegidas.insert(familia, elegida);
    return elegida;
}

} // namespace

QFont FuentePixeles(const QString& familia, int pixeles, bool negrita)
{
    QFont fuente(FamiliaInstalada(familia));
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    fuente.setStyleStrategy(QFont::PreferAntialias);
    return fuente;
}

QFont FuentePuntos(const QString& familia, int puntos, bool negrita)
{
    QFont fuente(FamiliaInstalada(familia), puntos, negrita ? QFont::Bold : QFont::Normal);
    fuente.setStyleStrategy(QFont::PreferAntialias);
    return fuente;
}

void PintarPlacaControl(QPainter& pintor, const QRectF& marco, bool foco, qreal factor)
{
    QLinearGradient relleno(marco.topLeft(), marco.bottomLeft());
    relleno.setColorAt(0, kCaraControl.lighter(112));
    relleno.setColorAt(0.5, kCaraControl);
    relleno.setColorAt(1, kCaraControl.darker(106));
    pintor.setPen(QPen(kCaraControl.darker(130), 1));
    pintor.setBrush(relleno);
    pintor.drawRoundedRect(marco, 6, 6);
    if (foco)
        PintarAnilloFoco(pintor, marco, 6, factor);
}

void PintarAnilloFoco(QPainter& pintor, const QRectF& marco, qreal redondeo, qreal factor)
{
    // Whole pixels, its edges on pixel boundaries: sharp, not a blur, at every factor.
    const qreal ancho = std::max(2, qRound(2.5 * factor));
    const QRectF anillo =
        QRectF(marco.toAlignedRect()).adjusted(ancho / 2, ancho / 2, -ancho / 2, -ancho / 2);
    pintor.save();
    pintor.setPen(QPen(kAnilloFoco, ancho));
    pintor.setBrush(Qt::NoBrush);
    const qreal radio = std::max<qreal>(0, redondeo - ancho / 2);
    pintor.drawRoundedRect(anillo, radio, radio);
    pintor.restore();
}

PanelDegradado* PrepararDialogo(QDialog& dialogo, const QString& imagen, const QRect& zona,
                                QSize tamano)
{
    dialogo.setFixedSize(tamano);
    auto* fondo = new PanelDegradado(&dialogo);
    fondo->setObjectName("AdvSmoothPanel1");
    fondo->setGeometry(dialogo.rect());
    fondo->FijarImagen(imagen, zona);
    return fondo;
}

void RegistrarSustitutosFuentes()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    const QStringList sansSerif{"Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans"};
    const QStringList humanista{"DejaVu Sans", "Noto Sans", "Liberation Sans"};
    QFont::insertSubstitutions("Arial", sansSerif);
    QFont::insertSubstitutions("Tahoma", humanista);
    // Windows older than Vista, and wine, have no Segoe UI but always Tahoma.
    QFont::insertSubstitutions("Segoe UI", humanista + QStringList{"Tahoma"});
    QFont::insertSubstitutions("Trebuchet MS", humanista);
    QFont::insertSubstitutions("MS Sans Serif", humanista);
}

} // namespace estilo
