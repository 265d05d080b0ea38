// Where the game's windows go on every kind of school screen, and at what factor.
#include "ui/AjusteVentana.h"

#include <QTest>

namespace {
// The client size at factor 1. With the frame the window needs 882 × 677, which every windowed row
// compares against the work area.
constexpr QSize kDiseno{880, 656};
// The dialog's size at factor 1, which AjusteDeDialogo multiplies by the owner's factor.
constexpr QSize kDialogo{651, 321};
// A window manager's frame: a title bar of 20 pixels and a border of 1.
constexpr QMargins kMarco{1, 20, 1, 1};

// The work area of a screen of `pixeles` at `escala`, in its logical pixels.
QRect Area(QSize pixeles, qreal escala)
{
    // Dividing a QSize by a qreal rounds each side, so 3840 × 2160 at 2 gives 1920 × 1080 and 1366
    // × 768 at 2 gives 683 × 384.
    return QRect(QPoint(0, 0), pixeles / escala);
}
} // namespace

class PruebaAjuste : public QObject {
    Q_OBJECT

private slots:
    void laVentanaCabeConSuMarco_data()
    {
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<qreal>("escala");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QRect>("cliente");
        // Where it fits, the design size, centred with its frame.
        QTest::newRow("1280x800 1x") << QSize(1280, 800) << 1.0 << 1.0 << QRect(200, 81, 880, 656);
        // Centring with the frame: (1366 − 882) / 2 = 242, plus the 1-pixel border, gives x 243.
        // Then (768 − 677) / 2 = 45.5, kept as 45, plus the 20-pixel title bar, gives y 65.
        QTest::newRow("1366x768 1x") << QSize(1366, 768) << 1.0 << 1.0 << QRect(243, 65, 880, 656);
        QTest::newRow("1920x1080 1x")
            << QSize(1920, 1080) << 1.0 << 1.0 << QRect(520, 221, 880, 656);
        QTest::newRow("3840x2160 2x")
            << QSize(3840, 2160) << 2.0 << 1.0 << QRect(520, 221, 880, 656);
        // Where it does not, the height decides: 579 of 656 lines fit under the title bar.
        QTest::newRow("800x600 1x")
            << QSize(800, 600) << 1.0 << 579.0 / 656 << QRect(11, 20, 777, 579);
        QTest::newRow("1024x600 1x")
            << QSize(1024, 600) << 1.0 << 579.0 / 656 << QRect(123, 20, 777, 579);
        // At 2x the area is 400 × 300. That leaves 300 − 21 = 279 lines, a width of 880 × 279 /
        // 656 ≈ 374.3 kept as 374, and x = (400 − 376) / 2 + 1 = 13.
        QTest::newRow("800x600 2x")
            << QSize(800, 600) << 2.0 << 279.0 / 656 << QRect(13, 20, 374, 279);
        QTest::newRow("1024x600 2x")
            << QSize(1024, 600) << 2.0 << 279.0 / 656 << QRect(69, 20, 374, 279);
        QTest::newRow("1280x800 2x")
            << QSize(1280, 800) << 2.0 << 379.0 / 656 << QRect(66, 20, 508, 379);
        QTest::newRow("1366x768 2x")
            << QSize(1366, 768) << 2.0 << 363.0 / 656 << QRect(98, 20, 487, 363);
        QTest::newRow("1920x1080 2x")
            << QSize(1920, 1080) << 2.0 << 519.0 / 656 << QRect(132, 20, 696, 519);
    }
    void laVentanaCabeConSuMarco()
    {
        QFETCH(QSize, pantalla);
        QFETCH(qreal, escala);
        QFETCH(qreal, factor);
        QFETCH(QRect, cliente);
        const QRect area = Area(pantalla, escala);
        const AjusteVentana ajuste = AjustarVentana(kDiseno, area, kMarco);
        QCOMPARE(ajuste.factor, factor);
        QCOMPARE(ajuste.cliente, cliente);
        // Every windowed row expects origen at (0, 0); only full-screen rows expect another.
        QCOMPARE(ajuste.origen, QPoint(0, 0));
        QVERIFY(area.contains(ajuste.cliente.marginsAdded(kMarco)));
    }

