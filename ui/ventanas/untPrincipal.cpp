#include "ui/ventanas/untPrincipal.h"

#include "engine/Pista.h"
#include "engine/SesionCamino.h"
#include "engine/TextoResumen.h"
#include "ui/Accesibilidad.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/PistaTeclado.h"
#include "ui/SesionJugador.h"
#include "ui/VigiaDialogo.h"
#include "ui/controles/BarraEstado.h"
#include "ui/controles/BarraProgreso.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/sonido/ServicioSonido.h"
#include "ui/ventanas/untConfiguracion.h"
#include "ui/ventanas/untMensaje.h"
#include "ui/ventanas/untVistaPrevia.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kTrasPrimerCuadroMs = 50;

const QString kTitulo =
    QStringLiteral("Teclarina con \"Zumbalina\" (Colegio Brisalta Mayo 2016) v1.0");
constexpr QSize kTamanoCliente{880, 656};
constexpr int kAnchoPanel = 110;
constexpr int kAltoPanel = 105;
constexpr std::array kFilasPaneles{324, 429, 534};

QFont Suavizada(QFont fuente)
{
    fuente.setStyleStrategy(QFont::PreferAntialias);
    return fuente;
}

// A picture that works as a button, beside the others at the top right.
ImagenSvg* BotonImagen(const QString& imagen, QWidget* padre, const char* nombre, const QRect& zona,
                       const QString& ayuda)
{
    auto* boton = new ImagenSvg(imagen, padre);
    boton->setObjectName(nombre);
    boton->setGeometry(zona);
    boton->setCursor(Qt::PointingHandCursor);
    boton->setToolTip(ayuda);
    return boton;
}

} // namespace

TfrmPrincipal::TfrmPrincipal(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    accesibilidad::Registrar();
    estilo::RegistrarSustitutosFuentes();
    setWindowTitle(kTitulo);
    setFixedSize(kTamanoCliente);
    setFont(estilo::FuentePixeles("MS Sans Serif", 11));

    auto* fondo = new PanelDegradado(this);
    fondo_ = fondo;
    fondo->setObjectName("AdvSmoothPanel1");
    fondo->setGeometry(rect());

    palabra_ = new EtiquetaMarcado(fondo);
    palabra_->setObjectName("lblTexto");
    palabra_->setGeometry(0, 0, 880, 87);
    palabra_->setFont(estilo::FuentePixeles("Arial", 57));
    QPalette navy = palabra_->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    palabra_->setPalette(navy);

    teclado_ = new TecladoPantalla(fondo);
    teclado_->setObjectName("pnlBotones");
    teclado_->setGeometry(101, 88, 706, 182);
    teclado_->FijarApariencia([this](const motor::Tecla& item, AparienciaTecla& apariencia) {
        AparienciaDeTecla(item, apariencia);
    });

    // Each hand picture is 105 × 100 at the top left of its 105 × 105 area.
    auto* Image2 = new ImagenSvg(":/imagenes/mano_izquierda.svg", fondo, QRect(0, 0, 105, 100));
    Image2->setObjectName("Image2");
    Image2->setGeometry(0, 216, 105, 105);
    auto* Image3 = new ImagenSvg(":/imagenes/mano_derecha.svg", fondo, QRect(0, 0, 105, 100));
    Image3->setObjectName("Image3");
    Image3->setGeometry(776, 216, 105, 105);

    engranaje_ = BotonImagen(":/imagenes/engranaje.svg", fondo, "Image4", QRect(824, 3, 51, 51),
                             QStringLiteral("Configuración (F2)"));
    connect(engranaje_, &ImagenSvg::pulsada, this, &TfrmPrincipal::AbrirConfiguracion);
    botonCamino_ = BotonImagen(":/imagenes/camino.svg", fondo, "Image5", QRect(770, 3, 51, 51),
                               QStringLiteral("Mi camino (F3)"));
    connect(botonCamino_, &ImagenSvg::pulsada, this, &TfrmPrincipal::AbrirCamino);

    barraProgreso_ = new BarraProgreso(motor::kMaximoProgreso, fondo);
    barraProgreso_->setObjectName("pbBar");
    barraProgreso_->setGeometry(1, 317, 879, 7);

    auto* Image1 = new ImagenSvg(":/imagenes/recompensa.svg", fondo);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 323, 880, 314);

    for (int i = 0; i < motor::kNumeroPaneles; ++i) {
        auto* panel = new PanelDegradado(fondo, PanelDegradado::Fondo::Transparente, 0);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        panel->setGeometry(kAnchoPanel * (i % 8), kFilasPaneles[std::size_t(i / 8)], kAnchoPanel,
                           kAltoPanel);
        paneles_[std::size_t(i)] = panel;
    }

    barraEstado_ = new BarraEstado(fondo);
    barraEstado_->setObjectName("AdvOfficeStatusBar1");
    barraEstado_->setGeometry(0, 637, 880, 19);

    pista_ = new PistaTeclado(
        *teclado_,
        [this] {
            const std::optional<char32_t> esperado = motor_->CaracterEsperado();
            return esperado ? motor::TeclasPista(*esperado, motor_->distribucion())
                            : PistaTeclado::Secuencia{};
        },
        this);
    pista_->setObjectName("pista");

    destello_.setObjectName("Timer1");
    destello_.setInterval(500);
    connect(&destello_, &QTimer::timeout, this, &TfrmPrincipal::TerminarDestello);

    connect(&seguidor_, &SeguidorPantalla::ajustar, this, &TfrmPrincipal::AjustarAPantalla);
    connect(barraEstado_, &BarraEstado::sonidoPulsado, this, &TfrmPrincipal::CambiarNivelSonido);
    connect(barraEstado_, &BarraEstado::jugadorPulsado, this, &TfrmPrincipal::CambiarJugador);
    fondo->installEventFilter(this);

    // Key preview: the window sees every typed character before the focused control.
    teclado_->installEventFilter(this);
    installEventFilter(this);
    teclado_->setFocus();

    FormCreate();
    NombrarParaLectores();
}

