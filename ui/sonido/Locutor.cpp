#include "Locutor.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcVoz, "teclarina.voz", QtInfoMsg)

const QString kSinVozEspanola = QStringLiteral("No hay una voz en español instalada");
const QString kSinServicio =
    QStringLiteral("No se puede usar la voz: el servicio de voz no responde");

// A Spanish locale of the engine's: for Latin-American children one from the Americas where
// there is one, for the others Spain's where there is one; any Spanish one otherwise.
std::optional<QLocale> ElegirLocale(const QList<QLocale>& locales, bool latinoamerica)
{
    std::optional<QLocale> preferido, cualquiera;
    for (const QLocale& locale : locales) {
        if (locale.language() != QLocale::Spanish)
            continue;
        const bool deEspana = locale.territory() == QLocale::Spain;
        if (deEspana != latinoamerica && !preferido)
            preferido = locale;
        if (!cualquiera)
            cualquiera = locale;
    }
    return preferido ? preferido : cualquiera;
}

// The engine and its voice, on the speech thread.
class Hablante final : public QObject {
public:
    Hablante(bool latinoamerica, std::function<void(bool, const QString&)> alSaber)
        : latinoamerica_(latinoamerica), alSaber_(std::move(alSaber))
    {
    }

    void Abrir()
    {
        delete motor_;
        listo_ = false;
        const QStringList motores = QTextToSpeech::availableEngines();
        motor_ = motores.contains(QStringLiteral("speechd"))
                     ? new QTextToSpeech(QStringLiteral("speechd"), this)
                     : new QTextToSpeech(this);
        if (motor_->state() == QTextToSpeech::Error)
            return Saber(false, kSinServicio);
        const std::optional<QLocale> locale =
            ElegirLocale(motor_->availableLocales(), latinoamerica_);
        if (!locale)
            return Saber(false, kSinVozEspanola);
        motor_->setLocale(*locale);
        const QList<QVoice> voces = motor_->availableVoices();
        if (voces.isEmpty() || motor_->locale().language() != QLocale::Spanish)
            return Saber(false, kSinVozEspanola);
        motor_->setVoice(voces.first());
        qCInfo(lcVoz).noquote() << "voz:" << motor_->locale().name() << voces.first().name();
        connect(motor_, &QTextToSpeech::errorOccurred, this, [this] { roto_ = true; });
        listo_ = true;
        Saber(true, QString());
    }

    void Decir(const QString& palabra)
    {
        // A service that died is opened again for the next word.
        if (roto_) {
            roto_ = false;
            Abrir();
        }
        if (!listo_)
            return;
        motor_->stop();
        motor_->say(palabra);
    }

private:
    void Saber(bool hayVoz, const QString& motivo)
    {
        // Told once per change, on the UI thread.
        if (sabido_ && *sabido_ == hayVoz)
            return;
        sabido_ = hayVoz;
        if (!hayVoz)
            qCInfo(lcVoz).noquote() << "sin voz:" << motivo;
        if (alSaber_)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [f = alSaber_, hayVoz, motivo] { f(hayVoz, motivo); },
                Qt::QueuedConnection);
    }

    bool latinoamerica_;
    std::function<void(bool, const QString&)> alSaber_;
    QTextToSpeech* motor_ = nullptr;
    bool listo_ = false;
    bool roto_ = false;
    std::optional<bool> sabido_;
};

} // namespace

Locutor::Locutor(bool latinoamerica, std::function<void(bool, const QString&)> alSaber,
                 QObject* padre)
    : QObject(padre), hilo_(new QThread), contexto_(new Hablante(latinoamerica, std::move(alSaber)))
{
    hilo_->setObjectName(QStringLiteral("voz"));
    contexto_->moveToThread(hilo_);
    QObject::connect(hilo_, &QThread::finished, contexto_, &QObject::deleteLater);
    hilo_->start();
    QMetaObject::invokeMethod(
        contexto_, [h = static_cast<Hablante*>(contexto_)] { h->Abrir(); }, Qt::QueuedConnection);
}

Locutor::~Locutor()
{
    hilo_->quit();
    // A speech service stuck in a call must not hold the program's end: the thread is then
    // left to the process's exit, still known here.
    if (hilo_->wait(300)) {
        delete hilo_;
        return;
    }
    static QList<QThread*> sinTerminar;
    sinTerminar.append(hilo_);
}

void Locutor::Decir(std::u32string_view palabra)
{
    // In lower case, so that a word in capitals is read as a word, not spelt.
    const QString texto = QString::fromUcs4(palabra.data(), qsizetype(palabra.size())).toLower();
    QMetaObject::invokeMethod(
        contexto_, [h = static_cast<Hablante*>(contexto_), texto] { h->Decir(texto); },
        Qt::QueuedConnection);
}
