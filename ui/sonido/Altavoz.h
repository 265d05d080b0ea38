#pragma once
// The four effects, played through the system's default audio output. A device that is
// missing, fails or changes never stops the game: the effects are rebuilt when the devices
// change or an effect fails, and the child is told once that there is no sound.
#include "SonidoPartida.h"

#include <QMediaDevices>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QSoundEffect;

class Altavoz final : public QObject, public motor::SalidaSonido {
public:
    explicit Altavoz(std::function<void(const QString&)> avisar, QObject* padre = nullptr);
    ~Altavoz() override;

    void Reproducir(motor::EfectoSonido efecto) override;

private:
    void Construir();
    void AvisarUnaVez();

    std::function<void(const QString&)> avisar_;
    QMediaDevices dispositivos_;
    std::array<std::unique_ptr<QSoundEffect>, 4> efectos_;
    bool reconstruir_ = false;
    bool avisado_ = false;
};