TfrmPrincipal::~TfrmPrincipal()
{
    camino_.reset();
    if (sonidoPartida_)
        motor_->Desuscribir(*sonidoPartida_);
    if (sesionJugador_)
        motor_->Desuscribir(*sesionJugador_);
}

void TfrmPrincipal::FijarSonido(motor::NivelSonido nivel, bool voz)
{
    nivelSonido_ = nivel;
    voz_ = voz;
    // Silent play never loads the audio and speech libraries, nor starts a speech service.
    if (!servicioSonido_ && sonidoPermitido_ && !sinModuloSonido_ &&
        (nivel != motor::NivelSonido::Ninguno || voz || vozPedida_))
        AbrirSonido();
    AplicarSonido();
}

void TfrmPrincipal::AplicarSonido()
{
    // The speaker shows from the first frame's work on, whatever the level, so that a click
    // on it can bring sound in; not where the module is missing.
    if (sonidoPermitido_)
        barraEstado_->FijarSonido(
            sinModuloSonido_ ? std::nullopt : std::optional<motor::NivelSonido>(nivelSonido_));
    if (!servicioSonido_)
        return;
    const bool vozEncendida = voz_ && !sonidoPartida_->vozActiva();
    sonidoPartida_->FijarNivel(nivelSonido_);
    sonidoPartida_->FijarVoz(voz_);
    servicioSonido_->Preparar(nivelSonido_ != motor::NivelSonido::Ninguno, voz_ || vozPedida_);
    // The word on screen is said as the voice comes on, as every later one will be.
    if (vozEncendida)
        sonidoPartida_->RepetirPalabra();
}

void TfrmPrincipal::PedirVoz()
{
    vozPedida_ = true;
    FijarSonido(nivelSonido_, voz_);
}

void TfrmPrincipal::CambiarNivelSonido()
{
    FijarSonido(motor::SiguienteNivel(nivelSonido_), voz_);
    GuardarAjustesJugador();
}

void TfrmPrincipal::RepetirPalabra()
{
    PedirVoz();
    if (sonidoPartida_)
        sonidoPartida_->RepetirPalabra();
}

// What waits for the game to be on screen: who plays, sound and voice (their libraries are
// large, and a device or a speech service slow to answer must not hold the first frame), then
// a dialog asked for at start. Sound comes after the child, whose saved level and voice
// decide whether the module loads at all.
void TfrmPrincipal::DespuesDelPrimerCuadro()
{
    AbrirJugador();
    sonidoPermitido_ = true;
    FijarSonido(nivelSonido_, voz_);
    if (alPintarse_)
        std::exchange(alPintarse_, {})();
}

