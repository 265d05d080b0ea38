#include "Accesibilidad.h"

#include "Deslizador.h"
#include "EtiquetaMarcado.h"

#include <QAccessibleWidget>

namespace {

class AccesibleDeslizador : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccesibleDeslizador(Deslizador* deslizador)
        : QAccessibleWidget(deslizador, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text que) const override
    {
        if (que == QAccessible::Value)
            return QString::number(deslizador()->posicion());
        return QAccessibleWidget::text(que);
    }

    QVariant currentValue() const override { return deslizador()->posicion(); }
    // A value between the rests goes where a drag to it would.
    void setCurrentValue(const QVariant& valor) override
    {
        deslizador()->FijarPosicion(deslizador::PosicionAjustada(valor.toDouble()));
    }
    QVariant maximumValue() const override { return deslizador::kMaximo; }
    QVariant minimumValue() const override { return deslizador::kMinimo; }
    QVariant minimumStepSize() const override { return deslizador::kPaso; }

private:
    Deslizador* deslizador() const { return static_cast<Deslizador*>(widget()); }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String("Deslizador"))
        return new AccesibleDeslizador(static_cast<Deslizador*>(objeto));
    if (clase == QLatin1String("EtiquetaMarcado"))
        return new QAccessibleWidget(static_cast<EtiquetaMarcado*>(objeto),
                                     QAccessible::StaticText);
    return nullptr;
}

} // namespace

namespace accesibilidad {

void Registrar()
{
    static const bool hecho = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)hecho;
}

} // namespace accesibilidad
