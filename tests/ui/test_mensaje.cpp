#include "engine/MotorPractica.h"
#include "tests/ui/Ayudas.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/GuardaTeclas.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/ventanas/untMensaje.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QtTest>

class PruebaMensaje : public QObject {
    Q_OBJECT
    static constexpr qint64 kSinReloj = std::numeric_limits<qint64>::min();
    // The window system's clock is known, but the key carries no timestamp (0), as keys
    // passed on by a screen reader do.
    static constexpr qint64 kSinMarca = std::numeric_limits<qint64>::max();

private slots:
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    void disposicion_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("zona");
        QTest::addColumn<QString>("texto");
        QTest::newRow("lblMensaje") << "lblMensaje" << QRect(237, 64, 380, 161) << "";
        QTest::newRow("AdvGlowButton1")
            << "AdvGlowButton1" << QRect(386, 284, 143, 25) << "&Empezar otra vez";
        QTest::newRow("btnCerrar") << "btnCerrar" << QRect(546, 284, 89, 25) << "&Finalizar";
    }
    void disposicion()
    {
        QFETCH(QString, nombre);
        QFETCH(QRect, zona);
        QFETCH(QString, texto);
        TfrmMensaje dialogo(nullptr);
        auto* control = dialogo.findChild<QWidget*>(nombre);
        QVERIFY(control);
        QCOMPARE(QRect(control->mapTo(&dialogo, QPoint(0, 0)), control->size()), zona);
        if (auto* boton = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(boton->text(), texto);
            QCOMPARE(boton->focusPolicy(), Qt::NoFocus);
        }
    }

    void ventanaFijaSinBordeCentrada()
    {
        TfrmMensaje dialogo(nullptr);
        QCOMPARE(dialogo.minimumSize(), QSize(651, 321));
        QCOMPARE(dialogo.maximumSize(), QSize(651, 321));
        QVERIFY(dialogo.windowFlags() & Qt::FramelessWindowHint);
        dialogo.show();
        QCOMPARE(dialogo.geometry().center(),
                 QGuiApplication::primaryScreen()->geometry().center());
    }

    // Every congratulation the game can show fits the label, wrapped at 380 pixels.
    void mensajesCabenEnLaEtiqueta()
    {
        TfrmMensaje dialogo(nullptr);
        QLabel* etiqueta = Hijo<QLabel>(dialogo, "lblMensaje");
        QCOMPARE(etiqueta->font().pixelSize(), 29);
        QCOMPARE(etiqueta->palette().color(QPalette::WindowText), QColor(0, 79, 117));
        const int renglon = etiqueta->fontMetrics().height();
        for (std::string_view mensaje : motor::mensajes) {
            const QString texto = QString::fromUtf8(mensaje.data(), qsizetype(mensaje.size()));
            EstablecerMensaje(dialogo, texto);
            QCOMPARE(etiqueta->text(), texto);
            QCOMPARE(etiqueta->width(), 380);
            const int alto = etiqueta->heightForWidth(380);
            QVERIFY2(alto > renglon, qPrintable(texto)); // wraps: longer than one line
            QVERIFY2(alto <= 161, qPrintable(texto));
        }
    }

    void botonesCierranConSuResultado_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("resultado");
        QTest::newRow("Empezar otra vez") << "AdvGlowButton1" << int(QDialog::Accepted);
        QTest::newRow("Finalizar") << "btnCerrar" << int(QDialog::Rejected);
    }
    void botonesCierranConSuResultado()
    {
        QFETCH(QString, boton);
        QFETCH(int, resultado);
        TfrmMensaje dialogo(nullptr);
        dialogo.open();
        dialogo.setResult(-1); // showing resets it to 0
        QTest::mouseClick(dialogo.findChild<BotonBrillante*>(boton), Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), resultado);
    }

    void teclado_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("letra") << int(Qt::Key_A) << false;
    }
    void teclado()
    {
        QFETCH(int, tecla);
        QFETCH(bool, cierra);
        TfrmMensaje dialogo(nullptr);
        qint64 ahora = 0;
        dialogo.guarda.FijarRelojes([&] { return ahora; }, [] { return std::nullopt; });
        dialogo.open();
        dialogo.setResult(-1); // showing resets it to 0
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        ahora = GuardaTeclas::kEsperaMs;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialogo,
                        Qt::Key(tecla));
        QCOMPARE(dialogo.isVisible(), !cierra);
        QCOMPARE(dialogo.result(), cierra ? int(QDialog::Rejected) : -1);
    }

    // A key reaching the dialog: `llegada` ms after it was shown; pressed `pulsada` ms after
    // the show on the window system's clock, kSinReloj where that clock is not known, or
    // kSinMarca for a key without a timestamp.
    void guardaDeTeclas_data()
    {
        QTest::addColumn<qint64>("llegada");
        QTest::addColumn<qint64>("pulsada");
        QTest::addColumn<bool>("repetida");
        QTest::addColumn<bool>("admitida");
        QTest::newRow("al mostrarse") << qint64(0) << kSinReloj << false << false;
        QTest::newRow("a los 499 ms") << qint64(499) << kSinReloj << false << false;
        QTest::newRow("a los 500 ms") << qint64(500) << kSinReloj << false << true;
        QTest::newRow("mucho después") << qint64(60000) << kSinReloj << false << true;
        QTest::newRow("repetida al mantenerla") << qint64(900) << kSinReloj << true << false;
        QTest::newRow("pulsada antes de mostrarse, llegada tarde")
            << qint64(900) << qint64(-40) << false << false;
        QTest::newRow("pulsada en el primer medio segundo, llegada tarde")
            << qint64(900) << qint64(300) << false << false;
        QTest::newRow("pulsada y llegada tras medio segundo")
            << qint64(900) << qint64(600) << false << true;
        QTest::newRow("pulsada tras medio segundo, llegada antes")
            << qint64(400) << qint64(600) << false << false;
        QTest::newRow("sin marca, llegada antes") << qint64(499) << kSinMarca << false << false;
        QTest::newRow("sin marca, llegada tras medio segundo")
            << qint64(500) << kSinMarca << false << true;
        QTest::newRow("sin marca, repetida") << qint64(900) << kSinMarca << true << false;
    }
    void guardaDeTeclas()
    {
        QFETCH(qint64, llegada);
        QFETCH(qint64, pulsada);
        QFETCH(bool, repetida);
        QFETCH(bool, admitida);
        // Both clocks far from zero, the server's just before its 32-bit wrap.
        const qint64 inicio = 1'000'000;
        const quint64 inicioServidor = 0xFFFFFF00;
        qint64 ahora = inicio;
        GuardaTeclas guarda;
        guarda.FijarRelojes([&] { return ahora; },
                            [&]() -> std::optional<quint64> {
                                if (pulsada == kSinReloj)
                                    return std::nullopt;
                                return inicioServidor;
                            });
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", repetida);
        QVERIFY(!guarda.Admite(tecla)); // never before it is shown
        guarda.Mostrada();
        ahora = inicio + llegada;
        if (pulsada != kSinReloj && pulsada != kSinMarca)
            tecla.setTimestamp(quint32(inicioServidor + quint64(pulsada)));
        QCOMPARE(guarda.Admite(tecla), admitida);
    }

    // Keys that reach the dialog too early do nothing; once the wait is over, Space ends it.
    void teclasTempranasNoCierran()
    {
        TfrmMensaje dialogo(nullptr);
        qint64 ahora = 0;
        dialogo.guarda.FijarRelojes([&] { return ahora; }, [] { return std::nullopt; });
        dialogo.open();
        dialogo.setResult(-1); // showing resets it to 0
        ahora = 120;
        QTest::keyClick(&dialogo, Qt::Key_Space);
        QTest::keyClick(&dialogo, Qt::Key_Return);
        QVERIFY(dialogo.isVisible());
        ahora = 620;
        QTest::keyClick(&dialogo, Qt::Key_Space);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
    }

    // A key without a timestamp, where the window system stamps keys, still ends the dialog
    // once the wait is over; before, it does nothing.
    void teclaSinMarcaCierraTrasLaEspera()
    {
        TfrmMensaje dialogo(nullptr);
        qint64 ahora = 0;
        // An hour after the server started: a stamp of 0 would be long before the show.
        dialogo.guarda.FijarRelojes([&] { return ahora; },
                                    []() -> std::optional<quint64> { return 3'600'000; });
        dialogo.open();
        dialogo.setResult(-1); // showing resets it to 0
        ahora = 499;
        QKeyEvent antes(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCOMPARE(antes.timestamp(), quint64(0));
        QApplication::sendEvent(&dialogo, &antes);
        QVERIFY(dialogo.isVisible());
        ahora = 500;
        QKeyEvent despues(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(&dialogo, &despues);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
    }

    // The mnemonic's letter is underlined where the style underlines them (Linux's does):
    // the caption drawn with "&" differs from the one without only at its first letter,
    // down to a line under the baseline.
    void mnemonicoSubrayado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("Finalizar") << "Finalizar" << 1.0;
        QTest::newRow("Empezar otra vez") << "Empezar otra vez" << 1.0;
        QTest::newRow("Finalizar a 1,75") << "Finalizar" << 1.75;
    }
    void mnemonicoSubrayado()
    {
        QFETCH(QString, texto);
        QFETCH(qreal, factor);
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut));
        QWidget padre;
        BotonBrillante con("&" + texto, &padre);
        BotonBrillante sin(texto, &padre);
        for (BotonBrillante* boton : {&con, &sin}) {
            boton->setGeometry(0, 0, 143, 25);
        }
        escala::Aplicar(&padre, factor);
        const QImage a = con.grab().toImage();
        const QImage b = sin.grab().toImage();
        QCOMPARE(a.size(), b.size());
        const QFontMetrics medidas(con.font());
        const QRect caja = medidas.boundingRect(con.rect(), Qt::AlignCenter, texto);
        const int base = caja.top() + medidas.ascent();
        // Below the baseline, where no letter of these captions reaches, the two differ only
        // by the line under the first letter.
        QRect bajoLaBase;
        for (int y = base + 1; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    bajoLaBase |= QRect(x, y, 1, 1);
        QVERIFY(!bajoLaBase.isEmpty());
        QVERIFY(bajoLaBase.bottom() <= base + medidas.descent());
        const int ancho = medidas.horizontalAdvance(texto[0]);
        QVERIFY2(bajoLaBase.width() >= ancho / 2 && bajoLaBase.width() <= ancho + 2,
                 qPrintable(QStringLiteral("%1 wide under a letter %2 wide")
                                .arg(bajoLaBase.width())
                                .arg(ancho)));
        QVERIFY(bajoLaBase.left() >= caja.left() - 2);
    }

    void modalDevuelveAceptadoAlEmpezarOtraVez()
    {
        TfrmMensaje dialogo(nullptr);
        EstablecerMensaje(dialogo, "Genial");
        QTimer::singleShot(0, &dialogo,
                           [&] { Hijo<BotonBrillante>(dialogo, "AdvGlowButton1")->click(); });
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(PruebaMensaje)
#include "test_mensaje.moc"
