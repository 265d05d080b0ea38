// The cost of one key press on the keyboard widget through to the repainted word and key,
// against QLabel::setText of a plain word in a bare window of the same size, both followed
// by the same processEvents() that paints and flushes the backing store; at 1280x1024, at
// scale 2 and in full screen on 3840x2160, and on xcb under a private Xvfb.
//
//   bench_teclas [--teclas N]
#include "bench/Banco.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/ventanas/untPrincipal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <map>

namespace {

using namespace banco;

// Counts Paint events per widget through an event filter installed on each widget passed in; every
// count starts at 0 here, so later reads of cuenta only touch keys that already exist.
class ContadorPintadas : public QObject {
public:
    explicit ContadorPintadas(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
            cuenta[w] = 0;
        }
    }
    std::map<QObject*, long> cuenta;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++cuenta[objeto];
        return false;
    }
};

// Three parallel series in microseconds from three nanosecond stamps: before the event, after
// sendEvent, after processEvents; t0=0, t1=12000, t2=40000 gives total 40, evento 12, pintado 28.
struct Muestras {
    std::vector<double> total, evento, pintado; // microseconds
    void Anadir(std::int64_t t0, std::int64_t t1, std::int64_t t2)
    {
        total.push_back(double(t2 - t0) / 1000);
        evento.push_back(double(t1 - t0) / 1000);
        pintado.push_back(double(t2 - t1) / 1000);
    }
};

