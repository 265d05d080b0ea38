#include "ui/sonido/Locutor.h"
#include "ui/sonido/MotorVoz.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcVoz, "teclarina.voz", QtInfoMsg)

const QString kSinVozEspanola = QStringLiteral("No hay una voz en español instalada");
// A word that has not started by then finds the speech service dead: Qt's speech-dispatcher
// engine says nothing when the service goes, and the engine must be opened again.
constexpr int kEsperaVozMs = 2000;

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

} // namespace

// The engine and its voice, on the speech thread.
class Hablante final : public QObject {
public:
    Hablante(bool latinoamerica, std::function<void(bool, const QString&)> alSaber)
        : latinoamerica_(latinoamerica), alSaber_(std::move(alSaber)), vigilancia_(this)
    {
        vigilancia_.setSingleShot(true);
        vigilancia_.setInterval(kEsperaVozMs);
        connect(&vigilancia_, &QTimer::timeout, this, &Hablante::SinEmpezar);
    }

    void Abrir()
    {
        listo_ = false;
        // An engine opened anew is not the one that broke: opening it once more for the next
        // word would drop that word while the new connection settles.
        roto_ = false;
        if (!motor_) {
            motor_ = CrearMotorVoz();
            // What an engine without a voice reports is of no use: nothing is said through it.
            motor_->alEmpezar = [this] {
                if (listo_)
                    vigilancia_.stop();
            };
            motor_->alFallar = [this] {
                if (listo_)
                    roto_ = true;
            };
        }
        const QString motivo = motor_->Abrir();
        if (!motivo.isEmpty())
            return Saber(false, motivo);
        const std::optional<QLocale> locale = ElegirLocale(motor_->Locales(), latinoamerica_);
        if (!locale)
            return Saber(false, kSinVozEspanola);
        const std::optional<QString> voz = motor_->ElegirVoz(*locale);
        if (!voz)
            return Saber(false, kSinVozEspanola);
        qCInfo(lcVoz).noquote() << "voz:" << *voz;
        listo_ = true;
        Saber(true, QString());
    }

    // From the UI thread: the word to say next. A newer word replaces one not yet begun, so
    // words that come together are never said one after the other.
    void Encargar(const QString& palabra)
    {
        const QMutexLocker cerrojo(&cerrojoPendiente_);
        pendiente_ = palabra;
    }

    void Decir()
    {
        QString palabra;
        {
            const QMutexLocker cerrojo(&cerrojoPendiente_);
            palabra = std::exchange(pendiente_, QString());
        }
        if (palabra.isEmpty())
            return;
        // A service that reported an error is opened again for the next word.
        if (roto_)
            Abrir();
        if (!listo_)
            return;
        palabra_ = palabra;
        reintentada_ = false;
        Empezar();
    }

private:
    void Empezar()
    {
        // Watched from before it is said: an engine may tell it has begun while saying it.
        vigilancia_.start();
        motor_->Decir(palabra_);
    }

    // The word has not begun: the service is taken for dead. Opening the engine again starts
    // a new one, and the word is said once more; a word is never tried a third time.
    void SinEmpezar()
    {
        if (std::exchange(reintentada_, true)) {
            qCInfo(lcVoz).noquote() << "la voz sigue sin empezar:" << palabra_;
            return;
        }
        qCInfo(lcVoz).noquote() << "la voz no empezó; se abre de nuevo:" << palabra_;
        Abrir();
        if (listo_)
            Empezar();
    }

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
    bool listo_ = false;
    bool roto_ = false;
    std::optional<bool> sabido_;
    QTimer vigilancia_; // from a word's say() to its first sound
    QString palabra_;   // the word being said
    bool reintentada_ = false;
    QMutex cerrojoPendiente_;
    QString pendiente_;
    // Last, so that it goes first: what it reports on its way out finds the rest still here.
    std::unique_ptr<MotorVoz> motor_;
};

Locutor::Locutor(bool latinoamerica, std::function<void(bool, const QString&)> alSaber,
                 QObject* padre)
    : QObject(padre), latinoamerica_(latinoamerica), alSaber_(std::move(alSaber))
{
}

Locutor::~Locutor()
{
    if (!hilo_)
        return;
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

void Locutor::Abrir()
{
    if (hilo_)
        return;
    hilo_ = new QThread;
    hilo_->setObjectName(QStringLiteral("voz"));
    hablante_ = new Hablante(latinoamerica_, alSaber_);
    hablante_->moveToThread(hilo_);
    QObject::connect(hilo_, &QThread::finished, hablante_, &QObject::deleteLater);
    hilo_->start();
    QMetaObject::invokeMethod(
        hablante_, [h = hablante_] { h->Abrir(); }, Qt::QueuedConnection);
}

void Locutor::Decir(std::u32string_view palabra)
{
    Abrir();
    // In lower case, so that a word in capitals is read as a word, not spelt.
    hablante_->Encargar(QString::fromUcs4(palabra.data(), qsizetype(palabra.size())).toLower());
    QMetaObject::invokeMethod(
        hablante_, [h = hablante_] { h->Decir(); }, Qt::QueuedConnection);
}
