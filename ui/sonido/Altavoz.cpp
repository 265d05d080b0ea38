#include "ui/sonido/Altavoz.h"

#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

namespace {

constexpr std::array kArchivos{"acierto", "fallo", "palabra", "victoria"};
// Moderate: a room of thirty computers is loud enough at half volume.
constexpr qreal kVolumen = 0.5;
// Our own WAV files: a plain 44-byte header, then 16-bit mono samples at 44.1 kHz.
constexpr qsizetype kCabeceraWav = 44;
// How long a stream stays open past its sound's length, for the server's own buffering.
constexpr int kMargenCierreMs = 250;

bool Fallido(const QAudioSink& flujo)
{
    return flujo.error() == QAudio::OpenError || flujo.error() == QAudio::FatalError;
}

} // namespace

Altavoz::Altavoz(std::function<void(const QString&)> avisar, QObject* padre)
    : QObject(padre), avisar_(std::move(avisar))
{
    formato_.setSampleRate(44100);
    formato_.setChannelCount(1);
    formato_.setSampleFormat(QAudioFormat::Int16);
    for (std::size_t i = 0; i < muestras_.size(); ++i) {
        QFile archivo(QStringLiteral(":/sonidos/%1.wav").arg(kArchivos[i]));
        if (archivo.open(QIODevice::ReadOnly))
            muestras_[i] = archivo.readAll().mid(kCabeceraWav);
    }
}

Altavoz::~Altavoz() = default;

void Altavoz::Preparar(bool activo)
{
    activo_ = activo;
    if (!activo) {
        delete std::exchange(espera_, nullptr);
        return;
    }
    if (!dispositivos_) {
        dispositivos_ = std::make_unique<QMediaDevices>();
        connect(dispositivos_.get(), &QMediaDevices::audioOutputsChanged, this,
                &Altavoz::ElegirSalida);
    }
    ElegirSalida();
}

// The default output, now; the waiting stream follows it to a new one.
void Altavoz::ElegirSalida()
{
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull())
        AvisarUnaVez();
    if (salida == salida_ && espera_)
        return;
    salida_ = salida;
    delete std::exchange(espera_, nullptr);
    if (activo_ && !salida_.isNull())
        AbrirEspera();
}

// Open and paused (corked, to PulseAudio), the stream asks the server for nothing, and the
// program's audio thread sleeps; yet the connection, the device and the server's stream
// machinery are up, and a sound's own stream starts as fast for the first key as for later
// ones. Without it the first sounds came late, or not at all, while the server woke.
void Altavoz::AbrirEspera()
{
    espera_ = new QAudioSink(salida_, formato_, this);
    connect(espera_, &QAudioSink::stateChanged, this, [this] {
        // A failed stream is dropped; the next sound, or a change of device, opens another.
        if (espera_ && Fallido(*espera_)) {
            espera_->disconnect(this);
            espera_->deleteLater();
            espera_ = nullptr;
        }
    });
    espera_->start();
    if (espera_)
        espera_->suspend();
}

void Altavoz::Reproducir(motor::EfectoSonido efecto)
{
    const QByteArray& muestras = muestras_[std::size_t(efecto)];
    // Qt does not always tell when the output goes (a headset unplugged): the default is
    // looked at for each sound, for a stream opened on a device that has gone waits for it
    // for ever, and the key with it.
    if (!dispositivos_ || !espera_ || QMediaDevices::defaultAudioOutput() != salida_)
        Preparar(true);
    if (salida_.isNull() || muestras.isEmpty())
        return;
    auto* flujo = new QAudioSink(salida_, formato_, this);
    // The samples belong to their stream, which reads them until it goes.
    auto* datos = new QBuffer(flujo);
    datos->setData(muestras);
    datos->open(QIODevice::ReadOnly);
    flujo->setVolume(kVolumen);
    const int duracionMs = int(muestras.size() * 1000 / (2 * formato_.sampleRate()));
    connect(flujo, &QAudioSink::stateChanged, this,
            [this, flujo = QPointer<QAudioSink>(flujo), duracionMs](QAudio::State estado) {
                if (!flujo || estado == QAudio::ActiveState)
                    return;
                // A stream that could not open means the output is gone: look again for the
                // next sound, and say so once.
                if (Fallido(*flujo)) {
                    AvisarUnaVez();
                    ElegirSalida();
                }
                flujo->disconnect(this);
                // Idle means every sample has been handed to the sound server, not that
                // it has been heard: the stream closes once the sound has had time to play.
                QTimer::singleShot(duracionMs + kMargenCierreMs, flujo, [flujo] {
                    flujo->stop();
                    flujo->deleteLater();
                });
            });
    flujo->start(datos);
}

void Altavoz::AvisarUnaVez()
{
    if (avisado_ || !avisar_)
        return;
    avisado_ = true;
    avisar_(QStringLiteral("No se oye el sonido: no hay ningún altavoz disponible"));
}
