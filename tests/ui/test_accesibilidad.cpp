// What a screen reader finds: names, roles and the slider's value, through QAccessible.
#include "BarraProgreso.h"
#include "BotonBrillante.h"
#include "Deslizador.h"
#include "Estilo.h"
#include "EtiquetaMarcado.h"
#include "ImagenSvg.h"
#include "ListaDesplegable.h"
#include "untConfiguracion.h"
#include "untMensaje.h"
#include "untPrincipal.h"

#include <QAccessible>
#include <QCheckBox>
#include <QtTest>

#include <memory>

namespace {

// The dialogs and the main window, built on demand by name.
std::unique_ptr<QWidget> Ventana(const QString& nombre)
{
    if (nombre == "principal")
        return std::make_unique<TfrmPrincipal>();
    if (nombre == "configuracion")
        return std::make_unique<TfrmConfiguracion>(nullptr);
    return std::make_unique<TfrmMensaje>(nullptr);
}

QAccessibleInterface* Interfaz(QWidget& ventana, const QString& control)
{
    auto* widget = ventana.findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

} // namespace

class PruebaAccesibilidad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    void nombresYPapeles_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("papel");
        const int boton = QAccessible::Button;
        QTest::newRow("engranaje") << "principal"
                                   << "Image4"
                                   << "Configuración" << int(QAccessible::Client);
        QTest::newRow("deslizador") << "configuracion"
                                    << "cmbTamanoPalabra"
                                    << "Nº Máximo de letras de Palabra" << int(QAccessible::Slider);
        QTest::newRow("casilla") << "configuracion"
                                 << "chkNoTildes"
                                 << "No mostrar las tildes" << int(QAccessible::CheckBox);
        QTest::newRow("Aceptar") << "configuracion"
                                 << "btnCerrar"
                                 << "Aceptar" << boton;
        QTest::newRow("Empezar otra vez") << "mensaje"
                                          << "AdvGlowButton1"
                                          << "Empezar otra vez" << boton;
        QTest::newRow("Finalizar") << "mensaje"
                                   << "btnCerrar"
                                   << "Finalizar" << boton;
    }
    void nombresYPapeles()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, control);
        QFETCH(QString, nombre);
        QFETCH(int, papel);
        const auto v = Ventana(ventana);
        QAccessibleInterface* interfaz = Interfaz(*v, control);
        QVERIFY(interfaz);
        QCOMPARE(interfaz->text(QAccessible::Name), nombre);
        QCOMPARE(int(interfaz->role()), papel);
    }

    // The letter list is labelled by the text above it (on Linux its name is its current
    // item's text, so the label is given as a relation).
    void listaEtiquetada()
    {
        TfrmConfiguracion dialogo(nullptr);
        QAccessibleInterface* lista =
            QAccessible::queryAccessibleInterface(dialogo.cmbSeleccionLetra);
        QVERIFY(lista);
        QCOMPARE(lista->role(), QAccessible::ComboBox);
        QStringList etiquetas;
        for (const auto& [otra, relacion] : lista->relations(QAccessible::Label))
            etiquetas << otra->text(QAccessible::Name);
        QCOMPARE(etiquetas, QStringList{"Selección letra"});
    }

    // The word label reads the word to type, and changes with the word only.
    void etiquetaDiceLaPalabra()
    {
        TfrmPrincipal ventana;
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(ventana.lblTexto);
        QVERIFY(interfaz);
        QCOMPARE(interfaz->role(), QAccessible::StaticText);
        const auto nombreDe = [](const std::u32string& palabra) {
            return "Escribe: " + QString::fromStdU32String(palabra);
        };
        const std::u32string primera = ventana.motor().palabraActual();
        QCOMPARE(interfaz->text(QAccessible::Name), nombreDe(primera));

        // A right key recolours the word, a wrong one too: the name stays.
        ventana.FormKeyPress(primera[0]);
        ventana.FormKeyPress(U'1');
        QCOMPARE(interfaz->text(QAccessible::Name), nombreDe(primera));

        // The word finished, the next one is named (the same word may come again).
        for (std::size_t i = 1; i < primera.size(); ++i)
            ventana.FormKeyPress(primera[i]);
        QCOMPARE(ventana.pbBar->posicion(), 2);
        QCOMPARE(interfaz->text(QAccessible::Name), nombreDe(ventana.motor().palabraActual()));
    }

    void deslizadorDaYTomaSuValor()
    {
        TfrmConfiguracion dialogo(nullptr);
        QAccessibleInterface* interfaz =
            QAccessible::queryAccessibleInterface(dialogo.cmbTamanoPalabra);
        QVERIFY(interfaz);
        QAccessibleValueInterface* valor = interfaz->valueInterface();
        QVERIFY(valor);
        QCOMPARE(valor->currentValue().toInt(), 16);
        QCOMPARE(valor->minimumValue().toInt(), 4);
        QCOMPARE(valor->maximumValue().toInt(), 16);
        QCOMPARE(valor->minimumStepSize().toInt(), 4);
        QCOMPARE(interfaz->text(QAccessible::Value), "16");

        QTest::keyClick(dialogo.cmbTamanoPalabra, Qt::Key_Left);
        QCOMPARE(valor->currentValue().toInt(), 12);
        QCOMPARE(interfaz->text(QAccessible::Value), "12");

        // Set from a screen reader: it rests where a drag to that value would.
        valor->setCurrentValue(6.5);
        QCOMPARE(dialogo.posicionTamano(), 8);
        valor->setCurrentValue(40);
        QCOMPARE(dialogo.posicionTamano(), 16);
    }
};

QTEST_MAIN(PruebaAccesibilidad)
#include "test_accesibilidad.moc"
