#include "ui/controles/EtiquetaMarcado.h"

#include <QPainter>
#include <QtTest>

namespace {

const QColor kFondo(255, 255, 255);

// The colours of the inked columns of `imagen`, left to right, with runs of the same
// colour merged: each column takes the colour, of `colores`, that its darkest pixel is;
// columns with only antialiased edges, blends of two colours, count for none.
QList<QColor> ColoresDeIzquierdaADerecha(const QImage& imagen, const QList<QColor>& colores)
{
    QList<QColor> orden;
    for (int x = 0; x < imagen.width(); ++x) {
        int masOscuro = -1;
        int menorLuz = 255 * 3;
        for (int y = 0; y < imagen.height(); ++y) {
            const QColor c = imagen.pixelColor(x, y);
            const int luz = c.red() + c.green() + c.blue();
            if (luz < menorLuz) {
                menorLuz = luz;
                masOscuro = y;
            }
        }
        if (menorLuz > 255 * 3 - 200) // background or a faint antialiased edge
            continue;
        const QColor c = imagen.pixelColor(x, masOscuro);
        const auto distancia = [&](const QColor& d) {
            return qAbs(c.red() - d.red()) + qAbs(c.green() - d.green()) +
                   qAbs(c.blue() - d.blue());
        };
        const QColor cercano = *std::min_element(
            colores.begin(), colores.end(),
            [&](const QColor& a, const QColor& b) { return distancia(a) < distancia(b); });
        if (distancia(cercano) > 120)
            continue;
        if (orden.isEmpty() || orden.back() != cercano)
            orden.append(cercano);
    }
    return orden;
}

QImage Pintar(EtiquetaMarcado& etiqueta)
{
    QImage imagen(etiqueta.size(), QImage::Format_RGB32);
    imagen.fill(kFondo);
    etiqueta.render(&imagen, QPoint(), QRegion(), QWidget::RenderFlags());
    return imagen;
}

} // namespace

class PruebaEtiqueta : public QObject {
    Q_OBJECT

private slots:
    void leeTramosYAlineacion()
    {
        const ParrafoMarcado p = LeerMarcado(
            u"<P align=\"center\"><FONT color=\"#008000\">ca</FONT><font color='#FF0000'>s</font>a"
            u" &lt; 2<B>x</B></P>",
            Qt::black);
        QCOMPARE(p.alineacion, Qt::AlignHCenter);
        const QList<TramoMarcado> esperados{
            {"ca", QColor("#008000")}, {"s", QColor("#FF0000")}, {"a &lt; 2x", Qt::black}};
        QCOMPARE(p.tramos, esperados);
        QCOMPARE(p.TextoPlano(), QString("casa &lt; 2x"));

        // A '<' that opens no tag stays text; an unclosed FONT colours to the end.
        const ParrafoMarcado suelto = LeerMarcado(u"<FONT color=\"#0000FF\">a<b", Qt::black);
        QCOMPARE(suelto.tramos, (QList<TramoMarcado>{{"a<b", QColor("#0000FF")}}));
        QCOMPARE(suelto.alineacion, Qt::AlignLeft);
    }

    // Every run is painted in its own colour, in order, whether the word is new or the
    // same word recoloured after a key press; in ordinary type, and in the large type of a
    // full screen, which Qt draws as outlines.
    void pintaCadaTramoEnSuColor_data()
    {
        QTest::addColumn<int>("pixeles");
        QTest::newRow("57 pixels") << 57;
        QTest::newRow("190 pixels, full screen") << 190;
    }
    void pintaCadaTramoEnSuColor()
    {
        QFETCH(int, pixeles);
        const QColor verde(0, 128, 0), rojo(255, 0, 0), azul(0, 0, 128);
        EtiquetaMarcado etiqueta;
        etiqueta.resize(600 * pixeles / 57, 90 * pixeles / 57);
        QFont fuente("Liberation Sans");
        fuente.setPixelSize(pixeles);
        etiqueta.setFont(fuente);
        QPalette paleta = etiqueta.palette();
        paleta.setColor(QPalette::WindowText, azul);
        etiqueta.setPalette(paleta);

        etiqueta.FijarMarcado("<P align=\"center\">mundo</P>");
        QCOMPARE(ColoresDeIzquierdaADerecha(Pintar(etiqueta), {verde, rojo, azul}),
                 QList<QColor>{azul});

        etiqueta.FijarMarcado("<P align=\"center\"><FONT color=\"#008000\">mu</FONT>"
                              "<FONT color=\"#FF0000\">n</FONT>do</P>");
        QCOMPARE(ColoresDeIzquierdaADerecha(Pintar(etiqueta), {verde, rojo, azul}),
                 (QList<QColor>{verde, rojo, azul}));

        etiqueta.FijarMarcado("<P align=\"center\"><FONT color=\"#008000\">mund</FONT>o</P>");
        QCOMPARE(ColoresDeIzquierdaADerecha(Pintar(etiqueta), {verde, rojo, azul}),
                 (QList<QColor>{verde, azul}));

        // The glyphs stay where the plain word has them, and the red run covers the "n" alone.
        etiqueta.FijarMarcado("<P align=\"center\"><FONT color=\"#008000\">mu</FONT>"
                              "<FONT color=\"#FF0000\">n</FONT>do</P>");
        const QImage coloreada = Pintar(etiqueta);
        etiqueta.FijarMarcado("<P align=\"center\">mundo</P>");
        const QImage plana = Pintar(etiqueta);
        const QFontMetricsF medidas(etiqueta.font());
        const qreal inicio = (etiqueta.width() - medidas.horizontalAdvance("mundo")) / 2;
        const qreal rojoDesde = inicio + medidas.horizontalAdvance("mu");
        const qreal rojoHasta = rojoDesde + medidas.horizontalAdvance("n");
        for (int x = 0; x < plana.width(); ++x) {
            for (int y = 0; y < plana.height(); ++y) {
                const bool tinta = plana.pixelColor(x, y) != kFondo;
                QCOMPARE(coloreada.pixelColor(x, y) != kFondo, tinta);
                const QColor c = coloreada.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    QVERIFY2(x >= rojoDesde - 1 && x <= rojoHasta + 1,
                             qPrintable(QString::number(x)));
            }
        }

        // A different word, with a character outside the first one's.
        etiqueta.FijarMarcado("<P align=\"center\"><FONT color=\"#FF0000\">ñ</FONT>andú</P>");
        QCOMPARE(ColoresDeIzquierdaADerecha(Pintar(etiqueta), {verde, rojo, azul}),
                 (QList<QColor>{rojo, azul}));
    }
};

QTEST_MAIN(PruebaEtiqueta)
#include "test_etiqueta.moc"
