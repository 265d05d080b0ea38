#pragma once
// The main window: owns the practice engine, forwards typed characters, clicks and timer
// ticks to it, and carries out its view operations on the widgets.
#include "engine/BloqMayus.h"
#include "engine/MotorPractica.h"
#include "engine/SonidoPartida.h"
#include "listas/AlmacenListas.h"
#include "listas/LectorLista.h"
#include "ui/AjusteVentana.h"
#include "ui/SeguidorPantalla.h"
#include "ui/controles/TecladoPantalla.h"

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class BarraEstado;
class BarraProgreso;
class EtiquetaMarcado;
class ImagenSvg;
class PanelDegradado;
class PistaTeclado;
class QDialog;
class ServicioSonido;
class SesionJugador;
class TfrmConfiguracion;
namespace motor {
class SesionCamino;
}

class TfrmPrincipal : public QWidget, private motor::VistaPractica {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* padre = nullptr);
    ~TfrmPrincipal() override;

    motor::MotorPractica& motor() { return *motor_; }

    // One typed character, from the keyboard or from the input method.
    void FormKeyPress(char32_t tecla);

    // The on-screen keyboard and the key mapping of a layout (Spain's until told).
    void FijarDistribucion(motor::Distribucion distribucion);

    // A list given at start (read and checked already): once the window is up, its
    // preview; on "Usar estas palabras" the list is kept and a game on it starts.
    void OfrecerLista(const QString& ruta, const listas::ListaComprobada& lista);
    // The lists opened this session, and the file of the one in play (empty: the bank).
    // The lists of the child playing, or this session's for a guest.
    listas::AlmacenListas& almacenListas();
    const QString& listaEnJuego() const { return listaEnJuego_; }

    // Where the children's progress is kept, who plays and how, before the window is shown
    // (--datos, --jugador, --modo); the file is opened once the game is on screen.
    void FijarJugador(const QString& carpetaDatos, const std::optional<QString>& jugador,
                      const std::optional<QString>& modo);
    // F3: "Mi camino". F4: "Mi progreso". F5: "Cambiar de jugador".
    void AbrirCamino();
    void AbrirProgreso();
    void CambiarJugador();
    const SesionJugador* sesionJugador() const { return sesionJugador_.get(); }
    const motor::SesionCamino* camino() const { return camino_.get(); }

    // Sound level and spoken words: the command line's before the window is shown, then the
    // child's, F6's and the settings'. This is where the sound module loads: once the first
    // frame is on screen, and only when something is to be heard or the voice is asked for.
    void FijarSonido(motor::NivelSonido nivel, bool voz);
    // F6: the next sound level. F7: the word said again.
    void CambiarNivelSonido();
    void RepetirPalabra();
    const ServicioSonido* servicioSonido() const { return servicioSonido_.get(); }
    const motor::SonidoPartida* sonidoPartida() const { return sonidoPartida_.get(); }

    // The factor the design is shown at (1 where the window fits its screen).
    qreal factorEscala() const { return ajuste_.factor; }
    bool pantallaCompleta() const { return pantallaCompleta_; }
    // F11: the design as large as the screen allows, and back to the window as it was.
    void AlternarPantallaCompleta();
    // A dialog is up or opening: no key and no input-method text reaches the game.
    bool dialogoAbierto() const { return dialogoAbierto_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void FormCreate();
    // The gear and F2: the settings, applied as the dialog closes, whichever way.
    void AbrirConfiguracion();
    void UsarLista(const QString& ruta); // from the store; empty or unknown: the bank
    void TerminarDestello();             // the flash of a key typed ends
    void RecuperarTeclado();
    // What waits for the first frame to be on screen: sound and voice.
    void DespuesDelPrimerCuadro();
    void AbrirSonido();
    // Hands the level and the voice to the loaded module, and shows the level.
    void AplicarSonido();
    // The speech engine is wanted (the settings ask whether it speaks Spanish, F7 a word).
    void PedirVoz();
    void AbrirJugador();
    // Shows `dialogo` modally over the dimmed game, keys held back from the game meanwhile.
    // `responder` then acts on the answer, the game still dimmed, and says whether play goes
    // on. False when it does not, or when the window itself was destroyed while the dialog
    // was up: the window is then closing.
    bool MostrarSobreJuego(QDialog& dialogo, const std::function<bool()>& responder = {});
    void PreguntarJugador();
    void ElegirJugador(const QString& nombre, const QString& animal);
    void AplicarAjustesJugador();
    void GuardarAjustesJugador();
    // A course game on `nivel`, or on the child's open level.
    void JugarCamino(std::optional<int> nivel);
    void GuardarCamino();
    // "Practicar estas teclas": a course game on the open level, its words chosen for them.
    void PracticarTeclas(const std::vector<std::string_view>& teclas);
    // Sizes and places the window for its screen, and lays the design out at its factor.
    void AjustarAPantalla();
    void Ajustar(bool recolocar); // recolocar: centre it again even where it still fits
    void Teclear(const QString& texto, bool mayusPulsada);
    // A typed character's case, with Shift held or not, tells whether Caps Lock is on.
    void VigilarBloqMayus(char32_t tecla, bool mayusPulsada);
    void MostrarProgreso();
    void AparienciaDeTecla(const motor::Tecla& item, AparienciaTecla& apariencia) const;
    void NombrarParaLectores();
    void NombrarPalabra();

    // motor::VistaPractica
    void MostrarMarcado(const std::string& marcado) override;
    void FijarProgreso(int posicion) override;
    void VerPanel(int numero, bool visible) override;
    void ColorearTecla(std::string_view nombre, std::optional<motor::ColorRGB> color) override;
    void ActivarTemporizador() override;
    void MostrarMensaje(const std::string& texto) override;

    // The design's names live on as the widgets' object names.
    QWidget* fondo_ = nullptr;               // AdvSmoothPanel1
    EtiquetaMarcado* palabra_ = nullptr;     // lblTexto: the word to type
    TecladoPantalla* teclado_ = nullptr;     // pnlBotones
    BarraProgreso* barraProgreso_ = nullptr; // pbBar
    ImagenSvg* engranaje_ = nullptr;         // Image4: the settings
    ImagenSvg* botonCamino_ = nullptr;       // Image5: "Mi camino", beside the gear
    std::array<PanelDegradado*, motor::kNumeroPaneles> paneles_{}; // panel1 to panel24
    BarraEstado* barraEstado_ = nullptr;                           // AdvOfficeStatusBar1
    PistaTeclado* pista_ = nullptr;
    QTimer destello_{this}; // Timer1: how long a typed key stays lit

    std::unique_ptr<motor::MotorPractica> motor_;
    SeguidorPantalla seguidor_{this};
    AjusteVentana ajuste_;
    QMargins marcoUsado_;
    bool pantallaCompleta_ = false;
    // The window as it was before F11, given back when full screen ends.
    struct Normal {
        QRect geometria;
        AjusteVentana ajuste;
        QMargins marco;
        QPointer<QScreen> pantalla;
    } normal_;
    bool dialogoAbierto_ = false;
    motor::DetectorBloqMayus bloqMayus_;
    std::u32string palabraNombrada_; // the word palabra_'s accessible name gives
    bool primerCuadro_ = false;
    motor::NivelSonido nivelSonido_ = motor::NivelSonido::Todos;
    bool voz_ = false;
    bool sonidoPermitido_ = false; // the first frame's work has begun: the module may load
    bool sinModuloSonido_ = false; // looked for, and not installed
    bool vozPedida_ = false;
    std::optional<bool> hayVoz_; // unknown until the speech engine answers
    QString motivoSinVoz_ = QStringLiteral("No hay una voz en español instalada");
    QPointer<TfrmConfiguracion> configuracion_; // while open, told the speech engine's answer
    std::unique_ptr<ServicioSonido> servicioSonido_;
    std::unique_ptr<motor::SonidoPartida> sonidoPartida_;
    QString carpetaDatos_;
    std::optional<QString> jugadorPedido_;
    std::optional<QString> modoPedido_;
    std::unique_ptr<SesionJugador> sesionJugador_;
    std::unique_ptr<motor::SesionCamino> camino_;
    int numeroNombrado_ = 0; // and its number in the game
    listas::AlmacenListasSesion almacenListas_;
    std::unique_ptr<listas::AlmacenListas> listasJugador_; // while a child plays
    QString listaEnJuego_;
    std::function<void()> alPintarse_; // the preview of a list given at start, until painted
};