// Child run: types into the main window's keyboard and sets text on a mirrored QLabel in a bare
// window, alternating blocks of each after a warm-up, then prints a table, the key/label ratio,
// paints per operation and a resultado-teclas line that the parent removes.
int HijoTeclas(int argc, char* argv[], int porLado, bool pantallaCompleta)
{
    QApplication aplicacion(argc, argv);
    TfrmPrincipal ventana;
    // The word label and the keyboard, by their design names.
    auto* const palabra = ventana.findChild<EtiquetaMarcado*>("lblTexto");
    auto* const teclado = ventana.findChild<QWidget*>("pnlBotones");
    ventana.show();
    if (pantallaCompleta) {
        ventana.AlternarPantallaCompleta();
        // The reference window below copies the main window's size, so it must wait until full
        // screen has actually taken effect.
        EsperarHasta([&] { return ventana.size() == ventana.screen()->geometry().size(); });
    }

    // The reference: a plain label with the word label's geometry, font and colour, in a
    // bare window of the same size, at the same scale.
    QWidget vacia;
    vacia.setFixedSize(ventana.size());
    QLabel etiqueta(&vacia);
    // mapTo gives the word label's top-left corner in window coordinates, so the QLabel sits at
    // the same place in its window.
    etiqueta.setGeometry(QRect(palabra->mapTo(&ventana, QPoint(0, 0)), palabra->size()));
    etiqueta.setFont(palabra->font());
    etiqueta.setPalette(palabra->palette());
    etiqueta.setAlignment(Qt::AlignCenter);
    etiqueta.setTextFormat(Qt::PlainText);
    vacia.show();

    ContadorPintadas pintadas{palabra, teclado, &etiqueta};
    // In full screen the word was painted already, while the window grew.
    palabra->update();
    if (!EsperarHasta(
            [&] { return pintadas.cuenta[palabra] > 0 && pintadas.cuenta[&etiqueta] > 0; })) {
        std::printf("error: the windows were never painted\n");
        return 1;
    }
    QCoreApplication::processEvents();

    motor::MotorPractica& motor = ventana.motor();
    std::vector<QString> palabras;
    for (const std::u32string& p : motor.seleccion())
        palabras.push_back(QString::fromUcs4(p.data(), qsizetype(p.size())));
    // Two words are needed so ponerTexto can always switch to a different text, and a current word
    // is needed for pulsar to index into.
    if (palabras.size() < 2 || motor.palabraActual().empty()) {
        std::printf("error: no words to type\n");
        return 1;
    }

    Muestras teclas, teclasFinPalabra, textos;
    long pulsadas = 0, textosPuestos = 0;
    std::size_t siguientePalabra = 0;
    bool acierto = false;
    const std::u32string errores = U"qxzkjw";

    auto pulsar = [&] {
        // A game ends with a modal message; start a new one, untimed, well before that.
        if (motor.contador() >= motor::kLimitePalabras - 4) {
            motor.EmpezarPartida();
            QCoreApplication::processEvents();
        }
        const std::u32string& palabra = motor.palabraActual();
        // The code indexes with posicion() - 1, so it treats the position as starting at 1.
        const char32_t esperada = palabra[std::size_t(motor.posicion() - 1)];
        char32_t c = esperada;
        // Every other press is wrong: 'q', or 'x' when 'q' is the expected letter; an expected 'a'
        // gets 'q', an expected 'q' gets 'x'.
        if (!acierto)
            c = errores[errores[0] == esperada ? 1 : 0];
        acierto = !acierto;
        // If the counter changes during the press, that press finished a word, and its sample goes
        // into teclasFinPalabra.
        const int contador = motor.contador();

        const std::int64_t t0 = banco::AhoraNs();
        QKeyEvent evento(QEvent::KeyPress, CodigoTecla(c), Qt::NoModifier,
                         QString::fromUcs4(&c, 1));
        QApplication::sendEvent(teclado, &evento);
        const std::int64_t t1 = banco::AhoraNs();
        QCoreApplication::processEvents();
        const std::int64_t t2 = banco::AhoraNs();
        (motor.contador() != contador ? teclasFinPalabra : teclas).Anadir(t0, t1, t2);
        ++pulsadas;
    };
    auto ponerTexto = [&] {
        // If the next word equals the current text, the index moves one more; with three words and
        // siguientePalabra 2, a match on palabras[2] makes it 4 and setText uses palabras[0].
        const QString& palabra = palabras[siguientePalabra++ % palabras.size()];
        if (palabra == etiqueta.text()) // the text must change every time
            ++siguientePalabra;
        const std::int64_t t0 = banco::AhoraNs();
        etiqueta.setText(palabras[(siguientePalabra - 1) % palabras.size()]);
        const std::int64_t t1 = banco::AhoraNs();
        QCoreApplication::processEvents();
        const std::int64_t t2 = banco::AhoraNs();
        textos.Anadir(t0, t1, t2);
        ++textosPuestos;
    };

    // Warm up both paths (glyph caches, first gradients), then alternate blocks.
    for (int i = 0; i < 50; ++i) {
        pulsar();
        ponerTexto();
    }
    // Warm-up samples are dropped, and paint counts are taken as baselines so the report covers
    // only the measured blocks.
    teclas = teclasFinPalabra = textos = {};
    const long pintadasTexto0 = pintadas.cuenta[palabra];
    const long pintadasTeclado0 = pintadas.cuenta[teclado];
    const long pintadasEtiqueta0 = pintadas.cuenta[&etiqueta];
    pulsadas = textosPuestos = 0;
    constexpr int kBloque = 100;
    // Each side runs in whole blocks of 100, so porLado rounds up: 250 gives three blocks, 300
    // operations each.
    for (int hechas = 0; hechas < porLado; hechas += kBloque) {
        for (int i = 0; i < kBloque; ++i)
            pulsar();
        for (int i = 0; i < kBloque; ++i)
            ponerTexto();
    }

    const std::string plataforma = QGuiApplication::platformName().toStdString();
    std::printf("\nKey press to repainted word and key, in-process, platform %s, window %dx%d at "
                "factor %.3f, device pixel ratio %.1f%s (%ld presses alternating wrong/right, "
                "%ld setText)\n",
                plataforma.c_str(), ventana.width(), ventana.height(), ventana.factorEscala(),
                ventana.devicePixelRatioF(), pantallaCompleta ? ", full screen" : "", pulsadas,
                textosPuestos);
    std::printf("  %-34s %9s %9s %9s %9s %12s %12s\n", "us per operation", "median", "mean", "p90",
                "n", "event part", "paint part");
    auto fila = [](const char* nombre, const Muestras& m) {
        std::printf("  %-34s %9.1f %9.1f %9.1f %9zu %12.1f %12.1f\n", nombre, Mediana(m.total),
                    Media(m.total), Percentil(m.total, 0.9), m.total.size(), Mediana(m.evento),
                    Mediana(m.pintado));
    };
    fila("key press (word goes on)", teclas);
    fila("key press that ends a word", teclasFinPalabra);
    // The combined series adds the word-ending presses after the plain ones; the reference ratio
    // below uses it.
    Muestras todas = teclas;
    for (std::size_t i = 0; i < teclasFinPalabra.total.size(); ++i) {
        todas.total.push_back(teclasFinPalabra.total[i]);
        todas.evento.push_back(teclasFinPalabra.evento[i]);
        todas.pintado.push_back(teclasFinPalabra.pintado[i]);
    }
    fila("key press (all)", todas);
    fila("QLabel::setText (reference)", textos);
    const double ratioMediana = Mediana(todas.total) / Mediana(textos.total);
    const double ratioMedia = Media(todas.total) / Media(textos.total);
    std::printf("  ratio key/label: median %.2f, mean %.2f   (target <= 1.20: %s)\n", ratioMediana,
                ratioMedia, ratioMediana <= 1.2 ? "met" : "MISSED");
    // Proof that the flush really painted: one paint per operation on each side.
    std::printf("  paints per operation: word label %.2f, keyboard %.2f, QLabel %.2f\n",
                double(pintadas.cuenta[palabra] - pintadasTexto0) / double(pulsadas),
                double(pintadas.cuenta[teclado] - pintadasTeclado0) / double(pulsadas),
                double(pintadas.cuenta[&etiqueta] - pintadasEtiqueta0) / double(textosPuestos));
    // This machine-readable line is removed by the parent before it echoes the child's output.
    std::printf("resultado-teclas %s %.3f %.3f %.3f %.3f\n", plataforma.c_str(),
                Mediana(todas.total), Mediana(textos.total), Media(todas.total),
                Media(textos.total));
    return 0;
}

} // namespace

