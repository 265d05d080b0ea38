#include "ui/Imagenes.h"

#include <QResource>
#include <QtTest>

namespace {

bool TieneAlgoPintado(const QImage& imagen)
{
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class PruebaImagenes : public QObject {
    Q_OBJECT

private slots:
    // Each picture prepared at build time is there and is, pixel for pixel, what rendering
    // its SVG at that size gives: a stale or misread raster shows up here.
    void preparadaIgualQueSvg_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<qreal>("escala");
        const QList<std::pair<QString, QSize>> imagenes{
            {":/imagenes/engranaje.svg", {51, 51}},
            {":/imagenes/engranaje.svg", {81, 81}},
            {":/imagenes/camino.svg", {51, 51}},
            {":/imagenes/mano_izquierda.svg", {105, 100}},
            {":/imagenes/mano_derecha.svg", {105, 100}},
            {":/imagenes/pulgar.svg", {220, 220}},
            {":/imagenes/recompensa.svg", {880, 314}}};
        for (const qreal escala : {1.0, 2.0}) {
            for (const auto& [ruta, tamano] : imagenes)
                QTest::addRow("%s %dx%d at %gx", qPrintable(ruta.section('/', -1)), tamano.width(),
                              tamano.height(), escala)
                    << ruta << tamano << escala;
        }
    }
    void preparadaIgualQueSvg()
    {
        QFETCH(QString, ruta);
        QFETCH(QSize, tamano);
        QFETCH(qreal, escala);
        QString crudo = ruta;
        crudo.chop(4);
        const QSize pixeles = tamano * escala;
        QVERIFY(QResource(QStringLiteral("%1-%2x%3.raw")
                              .arg(crudo)
                              .arg(pixeles.width())
                              .arg(pixeles.height()))
                    .isValid());

        const QImage preparada = imagenes::Dibujo(ruta, tamano, escala);
        const QImage svg = imagenes::DibujoSvg(ruta, tamano, escala);
        QCOMPARE(preparada.size(), pixeles);
        QCOMPARE(preparada.devicePixelRatio(), escala);
        QCOMPARE(preparada.convertToFormat(QImage::Format_ARGB32_Premultiplied), svg);
        QVERIFY(TieneAlgoPintado(svg));
    }

    // Sizes and scales prepared for nothing still get the picture, crisp at device size.
    void otrosTamanosDesdeSvg_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<qreal>("escala");
        QTest::newRow("otro tamaño") << QSize(50, 50) << 1.0;
        QTest::newRow("pantalla 2x") << QSize(51, 51) << 2.0;
        QTest::newRow("pantalla 1,5x") << QSize(51, 51) << 1.5;
    }
    void otrosTamanosDesdeSvg()
    {
        QFETCH(QSize, tamano);
        QFETCH(qreal, escala);
        const QImage imagen = imagenes::Dibujo(":/imagenes/engranaje.svg", tamano, escala);
        QCOMPARE(imagen.size(), tamano * escala);
        QCOMPARE(imagen.devicePixelRatio(), escala);
        QVERIFY(TieneAlgoPintado(imagen));
    }

    void imagenInexistenteNoPintaNada()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file"));
        const QImage imagen = imagenes::Dibujo(":/imagenes/no_existe.svg", QSize(10, 10), 1);
        QCOMPARE(imagen.size(), QSize(10, 10));
        QVERIFY(!TieneAlgoPintado(imagen));
    }
};

QTEST_MAIN(PruebaImagenes)
#include "test_imagenes.moc"
