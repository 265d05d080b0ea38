#pragma once
// Says words in Spanish through the system's speech engine. The engine runs on a thread of its
// own, so a speech service that is slow to start, hangs or dies never delays a key. Only a
// Spanish voice ever speaks: with none installed, nothing is said and the reason is told.
#include "SonidoPartida.h"

#include <QObject>

#include <functional>

class QThread;

class Locutor final : public QObject, public motor::SalidaVoz {
public:
    Locutor(bool latinoamerica, std::function<void(bool hayVoz, const QString& motivo)> alSaber,
            QObject* padre = nullptr);
    ~Locutor() override;

    void Decir(std::u32string_view palabra) override;

private:
    QThread* hilo_;
    QObject* contexto_; // lives on hilo_, and with it the speech engine
};
