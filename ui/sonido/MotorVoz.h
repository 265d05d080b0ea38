#pragma once
// The system's speech engine as the Hablante drives it: Qt's TextToSpeech where Qt has it,
// Windows' own SAPI otherwise. Made, called and destroyed on the speech thread only.
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MotorVoz {
public:
    virtual ~MotorVoz() = default;

    // Opens the engine, or opens it anew, dropping the voice chosen: empty when it answers,
    // otherwise why the voice cannot be used.
    virtual QString Abrir() = 0;
    // The Spanish locales the open engine has voices for.
    virtual QList<QLocale> Locales() = 0;
    // Speaks in that locale with one of its voices from then on; the voice as the log names
    // it, or nothing when the locale has none.
    virtual std::optional<QString> ElegirVoz(const QLocale& locale) = 0;
    // Starts saying a word, cutting short the one being said.
    virtual void Decir(const QString& palabra) = 0;

    // Set before Abrir; called on the speech thread, possibly from within Decir.
    std::function<void()> alEmpezar; // the word being said has begun to sound
    std::function<void()> alFallar;  // the engine broke: it must be opened again
};

// The engine this build speaks through.
std::unique_ptr<MotorVoz> CrearMotorVoz();
