// The icons the build rendered from our SVG: the icon theme's PNGs, the window icon the
// program carries (in its pictures' stored form) and the Windows icon, each the SVG itself
// at its size.
#include "assets/ImagenCruda.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

const QString kSvg = QStringLiteral(TECLARINA_ICONO_SVG);

// The SVG as rasterizar renders it, in the form a PNG keeps (alpha not premultiplied).
QImage Esperada(int lado)
{
    return imagen_cruda::RenderizarSvg(kSvg, QSize(lado, lado))
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PruebaIconos : public QObject {
    Q_OBJECT

private slots:
    void pngs_data()
    {
        QTest::addColumn<int>("lado");
        for (int lado : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", lado) << lado;
    }
    void pngs()
    {
        QFETCH(int, lado);
        const QImage esperada = Esperada(lado);
        QVERIFY(!esperada.isNull());
        const QString tamano = QStringLiteral("%1x%1").arg(lado);
        QImageReader lector(
            QStringLiteral(TECLARINA_ICONOS "/%1/" TECLARINA_ID ".png").arg(tamano));
        QCOMPARE(lector.format(), QByteArray("png"));
        const QImage imagen = lector.read();
        QCOMPARE(imagen.size(), QSize(lado, lado));
        QCOMPARE(imagen.convertToFormat(QImage::Format_ARGB32), esperada);
    }

    // The sizes window managers draw, and no larger one: every size the program carries
    // goes with its window to the X server before the window shows.
    void iconoDeVentana()
    {
        const QDir carpeta(QStringLiteral(":/icono"));
        QStringList esperados;
        for (int lado : {16, 24, 32, 48, 64}) {
            const QString archivo = QStringLiteral("icono-%1x%1.raw").arg(lado);
            esperados.append(archivo);
            QFile recurso(carpeta.filePath(archivo));
            QVERIFY2(recurso.open(QIODevice::ReadOnly), qPrintable(archivo));
            const QByteArray datos = recurso.readAll();
            const QImage imagen =
                imagen_cruda::Imagen::Leer(reinterpret_cast<const uchar*>(datos.data()),
                                           datos.size(), QSize(lado, lado))
                    .Completa();
            QVERIFY2(!imagen.isNull(), qPrintable(archivo));
            QCOMPARE(imagen.convertToFormat(QImage::Format_ARGB32), Esperada(lado));
        }
        esperados.sort();
        QStringList hay = carpeta.entryList(QDir::Files);
        hay.sort();
        QCOMPARE(hay, esperados);
    }

    void icoDeWindows()
    {
        QImageReader lector(QStringLiteral(TECLARINA_ICO));
        QCOMPARE(lector.format(), QByteArray("ico"));
        QCOMPARE(lector.imageCount(), 7);
        QList<int> lados;
        do {
            const QImage imagen = lector.read();
            QCOMPARE(imagen.width(), imagen.height());
            QCOMPARE(imagen.convertToFormat(QImage::Format_ARGB32), Esperada(imagen.width()));
            lados.append(imagen.width());
        } while (lector.jumpToNextImage());
        QCOMPARE(lados, QList<int>({16, 24, 32, 48, 64, 128, 256}));
    }
};

QTEST_MAIN(PruebaIconos)
#include "test_iconos.moc"
