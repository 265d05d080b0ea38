#pragma once
// Sound and voice live in a module of their own, loaded after the first frame: the audio and
// speech libraries are large, and a window that shows before they load starts as fast as one
// without them. Without the module, or without a device or a Spanish voice, the game plays on
// in silence.
#include "engine/SonidoPartida.h"

#include <QString>

#include <functional>
#include <memory>

class ServicioSonido {
public:
    virtual ~ServicioSonido() = default;

    virtual motor::SalidaSonido& sonido() = 0;
    virtual motor::SalidaVoz& voz() = 0;
    // What may be heard from now on. With the voice, the speech engine opens and answers
    // through alSaberVoz; once open it stays, for the service is slow to start. Without it,
    // nothing of the speech service runs until a word is to be said.
    virtual void Preparar(bool sonidos, bool voz) = 0;
};

struct OpcionesSonido {
    bool latinoamerica = false; // prefer a Latin-American Spanish voice
    // A one-line notice for the child (no device, no voice…). Called on the UI thread.
    std::function<void(const QString&)> avisar;
    // Once the speech engine has answered: whether a Spanish voice speaks, and if not, why
    // ("No hay una voz en español instalada"). Called on the UI thread.
    std::function<void(bool hayVoz, const QString& motivo)> alSaberVoz;
};

inline constexpr char kFabricaSonido[] = "teclarina_crear_servicio_sonido";
using FabricaSonido = ServicioSonido* (*)(const OpcionesSonido&);

// Loads the module and makes its service, which opens nothing until told what is to be heard;
// loading takes a moment, so call it after the first frame. Null when the module is not
// installed.
std::unique_ptr<ServicioSonido> CargarServicioSonido(const OpcionesSonido& opciones);
