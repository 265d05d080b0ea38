#pragma once
// What the game sounds like: which effect follows which event at each sound level, and when
// the word is spoken. It only decides; the outputs play (the toolkit's audio and speech in
// the program, recorders in tests).
#include "engine/OyentePartida.h"

#include <string>
#include <string_view>

namespace motor {

enum class EfectoSonido { Acierto, Fallo, Palabra, Victoria };

// "Todos", "Solo errores", "Ninguno".
enum class NivelSonido { Todos, SoloErrores, Ninguno };

// The command-line values "todos", "errores" and "ninguno", else none.
std::optional<NivelSonido> NivelSonidoDeNombre(std::string_view nombre);
// The level after `nivel` when the child cycles them: Todos, SoloErrores, Ninguno, Todos …
NivelSonido SiguienteNivel(NivelSonido nivel);

class SalidaSonido {
public:
    virtual ~SalidaSonido() = default;
    // Starts the effect and returns at once; a failing device is the output's business.
    virtual void Reproducir(EfectoSonido efecto) = 0;
};

class SalidaVoz {
public:
    virtual ~SalidaVoz() = default;
    // Says the word (never its letters) and returns at once; a newer word cuts an older one.
    virtual void Decir(std::u32string_view palabra) = 0;
};

class SonidoPartida final : public OyentePartida {
public:
    SonidoPartida(SalidaSonido& sonido, SalidaVoz& voz) : sonido_(sonido), voz_(voz) {}

    void FijarNivel(NivelSonido nivel) { nivel_ = nivel; }
    NivelSonido nivel() const { return nivel_; }
    // "Decir la palabra": each new word is spoken as it appears.
    void FijarVoz(bool activa) { vozActiva_ = activa; }
    bool vozActiva() const { return vozActiva_; }
    // Says the word on screen again, whether or not the voice speaks new words.
    void RepetirPalabra();

    void PartidaEmpezada() override;
    void PalabraNueva(std::u32string_view palabra) override;
    void TeclaPulsada(const EventoTecla& pulsacion) override;
    void PalabraTerminada(std::u32string_view palabra, int numero) override;
    void PartidaTerminada(const ResumenPartida& resumen) override;

private:
    SalidaSonido& sonido_;
    SalidaVoz& voz_;
    NivelSonido nivel_ = NivelSonido::Todos;
    bool vozActiva_ = false;
    std::u32string palabra_; // the word on screen, for RepetirPalabra
};

} // namespace motor
