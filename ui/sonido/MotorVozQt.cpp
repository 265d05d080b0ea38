// The voice through Qt's TextToSpeech: speech-dispatcher on Linux where it is there.
#include "ui/sonido/MotorVoz.h"

#include <QTextToSpeech>
#include <QVoice>

namespace {

const QString kSinServicio =
    QStringLiteral("No se puede usar la voz: el servicio de voz no responde");

class MotorVozQt final : public MotorVoz {
public:
    QString Abrir() override
    {
        // The old engine is destroyed before a new one is made, so reopening after alFallar never
        // leaves two engines alive at once.
        motor_.reset();
        const QStringList motores = QTextToSpeech::availableEngines();
        // The speech-dispatcher backend is asked for by name when Qt offers it. Otherwise Qt's
        // default engine is used.
        motor_.reset(motores.contains(QStringLiteral("speechd"))
                         ? new QTextToSpeech(QStringLiteral("speechd"))
                         : new QTextToSpeech);
        // A backend that fails when made reports Error at once. The failed engine stays held until
        // the next Abrir.
        if (motor_->state() == QTextToSpeech::Error)
            return kSinServicio;
        // The engine itself is the context object, so these connections end when Abrir resets it
        // and never call into a dropped engine.
        QObject::connect(motor_.get(), &QTextToSpeech::errorOccurred, motor_.get(), [this] {
            if (alFallar)
                alFallar();
        });
        QObject::connect(motor_.get(), &QTextToSpeech::stateChanged, motor_.get(),
                         [this](QTextToSpeech::State estado) {
                             // Only the change into Speaking reports alEmpezar. Other state
                             // changes are passed over.
                             if (estado == QTextToSpeech::Speaking && alEmpezar)
                                 alEmpezar();
                         });
        return QString();
    }

    QList<QLocale> Locales() override
    {
        QList<QLocale> espanoles;
        for (const QLocale& locale : motor_->availableLocales())
            if (locale.language() == QLocale::Spanish)
                espanoles.append(locale);
        return espanoles;
    }

    std::optional<QString> ElegirVoz(const QLocale& locale) override
    {
        motor_->setLocale(locale);
        const QList<QVoice> voces = motor_->availableVoices();
        // The locale is read back after setLocale, so a request the engine did not take as Spanish
        // yields no voice.
        if (voces.isEmpty() || motor_->locale().language() != QLocale::Spanish)
            return std::nullopt;
        motor_->setVoice(voces.first());
        return motor_->locale().name() + u' ' + voces.first().name();
    }

    void Decir(const QString& palabra) override
    {
        // stop cuts short the word being said, so the new word starts at once.
        motor_->stop();
        motor_->say(palabra);
    }

private:
    std::unique_ptr<QTextToSpeech> motor_;
};

} // namespace

std::unique_ptr<MotorVoz> CrearMotorVoz()
{
    return std::make_unique<MotorVozQt>();
}
