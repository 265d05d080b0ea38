#include "BotonBrillante.h"
#include "Estilo.h"
#include "MotorPractica.h"
#include "untMensaje.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class PruebaMensaje : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    void disposicion_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("zona");
        QTest::addColumn<QString>("texto");
        QTest::newRow("lblMensaje") << "lblMensaje" << QRect(237, 64, 380, 161) << "";
        QTest::newRow("AdvGlowButton1")
            << "AdvGlowButton1" << QRect(386, 284, 143, 25) << "Empezar otra vez";
        QTest::newRow("btnCerrar") << "btnCerrar" << QRect(546, 284, 89, 25) << "Finalizar";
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
        QLabel* etiqueta = dialogo.lblMensaje;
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
        dialogo.open();
        dialogo.setResult(-1); // showing resets it to 0
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialogo,
                        Qt::Key(tecla));
        QCOMPARE(dialogo.isVisible(), !cierra);
        QCOMPARE(dialogo.result(), cierra ? int(QDialog::Rejected) : -1);
    }

    void modalDevuelveAceptadoAlEmpezarOtraVez()
    {
        TfrmMensaje dialogo(nullptr);
        EstablecerMensaje(dialogo, "Genial");
        QTimer::singleShot(0, &dialogo, [&] { dialogo.AdvGlowButton1->click(); });
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(PruebaMensaje)
#include "test_mensaje.moc"
