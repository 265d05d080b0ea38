#pragma once
// The main window: owns the practice engine, forwards typed characters, clicks and timer
// ticks to it, and carries out its view operations on the widgets.
#include "MotorPractica.h"
#include "TecladoPantalla.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class BarraEstado;
class BarraProgreso;
class EtiquetaMarcado;
class ImagenSvg;
class PanelDegradado;

class TfrmPrincipal : public QWidget, private motor::VistaPractica {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* padre = nullptr);
    ~TfrmPrincipal() override;

    motor::MotorPractica& motor() { return *motor_; }

    // One typed character, from the keyboard or from the input method.
    void FormKeyPress(char32_t tecla);

    EtiquetaMarcado* lblTexto = nullptr;
    TecladoPantalla* pnlBotones = nullptr;
    BarraProgreso* pbBar = nullptr;
    ImagenSvg* Image4 = nullptr;
    std::array<PanelDegradado*, motor::kNumeroPaneles> paneles{};
    QTimer Timer1;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    void Image4Click();
    void Timer1Timer();
    void RecuperarTeclado();
    void pnlBotonesItemAppearance(const motor::Tecla& item, AparienciaTecla& apariencia) const;
    void NombrarParaLectores();
    void NombrarPalabra();

    // motor::VistaPractica
    void MostrarMarcado(const std::string& marcado) override;
    void FijarProgreso(int posicion) override;
    void VerPanel(int numero, bool visible) override;
    void ColorearTecla(std::string_view nombre, std::optional<motor::ColorRGB> color) override;
    void ActivarTemporizador() override;
    void MostrarMensaje(const std::string& texto) override;

    std::unique_ptr<motor::MotorPractica> motor_;
    std::u32string palabraNombrada_; // the word lblTexto's accessible name gives
};
