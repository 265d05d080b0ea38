/*
 * Checks the raster pictures against the SVGs they come from. Each picture prepared at build time
 * must be present and match the SVG rendered at the same size and device ratio, and any other size
 * must still come out at device pixels. The large build-time rendering, scaled down, must stay
 * within an average of two shades per channel of the SVG. The raw encoding must round-trip and
 * refuse damaged bytes, ImagenSvg must repaint exactly the region asked for, and a missing file
 * must paint nothing. Muestra feeds both encoding tests, and Leida wraps
 * imagen_cruda::Imagen::Leer for a QByteArray.
 */
#include "assets/ImagenCruda.h"
#include "ui/Imagenes.h"
#include "ui/controles/ImagenSvg.h"

#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <QtTest>

namespace {

// Returns true at the first pixel with non-zero alpha, scanning row by row; a fully transparent or
// empty image gives false.
bool TieneAlgoPintado(const QImage& imagen)
{
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y)) != 0)
                return true;
    return false;
}

// A small picture with runs, single pixels and transparency: stored and read back.
QImage Muestra()
{
    // The fill makes every pixel outside the ellipse alpha 0, so the encoder sees transparent runs
    // at both ends of each row.
    QImage imagen(37, 5, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(QColor(200, 30, 60, 180));
    // Antialiasing with alpha 180 gives partly transparent edge pixels, with long runs of one
    // colour across the middle rows.
    pintor.drawEllipse(QRectF(3.5, 0.5, 29, 4));
    pintor.end();
    // The ellipse's box ends at x 32.5, so this lone opaque pixel stands apart and the last row
    // ends on a single pixel unlike its neighbours.
    imagen.setPixel(36, 4, qRgba(1, 2, 3, 255));
    return imagen;
}

// The reader gets the bytes, their count and the size it must expect; the tests pass a wrong size
// on purpose to see it refused.
imagen_cruda::Imagen Leida(const QByteArray& datos, QSize pixeles)
{
    return imagen_cruda::Imagen::Leer(reinterpret_cast<const uchar*>(datos.constData()),
                                      datos.size(), pixeles);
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
        // Each pair is a resource path and a logical size; with the two scales below this gives 14
        // rows.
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
        // Dropping the 4 characters of ".svg" builds the raw name, e.g. engranaje.svg at 51x51 and
        // scale 2 looks for ":/imagenes/engranaje-102x102.raw".
        QString crudo = ruta;
        crudo.chop(4);
        const QSize pixeles = tamano * escala;
        // Fails when no raw picture for that device size was compiled in, before any drawing is
        // compared.
        QVERIFY(QResource(QStringLiteral("%1-%2x%3.raw")
                              .arg(crudo)
                              .arg(pixeles.width())
                              .arg(pixeles.height()))
                    .isValid());

        const QImage preparada = imagenes::Dibujo(ruta, tamano, escala);
        const QImage svg = imagenes::DibujoSvg(ruta, tamano, escala);
        // Both the device size and the ratio must match, so the picture paints at its logical
        // size.
        QCOMPARE(preparada.size(), pixeles);
        QCOMPARE(preparada.devicePixelRatio(), escala);
        // Converted first because the raw picture may come back in another format; the comparison
        // is then exact, pixel for pixel.
        QCOMPARE(preparada.convertToFormat(QImage::Format_ARGB32_Premultiplied), svg);
        // Two blank images would compare equal, so the SVG must have painted something.
        QVERIFY(TieneAlgoPintado(svg));
    }

    // Sizes and scales prepared for nothing still get the picture, crisp at device size.
    void otrosTamanosDesdeSvg_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<qreal>("escala");
        // None of these sizes is among the prepared ones; at 1.5 the device size is 51 × 1.5 =
        // 76.5, which QSize rounds to 77.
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

    // Where the toolkit has no SVG module (Windows), sizes not prepared are scaled from a
    // large rendering made at build time: it must look like the SVG rendered at that size.
    void grandeEscaladoComoSvg_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QSize>("pixeles");
        QTest::newRow("engranaje al 125 %") << ":/imagenes/engranaje.svg" << QSize(64, 64);
        QTest::newRow("recompensa al 150 %") << ":/imagenes/recompensa.svg" << QSize(1320, 471);
        QTest::newRow("recompensa encogida") << ":/imagenes/recompensa.svg" << QSize(704, 251);
        QTest::newRow("pulgar al 175 %") << ":/imagenes/pulgar.svg" << QSize(385, 385);
        QTest::newRow("mano a su tamaño grande")
            << ":/imagenes/mano_derecha.svg" << QSize(315, 300);
        QTest::newRow("animal") << ":/imagenes/animales/gato.svg" << QSize(72, 72);
    }
    void grandeEscaladoComoSvg()
    {
        QFETCH(QString, ruta);
        QFETCH(QSize, pixeles);
        // Both are made at the exact device size, so the loop below compares the same pixel grid.
        const QImage escalada = imagen_cruda::DesdeGrande(ruta, pixeles);
        const QImage svg = imagen_cruda::RenderizarSvg(ruta, pixeles);
        QCOMPARE(escalada.size(), pixeles);
        // The same format is needed because the loop reads every pixel of both as a 32-bit QRgb.
        QCOMPARE(escalada.format(), svg.format());
        // Edges differ by a shade where the two antialias differently; a wrong picture, a
        // stretched one or lost transparency differs by far more.
        double diferencia = 0;
        for (int y = 0; y < pixeles.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(escalada.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(svg.constScanLine(y));
            for (int x = 0; x < pixeles.width(); ++x)
                diferencia +=
                    std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                    std::abs(qBlue(a[x]) - qBlue(b[x])) + std::abs(qAlpha(a[x]) - qAlpha(b[x]));
        }
        // The summed absolute differences of four channels are divided per channel and pixel; at
        // 64x64 the divisor is 4 × 4096 = 16384.
        const double media = diferencia / (4.0 * pixeles.width() * pixeles.height());
        QVERIFY2(media < 2.0, qPrintable(QStringLiteral("differs by %1 on average").arg(media)));
    }

    // Whatever is stored comes back pixel for pixel, also rows longer than a run can be.
    void guardadaYLeida_data()
    {
        QTest::addColumn<QImage>("imagen");
        QTest::addColumn<QImage::Format>("formato");
        // The picture with transparency must come back premultiplied, and the opaque one as RGB32.
        QTest::newRow("con transparencia") << Muestra() << QImage::Format_ARGB32_Premultiplied;
        QImage opaca(9, 3, QImage::Format_RGB32);
        opaca.fill(QColor(10, 20, 30));
        opaca.setPixel(4, 1, qRgb(250, 0, 0));
        QTest::newRow("opaca") << opaca << QImage::Format_RGB32;
        // A row of 70000 pixels is longer than a 16-bit count holds, so the encoder has to split
        // it; the black last pixel checks that the split ends in the right place.
        QImage larga(70000, 2, QImage::Format_RGB32);
        larga.fill(Qt::white);
        larga.setPixel(69999, 1, qRgb(0, 0, 0));
        QTest::newRow("filas de más de 65535") << larga << QImage::Format_RGB32;
    }
    void guardadaYLeida()
    {
        QFETCH(QImage, imagen);
        QFETCH(QImage::Format, formato);
        const QByteArray datos = imagen_cruda::Codificar(imagen);
        const imagen_cruda::Imagen leida = Leida(datos, imagen.size());
        QVERIFY(!leida.isNull());
        QCOMPARE(leida.format(), formato);
        // Both sides are converted to one format, so only pixel values are compared.
        QCOMPARE(leida.Completa().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Data for 37 columns claimed as 38 must be refused, so the reader checks the size it is
        // told against the data.
        QVERIFY(Leida(datos, imagen.size() + QSize(1, 0)).isNull());
    }

    // Damaged data is refused whole, never painted past a row's end.
    void datosDanadosNoSeLeen_data()
    {
        QTest::addColumn<int>("posicion"); // of a 16-bit little-endian number; -1: truncate
        QTest::addColumn<int>("valor");
        // The sample's 5 rows: header 16 bytes, then 6 row starts, then the runs.
        const int pixeles = 16 + 4 * 6;
        const QByteArray datos = imagen_cruda::Codificar(Muestra());
        // The arithmetic takes each run as 6 bytes, 4 of them in a block ahead of the 16-bit
        // lengths; largos is where those lengths begin, so rows writing there hit the first run's
        // length.
        const int tramos = int(datos.size() - pixeles) / 6;
        const int largos = pixeles + 4 * tramos;
        QTest::newRow("otra marca") << 0 << 0x5854;
        // The format is read at byte 12; another format there must not be accepted.
        QTest::newRow("otro formato") << 12 << int(QImage::Format_RGB888);
        QTest::newRow("recortada") << -1 << 0;
        QTest::newRow("un tramo vacío") << largos << 0;
        QTest::newRow("un tramo más largo que la fila") << largos << 40;
        // Byte 24 holds the third row's start; zero there puts it before the second row's.
        QTest::newRow("filas desordenadas") << 16 + 4 * 2 << 0;
        // Byte 32 is the fifth row's start; 0x7FFF sends it past the data's runs.
        QTest::newRow("una fila fuera de los tramos") << 16 + 4 * 4 << 0x7FFF;
    }
    void datosDanadosNoSeLeen()
    {
        QFETCH(int, posicion);
        QFETCH(int, valor);
        const QImage muestra = Muestra();
        QByteArray datos = imagen_cruda::Codificar(muestra);
        // The undamaged data must read, so the refusal below comes from the damage alone.
        QVERIFY(!Leida(datos, muestra.size()).isNull());
        if (posicion < 0)
            datos.chop(1);
        else
            qToLittleEndian(quint16(valor), datos.data() + posicion);
        QVERIFY(Leida(datos, muestra.size()).isNull());
    }

    // The picture under the tiles is painted a band at a time, and only where asked: each
    // part repainted shows exactly that part of the picture.
    void partesDeLaRecompensa_data()
    {
        QTest::addColumn<QRect>("parte");
        QTest::newRow("entera") << QRect(0, 0, 880, 314);
        QTest::newRow("una casilla") << QRect(110, 105, 110, 104);
        QTest::newRow("entre bandas") << QRect(13, 7, 190, 27);
        QTest::newRow("la última fila") << QRect(0, 313, 880, 1);
        QTest::newRow("un píxel") << QRect(879, 0, 1, 1);
    }
    void partesDeLaRecompensa()
    {
        QFETCH(QRect, parte);
        ImagenSvg imagen(":/imagenes/recompensa.svg");
        imagen.resize(880, 314);
        // The widget's own device ratio is used, so the test holds on whatever screen it runs.
        const qreal escala = imagen.devicePixelRatioF();
        const QImage esperada = imagenes::Dibujo(":/imagenes/recompensa.svg", {880, 314}, escala)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage pintada(imagen.size() * escala, QImage::Format_ARGB32_Premultiplied);
        pintada.setDevicePixelRatio(escala);
        // Magenta marks every pixel the widget did not paint, so any paint outside the part shows
        // up.
        pintada.fill(Qt::magenta);
        // Rendering puts the part's corner at the offset given.
        imagen.render(&pintada, parte.topLeft(), QRegion(parte), QWidget::RenderFlags());
        // The part in device pixels; "una casilla" at 2x covers 220x208 from (220, 210).
        const QRect pixeles(parte.topLeft() * escala, parte.size() * escala);
        for (int y = 0; y < pintada.height(); ++y)
            for (int x = 0; x < pintada.width(); ++x) {
                // Inside the part a pixel must equal Dibujo's at the same place; outside it must
                // still be the magenta fill.
                const QRgb debe = pixeles.contains(x, y) ? esperada.pixel(x, y) : qRgb(255, 0, 255);
                if (pintada.pixel(x, y) != debe)
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2) differs at %3x").arg(x).arg(y).arg(escala)));
            }
    }

    void imagenInexistenteNoPintaNada()
    {
        // The missing file's warning is expected here; without it the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file"));
        const QImage imagen = imagenes::Dibujo(":/imagenes/no_existe.svg", QSize(10, 10), 1);
        // A missing picture still gives an image of the size asked for, with nothing painted on
        // it.
        QCOMPARE(imagen.size(), QSize(10, 10));
        QVERIFY(!TieneAlgoPintado(imagen));
        // The scaled path gives a null image instead.
        QVERIFY(imagen_cruda::DesdeGrande(":/imagenes/no_existe.svg", QSize(10, 10)).isNull());
    }
};

QTEST_MAIN(PruebaImagenes)
#include "test_imagenes.moc"