void TfrmPrincipal::AbrirSonido()
{
    OpcionesSonido opciones;
    opciones.latinoamerica = motor_->distribucion() == motor::Distribucion::Latinoamerica;
    QPointer<BarraEstado> barra = barraEstado_;
    opciones.avisar = [barra](const QString& aviso) {
        if (barra && barra->TextoAviso().isEmpty())
            barra->FijarAviso(aviso);
    };
    QPointer<TfrmPrincipal> ventana = this;
    opciones.alSaberVoz = [ventana](bool hayVoz, const QString& motivo) {
        if (!ventana)
            return;
        ventana->hayVoz_ = hayVoz;
        ventana->motivoSinVoz_ = motivo;
        if (ventana->configuracion_)
            ventana->configuracion_->SaberVoz(hayVoz, motivo);
    };
    servicioSonido_ = CargarServicioSonido(opciones);
    if (!servicioSonido_) {
        sinModuloSonido_ = true;
        hayVoz_ = false;
        if (configuracion_)
            configuracion_->SaberVoz(false, motivoSinVoz_);
        return;
    }
    sonidoPartida_ =
        std::make_unique<motor::SonidoPartida>(servicioSonido_->sonido(), servicioSonido_->voz());
    motor_->Suscribir(*sonidoPartida_);
    // The word already on screen, for F7; the voice is still off, so it is not said here.
    if (!motor_->palabraActual().empty())
        sonidoPartida_->PalabraNueva(motor_->palabraActual());
}

void TfrmPrincipal::FormCreate()
{
    setFont(Suavizada(font()));
    palabra_->setFont(Suavizada(palabra_->font()));
    motor_ = std::make_unique<motor::MotorPractica>(static_cast<motor::VistaPractica&>(*this));
    teclado_->FijarAnchoTecla(motor::kEspaciador, 0);
    motor_->SeleccionarPalabras();
    MostrarProgreso();
    pista_->TeclaPulsada();

    AjustarAPantalla();
}

void TfrmPrincipal::FijarDistribucion(motor::Distribucion distribucion)
{
    if (distribucion == motor_->distribucion())
        return;
    motor_->FijarDistribucion(distribucion);
    teclado_->FijarTabla(motor::TablaTeclado(distribucion));
}

void TfrmPrincipal::VigilarBloqMayus(char32_t tecla, bool mayusPulsada)
{
    const bool antes = bloqMayus_.activo();
    bloqMayus_.Tecla(tecla, mayusPulsada);
    if (bloqMayus_.activo() == antes)
        return;
    teclado_->FijarEncendida("letraBloqMayusculas", bloqMayus_.activo());
    barraEstado_->FijarAviso(
        bloqMayus_.activo() ? QStringLiteral("Bloq Mayús está activado: pulsa Bloq. para quitarlo")
                            : QString());
}

void TfrmPrincipal::MostrarProgreso()
{
    const std::string texto = motor::TextoProgreso(
        motor_->numeroPalabraActual(), motor_->palabrasPartida(), motor_->porcentajeAciertos());
    barraEstado_->FijarProgreso(motor_->palabrasPartida() > 0
                                    ? QString::fromUtf8(texto.data(), qsizetype(texto.size()))
                                    : QString());
}

void TfrmPrincipal::AjustarAPantalla()
{
    Ajustar(true);
}

void TfrmPrincipal::Ajustar(bool recolocar)
{
    const QScreen* pantalla = screen();
    if (pantalla == nullptr)
        return;
    const QSize diseno = kTamanoCliente;
    if (pantallaCompleta_) {
        ajuste_ = AjustarPantallaCompleta(diseno, QRect(QPoint(0, 0), size()));
    } else {
        // The frame is known once the window manager has framed the window; until then
        // a frameless guess, corrected as soon as the real frame shows up.
        marcoUsado_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QRect area = pantalla->availableGeometry();
        const AjusteVentana ajuste = AjustarVentana(diseno, area, marcoUsado_);
        // A window that still fits whole where it is stays there: it never jumps under
        // the child's eyes because its frame became known.
        if (!recolocar && ajuste.factor == ajuste_.factor && area.contains(frameGeometry()))
            return;
        ajuste_ = ajuste;
        setFixedSize(ajuste_.cliente.size());
        move(ajuste_.cliente.topLeft() - QPoint(marcoUsado_.left(), marcoUsado_.top()));
    }
    escala::Aplicar(fondo_, ajuste_.factor, ajuste_.origen);
    fondo_->setGeometry(rect());
}

