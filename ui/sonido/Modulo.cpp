// The sound module's one entry point: the program finds it by name once it has shown its
// first frame.
#include "ui/sonido/Altavoz.h"
#include "ui/sonido/Locutor.h"
#include "ui/sonido/ServicioSonido.h"

#include <QtGlobal>

namespace {

class Servicio final : public ServicioSonido {
public:
    explicit Servicio(const OpcionesSonido& opciones)
        : altavoz_(opciones.avisar), locutor_(opciones.latinoamerica, opciones.alSaberVoz)
    {
    }

    motor::SalidaSonido& sonido() override { return altavoz_; }
    motor::SalidaVoz& voz() override { return locutor_; }
    void Preparar(bool sonidos, bool voz) override
    {
        altavoz_.Preparar(sonidos);
        if (voz)
            locutor_.Abrir();
    }

private:
    Altavoz altavoz_;
    Locutor locutor_;
};

} // namespace

extern "C" Q_DECL_EXPORT ServicioSonido*
teclarina_crear_servicio_sonido(const OpcionesSonido& opciones)
{
    return new Servicio(opciones);
}
