// Two screens, a large one and a netbook: the window fits whichever it is on.
#include "ui/ventanas/untPrincipal.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

class PruebaPantallas : public QObject {
    Q_OBJECT

private slots:
    void movingToAnotherScreenFitsTheWindowAgain()
    {
        TfrmPrincipal ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        const QList<QScreen*> pantallas = QGuiApplication::screens();
        // Needs a platform that reports exactly two screens; the window opens on the first one at
        // scale 1.
        QCOMPARE(pantallas.size(), 2);
        QCOMPARE(ventana.screen(), pantallas[0]);
        QCOMPARE(ventana.factorEscala(), 1.0);

        ventana.windowHandle()->setScreen(pantallas[1]);
        const QMargins marco = ventana.windowHandle()->frameMargins();
        // The expected factor fits the framed window into 600 pixels of height: 600 minus the
        // frame's top and bottom margins, over the 656-pixel unscaled height. For example, margins
        // of 30 and 8 give 562/656 ≈ 0.857. QTRY polls because the rescale lands after the screen
        // change is processed.
        QTRY_COMPARE(ventana.factorEscala(), (600.0 - marco.top() - marco.bottom()) / 656);
        QVERIFY(pantallas[1]->availableGeometry().contains(ventana.frameGeometry()));

        ventana.windowHandle()->setScreen(pantallas[0]);
        QTRY_COMPARE(ventana.factorEscala(), 1.0);
        QCOMPARE(ventana.size(), QSize(880, 656));
        QVERIFY(pantallas[0]->availableGeometry().contains(ventana.frameGeometry()));
    }
};

QTEST_MAIN(PruebaPantallas)
#include "test_pantallas.moc"