// Back from full screen, the window is given exactly what it had: fitting it again would
// race with the window manager, which is still changing its frame and state.
void TfrmPrincipal::AlternarPantallaCompleta()
{
    pantallaCompleta_ = !pantallaCompleta_;
    if (pantallaCompleta_) {
        normal_ = {geometry(), ajuste_, marcoUsado_, screen()};
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        return;
    }
    showNormal();
    if (normal_.pantalla != screen()) {
        // On another screen since: fitted to that one.
        AjustarAPantalla();
        return;
    }
    ajuste_ = normal_.ajuste;
    marcoUsado_ = normal_.marco;
    setFixedSize(normal_.geometria.size());
    setGeometry(normal_.geometria);
    escala::Aplicar(fondo_, ajuste_.factor, ajuste_.origen);
    fondo_->setGeometry(rect());
}

// FormCreate fitted the window already; from its first showing on, it follows its screen.
// (Shown again after being minimised, it stays where the child left it.) Its native window
// is watched too: destroyed by another program, it leaves nothing to play in.
void TfrmPrincipal::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (windowHandle() && seguidor_.Seguir(*windowHandle()))
        windowHandle()->installEventFilter(this);
}

// A frame that shows up or changes size may no longer fit. One that goes away is the window
// manager on its way out of full screen, not a new frame.
void TfrmPrincipal::moveEvent(QMoveEvent* evento)
{
    QWidget::moveEvent(evento);
    if (pantallaCompleta_ || !windowHandle())
        return;
    const QMargins marco = windowHandle()->frameMargins();
    if (marco != marcoUsado_ && !marco.isNull())
        Ajustar(false);
}

void TfrmPrincipal::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (pantallaCompleta_)
        AjustarAPantalla();
}

void TfrmPrincipal::FormKeyPress(char32_t tecla)
{
    motor_->ProcesarTecla(tecla);
    MostrarProgreso();
}

