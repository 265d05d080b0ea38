#pragma once
// A window stand-in that writes down every call the engine makes, as one readable line
// each, and keeps the state those calls leave (markup, progress, tiles, messages).
#include "engine/MotorPractica.h"
#include "engine/Texto.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace motor {
inline void PrintTo(const ColorRGB& c, std::ostream* os)
{
    *os << "RGB(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
} // namespace motor

class VistaGrabadora final : public motor::VistaPractica {
public:
    // One line per call: "MostrarMarcado <markup>", "FijarProgreso 2", "VerPanel 7 false",
    // "ColorearTecla letraA 0,255,0" ("... texto" for the window-text colour),
    // "ActivarTemporizador", "MostrarMensaje <text>".
    std::vector<std::string> registro;

    std::string marcado;
    int progreso = -1;
    std::array<bool, motor::kNumeroPaneles + 1> panelVisible{}; // [0] unused
    std::vector<std::string> mensajesMostrados;

    // What the player does in the final dialog; empty stands for "Finalizar".
    std::function<void()> alMostrarMensaje;

    void MostrarMarcado(const std::string& texto) override
    {
        registro.push_back("MostrarMarcado " + texto);
        marcado = texto;
    }

    void FijarProgreso(int posicion) override
    {
        registro.push_back("FijarProgreso " + std::to_string(posicion));
        EXPECT_GE(posicion, 0);
        EXPECT_LE(posicion, motor::kMaximoProgreso);
        progreso = posicion;
    }

    void VerPanel(int numero, bool visible) override
    {
        registro.push_back("VerPanel " + std::to_string(numero) + (visible ? " true" : " false"));
        if (numero < 1 || numero > motor::kNumeroPaneles) {
            ADD_FAILURE() << "tile out of range: " << numero;
            return;
        }
        panelVisible[static_cast<std::size_t>(numero)] = visible;
    }

    void ColorearTecla(std::string_view nombre, std::optional<motor::ColorRGB> color) override
    {
        std::string linea = "ColorearTecla " + std::string(nombre) + " ";
        if (color)
            linea += std::to_string(color->r) + "," + std::to_string(color->g) + "," +
                     std::to_string(color->b);
        else
            linea += "texto";
        registro.push_back(std::move(linea));
    }

    void ActivarTemporizador() override { registro.push_back("ActivarTemporizador"); }

    void MostrarMensaje(const std::string& texto) override
    {
        registro.push_back("MostrarMensaje " + texto);
        mensajesMostrados.push_back(texto);
        if (alMostrarMensaje)
            alMostrarMensaje();
    }

    int PanelesVisibles() const
    {
        int n = 0;
        for (int i = 1; i <= motor::kNumeroPaneles; ++i)
            n += panelVisible[static_cast<std::size_t>(i)] ? 1 : 0;
        return n;
    }

    int Contar(std::string_view prefijo) const
    {
        int n = 0;
        for (const std::string& linea : registro)
            n += linea.starts_with(prefijo) ? 1 : 0;
        return n;
    }
};

// Repeatable draws: the generator restarts from the same semilla each time, or from 1, 2, 3 …
inline motor::MotorPractica::FuenteSemilla FuenteFija(std::uint64_t valor)
{
    return [valor] { return valor; };
}

inline motor::MotorPractica::FuenteSemilla FuenteContadora()
{
    return [n = std::uint64_t{0}]() mutable { return ++n; };
}

// Types the rest of the current word, right key after right key.
inline void TerminarPalabra(motor::MotorPractica& motor)
{
    const std::u32string palabra = motor.palabraActual(); // changes on the last key
    for (auto i = static_cast<std::size_t>(motor.posicion() - 1); i < palabra.size(); ++i)
        motor.ProcesarTecla(palabra[i]);
}

inline void Escribir(motor::MotorPractica& motor, std::u32string_view teclas)
{
    for (char32_t k : teclas)
        motor.ProcesarTecla(k);
}

inline void Configurar(motor::MotorPractica& motor, const std::string& letra, int maxLetras,
                       bool sinTildes = false)
{
    motor.ajustes().letraFiltro = letra;
    motor.ajustes().maxLetras = maxLetras;
    motor.ajustes().sinTildes = sinTildes;
}

inline const std::string kSinPalabras =
    R"(<P align="center"><FONT color="#000080">No hay palabras</FONT></P>)";

// Markup of a word that has just been drawn: nothing typed, all of it still to type.
inline std::string MarcadoNuevo(std::u32string_view palabra)
{
    return R"(<P align="center"><FONT color="#008000"></FONT><FONT color="#000080">)" +
           motor::Utf8(palabra) + "</FONT></P>";
}

// Markup of a word typed through to its end.
inline std::string MarcadoCompleto(std::u32string_view palabra)
{
    return R"(<P align="center"><FONT color="#008000">)" + motor::Utf8(palabra) +
           R"(</FONT><FONT color="#000080"></FONT></P>)";
}
