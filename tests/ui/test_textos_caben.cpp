// The design's faces are drawn by the faces installed, and the dialogs' texts are shown whole at
// the factor of every full-screen size: fonts round to whole pixels and grow a little faster than
// the boxes laid out for them.
#include "ui/AjusteVentana.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/ListaDesplegable.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untMensaje.h"

#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// Text drawn in `zona` with `medidas` fits it whole: no letter cut, no ellipsis.
QString Cortado(const QString& texto, const QFontMetrics& medidas, const QRect& zona)
{
    // Both the advance and the ink box are checked, since either can be the wider. With an advance
    // of 120, an ink box of 123 and a width of 121, the text fails and the message reports 123.
    const QRect ocupado = medidas.boundingRect(texto);
    if (medidas.horizontalAdvance(texto) <= zona.width() && ocupado.width() <= zona.width() &&
        medidas.height() <= zona.height())
        return {};
    return QStringLiteral("\"%1\" needs %2 × %3, has %4 × %5")
        .arg(texto)
        .arg(std::max(medidas.horizontalAdvance(texto), ocupado.width()))
        .arg(medidas.height())
        .arg(zona.width())
        .arg(zona.height());
}

QStringList TextosCortados(QDialog& dialogo)
{
    QStringList cortados;
    for (const QLabel* etiqueta : dialogo.findChildren<QLabel*>()) {
        // Wrapped labels can break onto more lines, and empty labels draw nothing, so neither is
        // measured.
        if (etiqueta->wordWrap() || etiqueta->text().isEmpty())
            continue;
        const QString fallo =
            Cortado(etiqueta->text(), etiqueta->fontMetrics(), etiqueta->contentsRect());
        if (!fallo.isEmpty())
            cortados << etiqueta->objectName() + ": " + fallo;
    }
    for (const BotonBrillante* boton : dialogo.findChildren<BotonBrillante*>()) {
        // A button may want up to 12 pixels more than it has: a hint of 112 in a width of 100
        // passes, but 113 fails.
        if (boton->sizeHint().width() - 12 > boton->width())
            cortados << boton->objectName() + ": " + boton->text();
    }
    for (const ListaDesplegable* lista : dialogo.findChildren<ListaDesplegable*>()) {
        // Every item is measured, not only the shown one, because any of them can be chosen.
        for (int i = 0; i < lista->count(); ++i) {
            const QString fallo =
                Cortado(lista->itemText(i), lista->fontMetrics(), lista->ZonaTexto());
            if (!fallo.isEmpty())
                cortados << lista->objectName() + ": " + fallo;
        }
    }
    return cortados;
}

} // namespace

class PruebaTextosCaben : public QObject {
    Q_OBJECT

private slots:
    // The substitutes are registered once, before any row runs, so every face below is already
    // mapped.
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    // The design's Windows faces are named by the installed face Qt would draw them with:
    // the same letters, and no search for a missing face.
    void fuentesDibujanComoLaCaraDeDiseno_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("negrita");
        // Each face is tried in regular and in bold, which gives ten rows.
        for (const char* cara : {"Arial", "Tahoma", "Segoe UI", "Trebuchet MS", "MS Sans Serif"}) {
            QTest::addRow("%s", cara) << cara << false;
            QTest::addRow("%s negrita", cara) << cara << true;
        }
    }
    void fuentesDibujanComoLaCaraDeDiseno()
    {
        QFETCH(QString, cara);
        QFETCH(bool, negrita);
        QFont deDiseno(cara);
        deDiseno.setPixelSize(20);
        deDiseno.setBold(negrita);
        const QFont elegida = estilo::FuentePixeles(cara, 20, negrita);
        // The family asked for must be the one Qt actually draws the design face with.
        QCOMPARE(elegida.family(), QFontInfo(deDiseno).family());
        QCOMPARE(QFontInfo(elegida).family(), QFontInfo(deDiseno).family());
        QCOMPARE(QFontInfo(elegida).bold(), QFontInfo(deDiseno).bold());
    }

    void textosEnteros_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QSize>("pantalla");
        for (const char* dialogo : {"configuracion", "mensaje"}) {
            // The list includes the 880 × 656 design size itself, beside four common screens.
            for (const QSize pantalla : {QSize(1024, 600), QSize(1366, 768), QSize(1280, 1024),
                                         QSize(1920, 1080), QSize(880, 656)}) {
                QTest::addRow("%s %dx%d", dialogo, pantalla.width(), pantalla.height())
                    << dialogo << pantalla;
            }
        }
    }
    void textosEnteros()
    {
        QFETCH(QString, dialogo);
        QFETCH(QSize, pantalla);
        // The factor is the one that fits the 880 × 656 design to the whole screen.
        const qreal factor =
            AjustarPantallaCompleta(QSize(880, 656), QRect(QPoint(0, 0), pantalla)).factor;
        std::unique_ptr<QDialog> d;
        if (dialogo == "configuracion") {
            d = std::make_unique<TfrmConfiguracion>(nullptr);
        } else {
            auto mensaje = std::make_unique<TfrmMensaje>(nullptr);
            EstablecerMensaje(*mensaje, "¡Genial!");
            d = std::move(mensaje);
        }
        // Scaling comes before measuring, so each font and box is checked at this factor.
        escala::Aplicar(d.get(), factor);
        const QStringList cortados = TextosCortados(*d);
        QVERIFY2(cortados.isEmpty(),
                 qPrintable(QStringLiteral("at factor %1: ").arg(factor) + cortados.join("; ")));
    }
};

QTEST_MAIN(PruebaTextosCaben)
#include "test_textos_caben.moc"
