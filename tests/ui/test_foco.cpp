// Every control that can hold the keyboard focus shows it as a dark ring, at every factor:
// the dialogs' list, slider and check box, and a button given the focus.
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untMensaje.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

namespace {

// Pixels of the ring's colour (its antialiased edges aside).
int PixelesDeAnillo(QWidget* control)
{
    const QImage imagen = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor anillo = estilo::kAnilloFoco;
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (std::abs(c.red() - anillo.red()) + std::abs(c.green() - anillo.green()) +
                    std::abs(c.blue() - anillo.blue()) <=
                30)
                ++n;
        }
    }
    return n;
}

} // namespace

class PruebaFoco : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    void anilloVisible_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("factor");
        for (const qreal factor : {0.75, 0.914634, 1.0, 1.170732, 1.646341}) {
            for (const char* control : {"cmbSeleccionLetra", "cmbTamanoPalabra", "chkNoTildes"})
                QTest::addRow("%s a %.2f", control, factor) << "configuracion" << control << factor;
            QTest::addRow("Finalizar a %.2f", factor) << "mensaje"
                                                      << "btnCerrar" << factor;
        }
    }
    void anilloVisible()
    {
        QFETCH(QString, dialogo);
        QFETCH(QString, control);
        QFETCH(qreal, factor);
        std::unique_ptr<QDialog> d;
        if (dialogo == "configuracion")
            d = std::make_unique<TfrmConfiguracion>(nullptr);
        else
            d = std::make_unique<TfrmMensaje>(nullptr);
        escala::Aplicar(d.get(), factor);
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        auto* widget = d->findChild<QWidget*>(control);
        QVERIFY(widget);
        // Something else holds the focus first (in the message, nothing does).
        if (auto* otro = d->findChild<QCheckBox*>(); otro && otro != widget)
            otro->setFocus();
        else
            widget->clearFocus();
        QTRY_VERIFY(!widget->hasFocus());
        const int sin = PixelesDeAnillo(widget);
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        const int con = PixelesDeAnillo(widget);
        // A ring at least 2 pixels wide all round the box or the plate.
        const int caja = control == "chkNoTildes" ? qRound(17 * factor) : widget->height();
        QVERIFY2(
            con - sin >= 2 * 4 * (caja - 4),
            qPrintable(
                QStringLiteral("%1 ring pixels with the focus, %2 without").arg(con).arg(sin)));
    }
};

QTEST_MAIN(PruebaFoco)
#include "test_foco.moc"
