// The icons the build rendered from our SVG: the icon theme's PNGs, the window icon the
// program carries and the Windows icon, each the SVG itself at its size.
#include "ImagenCruda.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtTest>

#include <algorithm>

namespace {

const QString kSvg = QStringLiteral(TECLARINA_ICONO_SVG);
constexpr int kMayorDeVentana = 64;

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
        // Installed into the icon theme, and up to 64 px compiled into the program for its
        // windows.
        QStringList rutas{QStringLiteral(TECLARINA_ICONOS "/%1/" TECLARINA_ID ".png").arg(tamano)};
        if (lado <= kMayorDeVentana)
            rutas.append(QStringLiteral(":/icono/%1.png").arg(lado));
        for (const QString& ruta : rutas) {
            QImageReader lector(ruta);
            QCOMPARE(lector.format(), QByteArray("png"));
            const QImage imagen = lector.read();
            QCOMPARE(imagen.size(), QSize(lado, lado));
            QCOMPARE(imagen.convertToFormat(QImage::Format_ARGB32), esperada);
        }
    }

    // Window managers draw no larger icon, and every size the program carries goes with
    // its window to the X server before the window shows.
    void iconoDeVentanaSinTamanosGrandes()
    {
        const QStringList archivos = QDir(QStringLiteral(":/icono")).entryList(QDir::Files);
        QList<int> lados;
        for (const QString& archivo : archivos)
            lados.append(QFileInfo(archivo).baseName().toInt());
        std::sort(lados.begin(), lados.end());
        QCOMPARE(lados, QList<int>({16, 24, 32, 48, 64}));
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
