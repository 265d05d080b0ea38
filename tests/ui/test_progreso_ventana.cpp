/*
 * Checks the progress chart, the miss colour scale and the progress window built from hand-made
 * DatosProgreso. Each window is constructed directly with its data and a layout, and its children
 * are then found by object name through Hijo. Colours are read from pictures grabbed off the
 * on-screen keyboard, at a point inside each key's rect. Chart geometry is checked through the
 * points and data zone that GraficoProgreso exposes, at its unscaled size and at a 0.75 scale
 * inherited from a parent. Partidas supplies synthetic games whose values stay in plain ranges, so
 * the checks depend on how many games there are, not on what they hold.
 */
#include "tests/ui/Ayudas.h"
// "Mi progreso": the chart with none, one or thousands of games, the keyboard coloured by
// misses, the keys to practise, the export button and the window's scale.
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/EtiquetaRecortada.h"
#include "ui/controles/GraficoProgreso.h"
#include "ui/controles/LeyendaFallos.h"
#include "ui/controles/TecladoPantalla.h"
#include "ui/controles/TeclasRepaso.h"
#include "ui/ventanas/untProgreso.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Builds `cuantas` games 600 seconds apart. Words per minute cycle through 2 + (i % 37) × 0.5,
// that is 2 to 20 in half steps, and accuracy through 60 + (i % 41), that is 60 to 100, so large
// lists mix many distinct values.
QList<PuntoPartida> Partidas(int cuantas)
{
    QList<PuntoPartida> partidas;
    const QDateTime inicio(QDate(2026, 1, 7), QTime(9, 30));
    for (int i = 0; i < cuantas; ++i)
        partidas.append({inicio.addSecs(i * 600), 2 + (i % 37) * 0.5, 60.0 + (i % 41)});
    return partidas;
}

// The colour in the middle of a key's face, clear of its caption, on a picture of `teclado`.
QColor ColorDeTecla(const TecladoPantalla& teclado, const QImage& imagen, const char* tecla)
{
    const QRect zona = teclado.ZonaTecla(tecla);
    // An offset of 6 pixels right and down from the key's top-left corner lands on the face rather
    // than on the border or the caption, provided keys are larger than that.
    return imagen.pixelColor(zona.left() + 6, zona.top() + 6);
}

} // namespace