    void unAreaDesplazadaSeRespeta()
    {
        // A task bar on the left and at the top: the window stays inside what is left.
        const QRect area(60, 30, 964, 570);
        const AjusteVentana ajuste = AjustarVentana(kDiseno, area, kMarco);
        QVERIFY(area.contains(ajuste.cliente.marginsAdded(kMarco)));
        // The area has 570 lines, fewer than 677, so the frame takes the whole height and its top
        // sits on the area's top at 30, not at 0.
        QCOMPARE(ajuste.cliente.top() - kMarco.top(), 30);
    }

    void pantallaCompleta_data()
    {
        QTest::addColumn<QRect>("pantalla");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QPoint>("origen");
        // Height decides: 1080 / 656 ≈ 1.646 against 1920 / 880 ≈ 2.18. The scaled width of 1448.8
        // leaves 471.2, whose half, 235.6, is expected as 235.
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 1080.0 / 656 << QPoint(235, 0);
        QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << 2160.0 / 656 << QPoint(471, 0);
        QTest::newRow("1024x600") << QRect(0, 0, 1024, 600) << 600.0 / 656 << QPoint(109, 0);
        // In portrait the width decides: 768 / 880 ≈ 0.873 makes the height 572.5, leaving 793.5,
        // whose half, 396.7, is expected as 396.
        QTest::newRow("portrait 768x1366")
            << QRect(0, 0, 768, 1366) << 768.0 / 880 << QPoint(0, 396);
    }
    void pantallaCompleta()
    {
        QFETCH(QRect, pantalla);
        QFETCH(qreal, factor);
        QFETCH(QPoint, origen);
        const AjusteVentana ajuste = AjustarPantallaCompleta(kDiseno, pantalla);
        QCOMPARE(ajuste.factor, factor);
        QCOMPARE(ajuste.cliente, pantalla);
        QCOMPARE(ajuste.origen, origen);
    }

    void dialogo_data()
    {
        QTest::addColumn<qreal>("factorDueno");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QRect>("zona");
        QTest::newRow("at 1x, centred")
            << 1.0 << QRect(0, 0, 800, 600) << 1.0 << QRect(74, 139, 651, 321);
        // At 0.5 the size is 325.5 × 160.5, expected as 326 × 161. Centred, that gives (1920 −
        // 326) / 2 = 797 and (1080 − 161) / 2 = 459.5, expected as 459.
        QTest::newRow("the owner's factor")
            << 0.5 << QRect(0, 0, 1920, 1080) << 0.5 << QRect(797, 459, 326, 161);
        // At 2 the dialog would be 1302 wide, so the factor drops to 1024 / 651 ≈ 1.573. The
        // height becomes 504.9, expected as 505, and y = (600 − 505) / 2 = 47.5, expected as 47.
        QTest::newRow("never wider than the work area")
            << 2.0 << QRect(0, 0, 1024, 600) << 1024.0 / 651 << QRect(0, 47, 1024, 505);
        QTest::newRow("on a work area that does not start at 0")
            << 1.0 << QRect(100, 40, 651, 321) << 1.0 << QRect(100, 40, 651, 321);
    }
    void dialogo()
    {
        QFETCH(qreal, factorDueno);
        QFETCH(QRect, area);
        QFETCH(qreal, factor);
        QFETCH(QRect, zona);
        const AjusteVentana ajuste = AjusteDeDialogo(kDialogo, factorDueno, area);
        QCOMPARE(ajuste.factor, factor);
        QCOMPARE(ajuste.cliente, zona);
        // No frame is added for dialogs: the client rectangle itself must lie in the area.
        QVERIFY(area.contains(ajuste.cliente));
    }
};

QTEST_MAIN(PruebaAjuste)
#include "test_ajuste.moc"
