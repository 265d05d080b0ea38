// The voice through Windows' own SAPI, where Qt has no TextToSpeech.
#include "ui/sonido/MotorVoz.h"
#include "ui/sonido/VozSapi.h"

#include <vector>

namespace {

const QString kSinSapi =
    QStringLiteral("No se puede usar la voz: Windows no ofrece su servicio de voz");

// Spain's own locale, or the one Windows names for a language id of the Americas.
QLocale LocaleDe(unsigned long lcid)
{
    if (EsDeEspana(lcid))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    const QLocale locale(QString::fromStdWString(NombreIdioma(lcid)));
    if (locale.language() == QLocale::Spanish && locale.territory() != QLocale::Spain)
        return locale;
    return QLocale(QLocale::Spanish, QLocale::LatinAmerica);
}

class MotorVozSapi final : public MotorVoz {
public:
    QString Abrir() override
    {
        ofrecidas_.clear();
        return voz_.Abrir() ? QString() : kSinSapi;
    }

    QList<QLocale> Locales() override
    {
        ofrecidas_.clear();
        QList<QLocale> locales;
        const std::vector<VozSapi::Voz> voces = voz_.Voces();
        for (std::size_t i = 0; i < voces.size(); ++i)
            for (const unsigned long lcid : voces[i].idiomas) {
                if (!EsEspanol(lcid))
                    continue;
                const QLocale locale = LocaleDe(lcid);
                ofrecidas_.push_back({locale, i, QString::fromStdWString(voces[i].nombre)});
                if (!locales.contains(locale))
                    locales.append(locale);
            }
        return locales;
    }

    std::optional<QString> ElegirVoz(const QLocale& locale) override
    {
        for (const Ofrecida& ofrecida : ofrecidas_)
            if (ofrecida.locale == locale && voz_.Usar(ofrecida.indice))
                return locale.name() + u' ' + ofrecida.nombre;
        return std::nullopt;
    }

    // No service stands between SAPI and the sound to die unseen: a word SAPI takes is said.
    void Decir(const QString& palabra) override
    {
        const auto& aviso = voz_.Decir(palabra.toStdWString()) ? alEmpezar : alFallar;
        if (aviso)
            aviso();
    }

private:
    struct Ofrecida {
        QLocale locale;
        std::size_t indice; // in VozSapi::Voces()
        QString nombre;
    };

    VozSapi voz_; // made on the speech thread, which it joins to COM
    std::vector<Ofrecida> ofrecidas_;
};

} // namespace

std::unique_ptr<MotorVoz> CrearMotorVoz()
{
    return std::make_unique<MotorVozSapi>();
}
