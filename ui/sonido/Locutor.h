#pragma once
// Says words in Spanish through the system's speech engine. The engine runs on a thread of its
// own, so a speech service that is slow to start, hangs or dies never delays a key. Only a
// Spanish voice ever speaks: with none installed, nothing is said and the reason is told.
// Nothing of the speech service starts until the voice is opened or a word is to be said.
#include "engine/SonidoPartida.h"

#include <QObject>

#include <functional>

class QThread;
class Hablante;

class Locutor final : public QObject, public motor::SalidaVoz {
public:
    Locutor(bool latinoamerica, std::function<void(bool hayVoz, const QString& motivo)> alSaber,
            QObject* padre = nullptr);
    ~Locutor() override;

    // Starts the speech thread and opens the engine, which answers whether a Spanish voice
    // speaks. Once only: later calls do nothing.
    void Abrir();
    void Decir(std::u32string_view palabra) override;

private:
    bool latinoamerica_;
    std::function<void(bool, const QString&)> alSaber_;
    QThread* hilo_ = nullptr;
    Hablante* hablante_ = nullptr; // lives on hilo_, and with it the speech engine
};