// Typed text, one character at a time, whether a key or the input method brought it.
void TfrmPrincipal::Teclear(const QString& texto, bool mayusPulsada)
{
    for (char32_t c : texto.toUcs4()) {
        VigilarBloqMayus(c, mayusPulsada);
        FormKeyPress(c);
    }
}

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == fondo_) {
        if (evento->type() == QEvent::Paint && !primerCuadro_) {
            primerCuadro_ = true;
            fondo_->removeEventFilter(this);
            // A little later, not just queued: the frame being painted must leave the
            // process (the window system's connection is flushed when the event loop
            // idles) before large libraries load.
            QTimer::singleShot(kTrasPrimerCuadroMs, this, &TfrmPrincipal::DespuesDelPrimerCuadro);
        }
        return false;
    }
    if (objeto == windowHandle()) {
        // A dialog up watches the window itself, and ends its own loop first.
        if (evento->type() == QEvent::Expose && !dialogoAbierto_ && isVisible() &&
            VentanaDesaparecida(*windowHandle()))
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return QWidget::eventFilter(objeto, evento);
    }
    // Keys that reach the window while a dialog is up or opening were meant for the dialog,
    // or typed on out of habit; the game must not count them, nor be re-entered from inside
    // the handler that opened the dialog.
    if (dialogoAbierto_ &&
        (evento->type() == QEvent::KeyPress || evento->type() == QEvent::InputMethod)) {
        evento->accept();
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any key at all, Shift included, ends the hint: the child is moving.
        pista_->TeclaPulsada();
        // Tab and Backtab move the focus; they never reach the game.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            return QWidget::eventFilter(objeto, evento);
        // Function keys are commands, never characters of the game.
        if (tecla->key() == Qt::Key_F2) {
            if (!tecla->isAutoRepeat())
                AbrirConfiguracion();
            return true;
        }
        if (tecla->key() >= Qt::Key_F3 && tecla->key() <= Qt::Key_F7) {
            if (!tecla->isAutoRepeat()) {
                switch (tecla->key()) {
                case Qt::Key_F3: AbrirCamino(); break;
                case Qt::Key_F4: AbrirProgreso(); break;
                case Qt::Key_F5: CambiarJugador(); break;
                case Qt::Key_F6: CambiarNivelSonido(); break;
                default: RepetirPalabra(); break;
                }
            }
            return true;
        }
        if (tecla->key() == Qt::Key_F11) {
            if (!tecla->isAutoRepeat())
                AlternarPantallaCompleta();
            return true;
        }
        const QString texto = tecla->text();
        if (texto.isEmpty())
            return QWidget::eventFilter(objeto, evento);
        Teclear(texto, tecla->modifiers() & Qt::ShiftModifier);
        return true;
    }
    if (evento->type() == QEvent::InputMethod) {
        // Accented letters typed with a dead key arrive as committed text; a lone dead
        // key commits nothing and so does nothing.
        auto* entrada = static_cast<QInputMethodEvent*>(evento);
        if (!entrada->commitString().isEmpty()) {
            pista_->TeclaPulsada();
            Teclear(entrada->commitString(),
                    QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
        }
        entrada->accept();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfrmPrincipal::AparienciaDeTecla(const motor::Tecla& item, AparienciaTecla& apariencia) const
{
    if (const auto tinta = motor::TintaTecla(item.id)) {
        const QColor color = estilo::Qt(*tinta);
        apariencia = {color, color, color, color};
    }
}

void TfrmPrincipal::TerminarDestello()
{
    destello_.stop();
    motor_->FinResaltado();
}

void TfrmPrincipal::MostrarMarcado(const std::string& marcado)
{
    palabra_->FijarMarcado(QString::fromUtf8(marcado.data(), qsizetype(marcado.size())));
    NombrarPalabra();
}

// What a screen reader finds: the gear is a button with its key, the progress bar is named,
// and the pictures and tiles, which only decorate, are left out.
void TfrmPrincipal::NombrarParaLectores()
{
    engranaje_->setAccessibleName(QStringLiteral("Configuración"));
    accesibilidad::Atajo(*engranaje_, QStringLiteral("F2"));
    botonCamino_->setAccessibleName(QStringLiteral("Mi camino"));
    accesibilidad::Atajo(*botonCamino_, QStringLiteral("F3"));
    barraProgreso_->setAccessibleName(QStringLiteral("Progreso de la partida"));
    for (const char* nombre : {"Image1", "Image2", "Image3"})
        accesibilidad::Decorativo(*fondo_->findChild<QWidget*>(nombre));
    for (PanelDegradado* panel : paneles_)
        accesibilidad::Decorativo(*panel);
}

// The word label, and the keyboard that holds the focus, are read as the word to type. The
// name changes when a word is drawn, not with each key, so a screen reader says each new
// word once; with no word to draw, it is the notice shown. Readers speak a name only when
// it changed, so a word drawn again right after itself is told as said again.
void TfrmPrincipal::NombrarPalabra()
{
    const std::u32string& palabra = motor_->palabraActual();
    const int numero = motor_->numeroPalabraActual();
    if (palabra == palabraNombrada_ && numero == numeroNombrado_ &&
        !palabra_->accessibleName().isEmpty())
        return;
    palabraNombrada_ = palabra;
    numeroNombrado_ = numero;
    QString nombre = palabra_->parrafo().TextoPlano();
    if (!palabra.empty()) {
        const QString texto = QString::fromStdU32String(palabra);
        nombre = QStringLiteral("Escribe: ") + texto;
        if (nombre == palabra_->accessibleName())
            nombre = QStringLiteral("Escribe otra vez: ") + texto;
    }
    palabra_->setAccessibleName(nombre);
    teclado_->setAccessibleName(nombre);
    accesibilidad::Anunciar(*teclado_, nombre);
}

void TfrmPrincipal::FijarProgreso(int posicion)
{
    barraProgreso_->FijarPosicion(posicion);
}

void TfrmPrincipal::VerPanel(int numero, bool visible)
{
    if (numero >= 1 && numero <= motor::kNumeroPaneles)
        paneles_[std::size_t(numero - 1)]->setVisible(visible);
}

void TfrmPrincipal::ColorearTecla(std::string_view nombre, std::optional<motor::ColorRGB> color)
{
    teclado_->ColorearTecla(nombre, color ? std::optional(estilo::Qt(*color)) : std::nullopt);
}

void TfrmPrincipal::ActivarTemporizador()
{
    // QTimer::start() would restart a running period; a running flash timer keeps it.
    if (!destello_.isActive())
        destello_.start();
}

void TfrmPrincipal::MostrarMensaje(const std::string& texto)
{
    TfrmMensaje dialogo(this);
    // A course game that won its level says so instead of a congratulation.
    std::string mensaje = texto;
    if (camino_) {
        GuardarCamino();
        if (camino_->textoNivelSuperado())
            mensaje = *camino_->textoNivelSuperado();
    }
    EstablecerMensaje(dialogo, QString::fromUtf8(mensaje.data(), qsizetype(mensaje.size())));
    EstablecerResumen(dialogo, motor_->Resumen(), motor_->distribucion());
    MostrarSobreJuego(dialogo, [&] {
        // "Finalizar", or the dialog gone: the program ends.
        const int respuesta = dialogo.result();
        if (respuesta == TfrmMensaje::kPracticar) {
            PracticarTeclas(motor_->Resumen().teclasFalladas);
        } else if (respuesta == QDialog::Accepted) {
            motor_->EmpezarPartida();
            if (camino_ && sesionJugador_)
                sesionJugador_->FijarModo(progreso::Modo::Camino, camino_->nivel());
        } else
            return false;
        return true;
    });
}

void TfrmPrincipal::AbrirConfiguracion()
{
    TfrmConfiguracion dialogo(this, &almacenListas(), motor_->distribucion(), listaEnJuego_);
    // Offered until the speech engine, asked now, answers otherwise.
    dialogo.FijarVoz(voz_, hayVoz_.value_or(true), motivoSinVoz_);
    configuracion_ = &dialogo;
    PedirVoz();
    MostrarSobreJuego(dialogo, [&] {
        // Without a Spanish voice here, the child's own choice is kept for other machines.
        if (hayVoz_.value_or(true))
            FijarSonido(nivelSonido_, dialogo.voz());
        motor::AjustesPractica& ajustes = motor_->ajustes();
        ajustes.letraFiltro = dialogo.letraElegida().toStdString();
        ajustes.maxLetras = dialogo.posicionTamano();
        ajustes.sinTildes = dialogo.sinTildes();
        UsarLista(dialogo.listaElegida());
        // The gear's settings are the free game's: the course is left.
        camino_.reset();
        if (sesionJugador_)
            sesionJugador_->FijarModo(progreso::Modo::Libre, 0);
        motor_->SeleccionarPalabras();
        GuardarAjustesJugador();
        return true;
    });
}

void TfrmPrincipal::UsarLista(const QString& ruta)
{
    const std::optional<listas::ListaGuardada> lista = almacenListas().Buscar(ruta);
    listaEnJuego_ = lista ? ruta : QString();
    motor_->FijarLista(lista ? lista->palabras : std::vector<std::u32string>{});
}

void TfrmPrincipal::OfrecerLista(const QString& ruta, const listas::ListaComprobada& lista)
{
    // Once the game is on the screen: the overlay may dim a capture of what lies beneath.
    alPintarse_ = [this, ruta, lista] {
        TfrmVistaPrevia previa(this, QFileInfo(ruta).fileName(), lista);
        MostrarSobreJuego(previa, [&] {
            if (GuardarListaAceptada(previa, almacenListas(), ruta, lista)) {
                UsarLista(QFileInfo(ruta).absoluteFilePath());
                motor_->SeleccionarPalabras();
            }
            return true;
        });
    };
    if (primerCuadro_)
        QTimer::singleShot(0, this, std::exchange(alPintarse_, {}));
}

// Without a window manager nobody hands the keyboard back once a dialog is gone; ask for
// it so the child can type on at once.
void TfrmPrincipal::RecuperarTeclado()
{
    MostrarProgreso();
    pista_->TeclaPulsada();
    activateWindow();
    teclado_->setFocus();
}
