#include "Altavoz.h"

#include <QAudioDevice>
#include <QSoundEffect>
#include <QUrl>

namespace {

constexpr std::array kArchivos{"acierto", "fallo", "palabra", "victoria"};
// Moderate: a room of thirty computers is loud enough at half volume.
constexpr float kVolumen = 0.5f;

} // namespace

Altavoz::Altavoz(std::function<void(const QString&)> avisar, QObject* padre)
    : QObject(padre), avisar_(std::move(avisar))
{
    connect(&dispositivos_, &QMediaDevices::audioOutputsChanged, this, &Altavoz::Construir);
    Construir();
}

Altavoz::~Altavoz() = default;

void Altavoz::Construir()
{
    reconstruir_ = false;
    for (auto& efecto : efectos_)
        efecto.reset();
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull()) {
        AvisarUnaVez();
        return;
    }
    for (std::size_t i = 0; i < efectos_.size(); ++i) {
        auto efecto = std::make_unique<QSoundEffect>(salida);
        efecto->setSource(QUrl(QStringLiteral("qrc:/sonidos/%1.wav").arg(kArchivos[i])));
        efecto->setVolume(kVolumen);
        // A failed effect stays failed; the next sound asked for rebuilds them all. A loaded
        // one plays once in silence, so that its stream is open before the first key: the
        // first sound of a stream is otherwise late, or lost.
        connect(efecto.get(), &QSoundEffect::statusChanged, this, [this, e = efecto.get()] {
            if (e->status() == QSoundEffect::Error) {
                reconstruir_ = true;
                AvisarUnaVez();
            } else if (e->status() == QSoundEffect::Ready && e->volume() == kVolumen) {
                e->setVolume(0);
                e->play();
            }
        });
        connect(efecto.get(), &QSoundEffect::playingChanged, this, [e = efecto.get()] {
            if (!e->isPlaying())
                e->setVolume(kVolumen);
        });
        efectos_[i] = std::move(efecto);
    }
}

void Altavoz::Reproducir(motor::EfectoSonido efecto)
{
    if (reconstruir_)
        Construir();
    QSoundEffect* sonido = efectos_[std::size_t(efecto)].get();
    if (sonido && sonido->status() == QSoundEffect::Ready)
        sonido->play();
}

void Altavoz::AvisarUnaVez()
{
    if (avisado_ || !avisar_)
        return;
    avisado_ = true;
    avisar_(QStringLiteral("No se oye el sonido: no hay ningún altavoz disponible"));
}