// With "teclas" as first argument this is a child: argv[2] is the press count, at least 100 and
// 2000 by default, and argv[3] equal to "completa" turns on full screen.
int main(int argc, char* argv[])
{
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "teclas")
        return HijoTeclas(argc, argv, argc > 2 ? std::max(100, std::atoi(argv[2])) : 2000,
                          argc > 3 && std::string(argv[3]) == "completa");

    double opcion = 2000;
    if (!LeerOpcion(argc, argv, "--teclas", 100, opcion))
        return 2;
    const int teclas = int(opcion);
    const Padre padre(argc, argv);
    bool bien = true;
    const std::string propio = DirectorioPropio() + "/bench_teclas";
    for (const Plataforma& p : padre.plataformas()) {
        std::vector<std::string> argumentos{"teclas", std::to_string(teclas)};
        if (p.pantallaCompleta)
            argumentos.push_back("completa");
        // The time limit grows with the count: 60 s plus 1 s per 20 presses, so 2000 presses allow
        // 160 s.
        const Salida s = Lanzar(propio, argumentos, p.entorno, 60 + teclas / 20.0);
        std::string texto = s.texto;
        const auto i = texto.find("resultado-teclas");
        if (i != std::string::npos)
            texto.erase(i, texto.find('\n', i) + 1 - i);
        std::printf("%s", texto.c_str());
        bien = s.estado == 0 && bien;
    }
    return bien ? 0 : 1;
}
