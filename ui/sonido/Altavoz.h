#pragma once
// The four effects, played through the system's default audio output. Each sound is a stream
// of its own, opened when asked for and closed when it ends, so a device that sleeps, fails
// or changes never leaves the game mute: the next sound goes to whatever output there is
// then, and the child is told once when there is none. While sounds may play, one silent
// stream stays open and paused on the output, so that the sound server is ready for the
// first key as for any other; paused, it costs the program next to no wake-ups (an
// unpaused one would wake it dozens of times a second).
#include "engine/SonidoPartida.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QAudioSink;
class QMediaDevices;

class Altavoz final : public QObject, public motor::SalidaSonido {
public:
    explicit Altavoz(std::function<void(const QString&)> avisar, QObject* padre = nullptr);
    ~Altavoz() override;

    // Whether sounds may play from now on: the output is found and held ready, or let go.
    void Preparar(bool activo);
    void Reproducir(motor::EfectoSonido efecto) override;

private:
    void ElegirSalida();
    void AbrirEspera();
    void AvisarUnaVez();

    std::function<void(const QString&)> avisar_;
    std::unique_ptr<QMediaDevices> dispositivos_; // from the first time sounds may play
    QAudioDevice salida_;
    QAudioFormat formato_;
    std::array<QByteArray, 4> muestras_; // each effect's 16-bit samples
    QAudioSink* espera_ = nullptr;       // the silent, paused stream on salida_
    bool activo_ = false;
    bool avisado_ = false;
};
