#include "ui/Estilo.h"
#include "ui/ventanas/untTransparencia.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// Stands in for the game window: one flat colour over the whole work area, so whatever
// part of the screen the overlay captures lies on it.
class Juego : public QWidget {
public:
    QColor color = Qt::red;
    QColor derecha; // when valid, the right half's colour

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pintor(this);
        pintor.fillRect(rect(), color);
        if (derecha.isValid())
            pintor.fillRect(rect().adjusted(width() / 2, 0, 0, 0), derecha);
    }
};

// `fondo` seen through grey RGB 160, 160, 164 at alpha 180.
QColor Atenuado(QColor fondo)
{
    const auto mezcla = [](int f, int g) { return qRound((f * 75 + g * 180) / 255.0); };
    return QColor(mezcla(fondo.red(), 160), mezcla(fondo.green(), 160), mezcla(fondo.blue(), 164));
}

bool Parecido(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2 && qAbs(a.alpha() - b.alpha()) <= 2;
}

} // namespace

class PruebaTransparencia : public QObject {
    Q_OBJECT

private slots:
    void modoSegunPlataforma_data()
    {
        QTest::addColumn<QString>("plataforma");
        QTest::addColumn<bool>("compositor");
        QTest::addColumn<ModoAtenuado>("modo");
        const auto opacidad = ModoAtenuado::OpacidadVentana;
        const auto captura = ModoAtenuado::CapturaAtenuada;
        const auto translucido = ModoAtenuado::FondoTranslucido;
        QTest::newRow("Windows") << "windows" << false << opacidad;
        QTest::newRow("macOS") << "cocoa" << false << opacidad;
        QTest::newRow("X11 con compositor") << "xcb" << true << opacidad;
        QTest::newRow("X11 sin compositor (Xvfb)") << "xcb" << false << captura;
        QTest::newRow("Wayland") << "wayland" << true << translucido;
        QTest::newRow("Wayland EGL") << "wayland-egl" << true << translucido;
        QTest::newRow("offscreen") << "offscreen" << false << captura;
        QTest::newRow("minimal") << "minimal" << false << captura;
        QTest::newRow("framebuffer") << "linuxfb" << false << captura;
    }
    void modoSegunPlataforma()
    {
        QFETCH(QString, plataforma);
        QFETCH(bool, compositor);
        QFETCH(ModoAtenuado, modo);
        QCOMPARE(ElegirModoAtenuado(plataforma, compositor), modo);
    }

    void cubreLaZonaDeTrabajoSinBorde()
    {
        QWidget dueno;
        TfrmTransparencia atenuado(&dueno);
        QCOMPARE(atenuado.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(atenuado.isWindow());
        QCOMPARE(atenuado.parentWidget(), &dueno);
        QVERIFY(atenuado.windowFlags() & Qt::FramelessWindowHint);
    }

    // The window manager keeps a transient window above the one it belongs to: the dialog
    // stands on the overlay, the overlay on the game.
    void apiladoJuegoCapaDialogo()
    {
        QWidget dueno;
        dueno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dueno));
        TfrmTransparencia atenuado(&dueno);
        atenuado.show();
        QDialog dialogo(&dueno);
        atenuado.Sostener(dialogo);
        dialogo.show();
        QVERIFY(atenuado.windowHandle() && dialogo.windowHandle());
        QCOMPARE(atenuado.windowType(), Qt::Dialog);
        QCOMPARE(atenuado.windowHandle()->transientParent(), dueno.windowHandle());
        QCOMPARE(dialogo.windowHandle()->transientParent(), atenuado.windowHandle());
        QVERIFY(!atenuado.isModal());
    }

    // Nothing blends windows here: the overlay must show the game dimmed by its own means.
    void sinMezclaDeVentanasMuestraLaCapturaAtenuada()
    {
        QCOMPARE(ModoAtenuadoDeEstaPlataforma(), ModoAtenuado::CapturaAtenuada);

        Juego juego;
        juego.setWindowFlag(Qt::FramelessWindowHint);
        juego.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        juego.show();
        QVERIFY(QTest::qWaitForWindowExposed(&juego));
        // A change the game has not painted yet (as the last tile is hidden just before the
        // final message) must already be in the capture.
        juego.color = Qt::blue;
        juego.update();

        TfrmTransparencia atenuado(&juego);
        QCOMPARE(atenuado.modo(), ModoAtenuado::CapturaAtenuada);
        QCOMPARE(atenuado.windowOpacity(), 1.0);
        atenuado.show();
        QVERIFY(QTest::qWaitForWindowExposed(&atenuado));
        const QImage imagen = atenuado.grab().toImage();
        const QColor centro = imagen.pixelColor(imagen.rect().center());
        QVERIFY2(Parecido(centro, Atenuado(Qt::blue)), qPrintable(centro.name()));
    }

    // A part repainted alone (a dialog moved, a tooltip gone) is the same part of the
    // dimmed capture as a whole repaint shows.
    void repintarUnaParteMuestraEsaParte()
    {
        Juego juego;
        juego.derecha = Qt::green;
        juego.setWindowFlag(Qt::FramelessWindowHint);
        juego.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        juego.show();
        QVERIFY(QTest::qWaitForWindowExposed(&juego));

        TfrmTransparencia atenuado(&juego);
        atenuado.show();
        QVERIFY(QTest::qWaitForWindowExposed(&atenuado));
        const QImage entera = atenuado.grab().toImage();
        QVERIFY2(Parecido(entera.pixelColor(10, 10), Atenuado(Qt::red)),
                 qPrintable(entera.pixelColor(10, 10).name()));
        const QPoint derecha(entera.width() - 10, 10);
        QVERIFY2(Parecido(entera.pixelColor(derecha), Atenuado(Qt::green)),
                 qPrintable(entera.pixelColor(derecha).name()));
        const QRect parte(atenuado.width() / 2 - 20, 30, 60, 40);
        QCOMPARE(atenuado.grab(parte).toImage(), entera.copy(parte));
    }

    void grisEnCadaModo_data()
    {
        QTest::addColumn<ModoAtenuado>("modo");
        QTest::addColumn<int>("opacidadVentana");
        QTest::addColumn<QColor>("pixel");
        QTest::newRow("opacidad de ventana")
            << ModoAtenuado::OpacidadVentana << 180 << QColor(160, 160, 164);
        QTest::newRow("fondo translúcido")
            << ModoAtenuado::FondoTranslucido << 255 << QColor(160, 160, 164, 180);
    }
    void grisEnCadaModo()
    {
        QFETCH(ModoAtenuado, modo);
        QFETCH(int, opacidadVentana);
        QFETCH(QColor, pixel);
        QWidget dueno;
        TfrmTransparencia atenuado(&dueno, modo);
        QCOMPARE(qRound(atenuado.windowOpacity() * 255), opacidadVentana);
        const QImage imagen = atenuado.grab().toImage();
        const QColor centro = imagen.pixelColor(imagen.rect().center());
        QVERIFY2(Parecido(centro, pixel), qPrintable(centro.name(QColor::HexArgb)));
    }
};

QTEST_MAIN(PruebaTransparencia)
#include "test_transparencia.moc"
