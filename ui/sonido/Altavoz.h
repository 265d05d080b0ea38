#pragma once
// The four effects, played through the system's default audio output. Each sound is a stream
// of its own, opened when asked for and closed when it ends, so a device that sleeps, fails
// or changes never leaves the game mute: the next sound goes to whatever output there is
// then, and the child is told once when there is none.
#include "SonidoPartida.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>

#include <array>
#include <functional>

class Altavoz final : public QObject, public motor::SalidaSonido {
public:
    explicit Altavoz(std::function<void(const QString&)> avisar, QObject* padre = nullptr);

    void Reproducir(motor::EfectoSonido efecto) override;

private:
    void ElegirSalida();
    void AvisarUnaVez();

    std::function<void(const QString&)> avisar_;
    QMediaDevices dispositivos_;
    QAudioDevice salida_;
    QAudioFormat formato_;
    std::array<QByteArray, 4> muestras_; // each effect's 16-bit samples
    bool avisado_ = false;
};