class PruebaProgreso : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot, so grabbed pictures and text widths are measured with the fonts
    // it registers.
    void initTestCase() { estilo::RegistrarSustitutosFuentes(); }

    void laGraficaDibujaCualquierNumeroDePartidasDentroDeSuZona_data()
    {
        QTest::addColumn<QList<PuntoPartida>>("partidas");
        QTest::addColumn<int>("puntos");
        QTest::newRow("ninguna") << QList<PuntoPartida>() << 0;
        QTest::newRow("una") << Partidas(1) << 1;
        QTest::newRow("dos") << Partidas(2) << 2;
        QTest::newRow("cien") << Partidas(100) << 100;
        // 5,000 games are gathered: one point per 3 pixels of the 616-pixel-wide area.
        QTest::newRow("cinco mil") << Partidas(5000) << 205;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // NaN, negative, infinite and huge values, all with a null date, must still give four
        // finite points inside the zone.
        QTest::newRow("valores imposibles")
            << QList<PuntoPartida>{{{}, nan, nan}, {{}, -5, -20}, {{}, inf, 250}, {{}, 1e12, 100}}
            << 4;
    }
    void laGraficaDibujaCualquierNumeroDePartidasDentroDeSuZona()
    {
        QFETCH(QList<PuntoPartida>, partidas);
        QFETCH(int, puntos);
        GraficoProgreso grafico;
        // 712 × 236 is the chart's size in the window at scale 1. The data zone is 712 − 44 − 52 =
        // 616 pixels wide after the left and right margins.
        grafico.resize(712, 236);
        grafico.FijarPartidas(partidas);
        // Grabbing forces a paint, so each row also checks that drawing its data succeeds.
        QVERIFY(!grafico.grab().isNull());
        const QRectF zona = grafico.zonaDatos();
        QCOMPARE(zona.width(), 616.0);
        const auto dentro = [&](const QList<QPointF>& linea) {
            for (const QPointF& p : linea) {
                if (p.x() < zona.left() || p.x() > zona.right() || p.y() < zona.top() ||
                    p.y() > zona.bottom() || !std::isfinite(p.x()) || !std::isfinite(p.y()))
                    return false;
            }
            return true;
        };
        // Both series always have the same number of points, one per game or per group of games.
        QCOMPARE(grafico.puntosPalabras().size(), puntos);
        QCOMPARE(grafico.puntosAciertos().size(), puntos);
        QVERIFY(dentro(grafico.puntosPalabras()));
        QVERIFY(dentro(grafico.puntosAciertos()));
        if (puntos > 0) {
            // From the first game to the last, left to right; gathered games sit at most
            // one group's width in from the ends.
            const QList<QPointF>& linea = grafico.puntosPalabras();
            // The slack is only allowed when games were gathered. With 5,000 games it is 616 / 205
            // ≈ 3.0 pixels; with one point per game it is 0, so the ends sit exactly on the zone's
            // edges.
            const qreal holgura = partidas.size() > puntos ? zona.width() / puntos : 0;
            if (puntos == 1) {
                // A single game has no span to spread over and is placed at the horizontal centre.
                QCOMPARE(linea.front().x(), zona.center().x());
            } else {
                QVERIFY(linea.front().x() - zona.left() <= holgura);
                QVERIFY(zona.right() - linea.back().x() <= holgura);
            }
            // Strictly rising x means no two points share a column and none run backwards.
            for (qsizetype i = 1; i < linea.size(); ++i)
                QVERIFY(linea[i].x() > linea[i - 1].x());
        }
    }

    // Values go up the way they grow: 100 % at the top, 0 at the bottom, the fastest game
    // under the top of its axis.
    void losValoresSeColocanEnSuEje()
    {
        GraficoProgreso grafico;
        grafico.resize(712, 236);
        // Three games with 0, 13 and 6.5 words and 100, 0 and 50 % accuracy. The largest speed,
        // 13, gives a words axis topped at 16, so 13 sits 13/16 of the way up the zone. Accuracy
        // maps 100 to the top, 0 to the bottom and 50 to the centre. Three points spread evenly
        // put the second at the centre and the third on the right edge.
        grafico.FijarPartidas({{{}, 0, 100}, {{}, 13, 0}, {{}, 6.5, 50}});
        const QRectF zona = grafico.zonaDatos();
        QCOMPARE(grafico.maximoPalabras(), 16.0);
        const QList<QPointF>& palabras = grafico.puntosPalabras();
        const QList<QPointF>& aciertos = grafico.puntosAciertos();
        QCOMPARE(palabras[0].y(), zona.bottom());
        QCOMPARE(palabras[1].y(), zona.bottom() - zona.height() * 13 / 16);
        QCOMPARE(aciertos[0].y(), zona.top());
        QCOMPARE(aciertos[1].y(), zona.bottom());
        QCOMPARE(aciertos[2].y(), zona.center().y());
        QCOMPARE(palabras[1].x(), zona.center().x());
        QCOMPARE(palabras[2].x(), zona.right());
        // Another size maps again.
        grafico.resize(400, 200);
        QCOMPARE(grafico.puntosAciertos()[0].y(), grafico.zonaDatos().top());
        QCOMPARE(grafico.puntosPalabras()[1].x(), grafico.zonaDatos().center().x());
    }

    void elResumenDiceLaUltimaPartida_data()
    {
        QTest::addColumn<QList<PuntoPartida>>("partidas");
        QTest::addColumn<QString>("resumen");
        QTest::newRow("ninguna") << QList<PuntoPartida>() << "Todavía no hay partidas guardadas";
        // The words figure is rounded to nearest while accuracy drops its fraction: 8.4 gives 8
        // and 93.9 gives 93, and in the next row 7.5 gives 8.
        QTest::newRow("una") << QList<PuntoPartida>{{{}, 8.4, 93.9}}
                             << "1 partida: 8 palabras por minuto, 93 % de aciertos";
        QList<PuntoPartida> doce = Partidas(11);
        doce.append({{}, 7.5, 93});
        QTest::newRow("doce") << doce
                              << "12 partidas; última: 8 palabras por minuto, 93 % de aciertos";
        // Only the last game is summed up, and a count of 1 takes the singular "palabra".
        QTest::newRow("una palabra por minuto")
            << QList<PuntoPartida>{{{}, 5, 80}, {{}, 1, 100}}
            << "2 partidas; última: 1 palabra por minuto, 100 % de aciertos";
    }
    void elResumenDiceLaUltimaPartida()
    {
        QFETCH(QList<PuntoPartida>, partidas);
        QFETCH(QString, resumen);
        GraficoProgreso grafico;
        grafico.FijarPartidas(partidas);
        QCOMPARE(grafico.resumen(), resumen);
        // The chart's accessible name is the same summary, so a screen reader hears what sighted
        // users read.
        QCOMPARE(QAccessible::queryAccessibleInterface(&grafico)->text(QAccessible::Name), resumen);
    }

    void elColorVaDeLaCalmaAlCalor_data()
    {
        QTest::addColumn<double>("tasa");
        QTest::addColumn<bool>("calido");
        // The change from calm to warm falls somewhere between a rate of 0.05 and one of 0.25,
        // where red comes to exceed green.
        QTest::newRow("nunca falla") << 0.0 << false;
        QTest::newRow("una de cada veinte") << 0.05 << false;
        QTest::newRow("una de cada cuatro") << 0.25 << true;
        QTest::newRow("la mitad") << 0.5 << true;
        QTest::newRow("siempre") << 1.0 << true;
    }
    void elColorVaDeLaCalmaAlCalor()
    {
        QFETCH(double, tasa);
        QFETCH(bool, calido);
        const QColor color = ColorFallos(tasa);
        QCOMPARE(color.red() > color.green(), calido);
        QVERIFY(color != kColorSinUsar);
        // Warmer with every miss more: red gains on green.
        const QColor menos = ColorFallos(std::max(0.0, tasa - 0.02));
        QVERIFY(color.red() - color.green() >= menos.red() - menos.green());
    }

    void sinTasaGrisNeutro()
    {
        // No rate and NaN both give the unused grey, while a negative rate is treated as 0.
        QCOMPARE(ColorFallos(std::nullopt), kColorSinUsar);
        QCOMPARE(ColorFallos(std::numeric_limits<double>::quiet_NaN()), kColorSinUsar);
        QCOMPARE(ColorFallos(-1), ColorFallos(0));
    }

    void elTecladoSeColoreaPorFallos_data()
    {
        QTest::addColumn<int>("distribucion");
        QTest::newRow("España") << int(motor::Distribucion::Espana);
        QTest::newRow("Latinoamérica") << int(motor::Distribucion::Latinoamerica);
    }
    void elTecladoSeColoreaPorFallos()
    {
        QFETCH(int, distribucion);
        DatosProgreso datos;
        datos.jugador = {"Ana", "gato"};
        // Only three keys have rates. Keys with no entry, such as Q or Enter, must show
        // kColorSinUsar, and the grabbed picture must show this for both layouts.
        datos.tasaFallos = {{"letraA", 0.0}, {"letraNN", 0.5}, {"letraK", 0.1}};
        TfrmProgreso ventana(nullptr, datos, motor::Distribucion(distribucion));
        const QImage imagen = Hijo<TecladoPantalla>(ventana, "pnlTeclado")->grab().toImage();
        QCOMPARE(ColorDeTecla(*Hijo<TecladoPantalla>(ventana, "pnlTeclado"), imagen, "letraA"),
                 ColorFallos(0.0));
        QCOMPARE(ColorDeTecla(*Hijo<TecladoPantalla>(ventana, "pnlTeclado"), imagen, "letraNN"),
                 ColorFallos(0.5));
        QCOMPARE(ColorDeTecla(*Hijo<TecladoPantalla>(ventana, "pnlTeclado"), imagen, "letraK"),
                 ColorFallos(0.1));
        QCOMPARE(ColorDeTecla(*Hijo<TecladoPantalla>(ventana, "pnlTeclado"), imagen, "letraQ"),
                 kColorSinUsar);
        QCOMPARE(ColorDeTecla(*Hijo<TecladoPantalla>(ventana, "pnlTeclado"), imagen, "letraIntro"),
                 kColorSinUsar);
        // The progress keyboard is drawn without a space bar, so its zone is empty.
        QVERIFY(
            Hijo<TecladoPantalla>(ventana, "pnlTeclado")->ZonaTecla(motor::kEspaciador).isEmpty());
    }

    void lasTeclasParaPracticarComoEnElFinal_data()
    {
        QTest::addColumn<int>("distribucion");
        QTest::addColumn<QStringList>("teclas");
        QTest::addColumn<QStringList>("mostradas");
        QTest::addColumn<QStringList>("leyendas");
        const int espana = int(motor::Distribucion::Espana);
        QTest::newRow("tres") << espana << QStringList{"letraNN", "letraL", "letraComa"}
                              << QStringList{"letraNN", "letraL", "letraComa"}
                              << QStringList{"Ñ", "L", ","};
        // Only the first three valid names are kept, in the order given.
        QTest::newRow("nunca más de tres")
            << espana << QStringList{"letraQ", "letraW", "letraE", "letraR"}
            << QStringList{"letraQ", "letraW", "letraE"} << QStringList{"Q", "W", "E"};
        // An unknown name and an empty one are dropped without taking up a place.
        QTest::newRow("nombres sin tecla, fuera") << espana << QStringList{"letraXYZ", "", "letraP"}
                                                  << QStringList{"letraP"} << QStringList{"P"};
        QTest::newRow("ninguna") << espana << QStringList() << QStringList() << QStringList();
        // On the Latin American layout "letraTilde" has the caption "{".
        QTest::newRow("en el teclado latinoamericano")
            << int(motor::Distribucion::Latinoamerica) << QStringList{"letraTilde"}
            << QStringList{"letraTilde"} << QStringList{"{"};
    }
    void lasTeclasParaPracticarComoEnElFinal()
    {
        QFETCH(int, distribucion);
        QFETCH(QStringList, teclas);
        QFETCH(QStringList, mostradas);
        QFETCH(QStringList, leyendas);
        const auto d = motor::Distribucion(distribucion);
        DatosProgreso datos;
        datos.teclasRepaso = teclas;
        TfrmProgreso ventana(nullptr, datos, d);
        // As the final dialog draws them: the cap's caption in its finger's tint.
        QList<TeclaRepaso> esperadas;
        // Each name in `mostradas` must be one that TeclaParaRepasar resolves, since its result is
        // dereferenced here.
        for (const QString& nombre : mostradas)
            esperadas.append(*TeclaParaRepasar(nombre.toStdString(), d));
        QCOMPARE(Hijo<TeclasRepaso>(ventana, "teclasRepaso")->teclas(), esperadas);
        QStringList vistas;
        for (const TeclaRepaso& tecla : Hijo<TeclasRepaso>(ventana, "teclasRepaso")->teclas())
            vistas << tecla.leyenda;
        QCOMPARE(vistas, leyendas);
    }

    void exportarAvisaYCerrarCierra()
    {
        DatosProgreso datos;
        TfrmProgreso ventana(nullptr, datos);
        QSignalSpy exportar(&ventana, &TfrmProgreso::exportar);
        // open() shows the dialog without blocking, and waiting for it to be exposed lets the
        // mouse click reach the button.
        ventana.open();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QCOMPARE(Hijo<BotonBrillante>(ventana, "btnExportar")->text(), "Exportar…");
        // Exporting is left to whoever listens to `exportar`: the click emits it once and the
        // dialog stays open.
        QTest::mouseClick(Hijo<BotonBrillante>(ventana, "btnExportar"), Qt::LeftButton);
        QCOMPARE(exportar.size(), 1);
        QVERIFY(ventana.isVisible());
        // Escape closes the dialog without emitting `exportar` again.
        QTest::keyClick(&ventana, Qt::Key_Escape);
        QVERIFY(!ventana.isVisible());
        QCOMPARE(exportar.size(), 1);
    }

    void elNombreSeMuestraComoTexto_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("etiquetas") << "<h1>Ana</h1>";
        // "🦊Zoé" is four code points, so 50 copies give 200 letters, far wider than the label.
        QTest::newRow("200 letras con emoji") << QString("🦊Zoé").repeated(50);
        QTest::newRow("salto de línea") << "Ana\nLuisa";
    }
    void elNombreSeMuestraComoTexto()
    {
        QFETCH(QString, nombre);
        DatosProgreso datos;
        datos.jugador = {nombre, "oso"};
        TfrmProgreso ventana(nullptr, datos);
        const EtiquetaRecortada* etiqueta = Hijo<EtiquetaRecortada>(ventana, "lblNombre");
        QCOMPARE(etiqueta->textoCompleto(), nombre);
        QCOMPARE(etiqueta->accessibleName(), nombre);
        // The shown text must fit on one line within the label's width.
        QVERIFY(!etiqueta->text().contains(u'\n'));
        QVERIFY(etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()) <= etiqueta->width());
        QVERIFY(
            UnaLinea(nombre).startsWith(etiqueta->text().chopped(etiqueta->text().endsWith(u'…'))));
        // Every QLabel uses plain text, so a name like "<h1>Ana</h1>" shows its tags rather than
        // being rendered.
        for (const QLabel* l : ventana.findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    void seEscalaConSuDueno()
    {
        QWidget dueno;
        // The owner is scaled to 0.75 before the dialog is built, and the dialog picks up the same
        // factor from it.
        escala::Aplicar(&dueno, 0.75);
        DatosProgreso datos;
        datos.partidas = Partidas(30);
        datos.tasaFallos = {{"letraA", 0.5}};
        TfrmProgreso ventana(&dueno, datos);
        QCOMPARE(escala::Factor(&ventana), 0.75);
        QCOMPARE(ventana.size(), QSize(570, 468));
        QCOMPARE(Hijo<TecladoPantalla>(ventana, "pnlTeclado")->size(),
                 escala::Mapear(QRect(27, 360, 706, 182), 0.75).size());
        QCOMPARE(Hijo<GraficoProgreso>(ventana, "grfPartidas")->geometry(),
                 escala::Mapear(QRect(24, 90, 712, 236), 0.75));
        // The chart's margins of 44, 30, 52 and 44 pixels scale with the rest: 33, 22.5, 39 and 33
        // at 0.75.
        QCOMPARE(Hijo<GraficoProgreso>(ventana, "grfPartidas")->zonaDatos(),
                 QRectF(Hijo<GraficoProgreso>(ventana, "grfPartidas")->rect())
                     .adjusted(44 * 0.75, 30 * 0.75, -52 * 0.75, -44 * 0.75));
        // The keys, smaller, keep their colours.
        const QImage imagen = Hijo<TecladoPantalla>(ventana, "pnlTeclado")->grab().toImage();
        QCOMPARE(ColorDeTecla(*Hijo<TecladoPantalla>(ventana, "pnlTeclado"), imagen, "letraA"),
                 ColorFallos(0.5));
    }
};

QTEST_MAIN(PruebaProgreso)
#include "test_progreso_ventana.moc"
