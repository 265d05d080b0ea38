#include "ui/Accesibilidad.h"

#include "ui/controles/BarraEstado.h"
#include "ui/controles/BarraProgreso.h"
#include "ui/controles/Deslizador.h"
#include "ui/controles/EtiquetaMarcado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/controles/PanelDegradado.h"
#include "ui/controles/TecladoPantalla.h"
#include "ui/controles/TeclasRepaso.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace {

constexpr char kDecorativo[] = "accesibilidadDecorativo";
constexpr char kAtajo[] = "accesibilidadAtajo";

// A control read as a number: its value is also its text.
class AccesibleConValor : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccesibleConValor(QWidget* widget, QAccessible::Role papel) : QAccessibleWidget(widget, papel)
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
            return QString::number(currentValue().toInt());
        return QAccessibleWidget::text(que);
    }
};

class AccesibleDeslizador : public AccesibleConValor {
public:
    explicit AccesibleDeslizador(Deslizador* deslizador)
        : AccesibleConValor(deslizador, QAccessible::Slider)
    {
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

// Read-only: a screen reader reads how far the game has got, it cannot set it.
class AccesibleProgreso : public AccesibleConValor {
public:
    explicit AccesibleProgreso(BarraProgreso* barra)
        : AccesibleConValor(barra, QAccessible::ProgressBar)
    {
    }

    QVariant currentValue() const override { return barra()->posicion(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return barra()->maximo(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    BarraProgreso* barra() const { return static_cast<BarraProgreso*>(widget()); }
};

// A picture that answers to clicks is a button, and pressing it is the click; one that
// only decorates is a graphic (and left out of the tree by its parent).
class AccesibleImagen : public QAccessibleWidget {
public:
    explicit AccesibleImagen(ImagenSvg* imagen) : QAccessibleWidget(imagen) {}

    QAccessible::Role role() const override
    {
        return accesibilidad::EsDecorativo(*widget()) ? QAccessible::Graphic : QAccessible::Button;
    }
    QStringList actionNames() const override
    {
        if (accesibilidad::EsDecorativo(*widget()))
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override
    {
        if (accion == pressAction() && !accesibilidad::EsDecorativo(*widget()))
            emit static_cast<ImagenSvg*>(widget())->pulsada();
        else
            QAccessibleWidget::doAction(accion);
    }
    QStringList keyBindingsForAction(const QString& accion) const override
    {
        const QString atajo = widget()->property(kAtajo).toString();
        if (accion == pressAction() && !atajo.isEmpty())
            return {atajo};
        return QAccessibleWidget::keyBindingsForAction(accion);
    }
    QString text(QAccessible::Text que) const override
    {
        if (que == QAccessible::Accelerator)
            return widget()->property(kAtajo).toString();
        return QAccessibleWidget::text(que);
    }
};

class AccesibleBarraEstado : public QAccessibleWidget {
public:
    explicit AccesibleBarraEstado(BarraEstado* barra)
        : QAccessibleWidget(barra, QAccessible::StatusBar)
    {
    }

    // Its notice, who plays and the game's progress, as it shows them; the description says
    // which keys change the player and the sound.
    QString text(QAccessible::Text que) const override
    {
        const auto* barra = static_cast<const BarraEstado*>(widget());
        if (que == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return barra->toolTip();
        if (que != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(que);
        const QString jugador = barra->TextoJugador().isEmpty()
                                    ? QString()
                                    : QStringLiteral("Juega %1").arg(barra->TextoJugador());
        QStringList partes;
        for (const QString& parte : {barra->TextoAviso(), jugador, barra->TextoProgreso()}) {
            if (!parte.isEmpty())
                partes << parte;
        }
        return partes.join(QStringLiteral(". "));
    }
};

// A panel whose decorative children are left out of the tree.
class AccesiblePanel : public QAccessibleWidget {
public:
    explicit AccesiblePanel(QWidget* panel) : QAccessibleWidget(panel) {}

    int childCount() const override { return int(Hijos().size()); }
    QAccessibleInterface* child(int indice) const override
    {
        const QList<QWidget*> hijos = Hijos();
        if (indice < 0 || indice >= hijos.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(hijos[indice]);
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        if (hijo == nullptr)
            return -1;
        return int(Hijos().indexOf(qobject_cast<QWidget*>(hijo->object())));
    }

private:
    QList<QWidget*> Hijos() const
    {
        QList<QWidget*> hijos;
        for (QObject* objeto : widget()->children()) {
            auto* hijo = qobject_cast<QWidget*>(objeto);
            if (hijo && !hijo->isWindow() && !accesibilidad::EsDecorativo(*hijo))
                hijos << hijo;
        }
        return hijos;
    }
};

// What a focused widget now shows (the word to type, the letter chosen), as its current
// item. The focus moves to each new item, and screen readers speak what gets the focus.
// (A changed name of the focused widget is not spoken everywhere: Qt 6.4 on Linux sends it
// in a form Orca cannot read.)
class AccesibleElemento : public QAccessibleInterface {
public:
    AccesibleElemento(QWidget* dueno, QAccessible::Role papel, QString nombre)
        : dueno_(dueno), papel_(papel), nombre_(std::move(nombre))
    {
    }

    bool isValid() const override { return !dueno_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return dueno_ ? dueno_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(dueno_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text que) const override
    {
        return que == QAccessible::Name ? nombre_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return dueno_ ? QRect(dueno_->mapToGlobal(QPoint(0, 0)), dueno_->size()) : QRect();
    }
    QAccessible::Role role() const override { return papel_; }
    QAccessible::State state() const override
    {
        QAccessible::State estado;
        estado.readOnly = true;
        estado.focused = dueno_ && dueno_->hasFocus();
        return estado;
    }

private:
    QPointer<QWidget> dueno_;
    QAccessible::Role papel_;
    QString nombre_;
};

// A widget that announces its current item as AccesibleElemento.
class AccesibleConElemento : public QAccessibleWidget {
public:
    AccesibleConElemento(QWidget* widget, QAccessible::Role papel, QAccessible::Role papelElemento)
        : QAccessibleWidget(widget, papel), papelElemento_(papelElemento)
    {
    }
    ~AccesibleConElemento() override
    {
        for (AccesibleElemento* elemento : {actual_, anterior_}) {
            if (elemento)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(elemento));
        }
    }

    // The current item is the one child: a reader takes an object that is no child of its
    // parent for a dead one.
    int childCount() const override { return actual_ ? 1 : 0; }
    QAccessibleInterface* child(int indice) const override
    {
        return indice == 0 ? actual_ : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        return hijo && hijo == actual_ ? 0 : -1;
    }

    // A new item each time, so that a reader takes it for a new one even when the text
    // is the same; the one before stays valid for a reader that still holds it.
    AccesibleElemento* Anunciar(const QString& texto)
    {
        if (anterior_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(anterior_));
        anterior_ = actual_;
        actual_ = new AccesibleElemento(widget(), papelElemento_, texto);
        QAccessible::uniqueId(actual_);
        return actual_;
    }

private:
    QAccessible::Role papelElemento_;
    AccesibleElemento* actual_ = nullptr;
    AccesibleElemento* anterior_ = nullptr;
};

// The letter list: a combo box whose value is the item shown, as read-only text.
class AccesibleLista : public AccesibleConElemento, public QAccessibleTextInterface {
public:
    explicit AccesibleLista(QComboBox* lista)
        : AccesibleConElemento(lista, QAccessible::ComboBox, QAccessible::ListItem)
    {
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString text(QAccessible::Text que) const override
    {
        if (que == QAccessible::Value)
            return Texto();
        return QAccessibleWidget::text(que);
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override
    {
        if (accion == showMenuAction())
            lista()->showPopup();
        else
            QAccessibleWidget::doAction(accion);
    }

    // QAccessibleTextInterface: the item shown, read-only, nothing selected.
    void selection(int, int* inicio, int* fin) const override { *inicio = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int inicio, int fin) const override { return Texto().mid(inicio, fin - inicio); }
    int characterCount() const override { return int(Texto().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inicio, int* fin) const override
    {
        *inicio = 0;
        *fin = characterCount();
        return {};
    }

private:
    QComboBox* lista() const { return static_cast<QComboBox*>(widget()); }
    QString Texto() const { return lista()->currentText(); }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto)
{
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (widget == nullptr)
        return nullptr;
    if (clase == QLatin1String("Deslizador"))
        return new AccesibleDeslizador(static_cast<Deslizador*>(widget));
    if (clase == QLatin1String("EtiquetaMarcado") || clase == QLatin1String("TeclasRepaso"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (clase == QLatin1String("BarraProgreso"))
        return new AccesibleProgreso(static_cast<BarraProgreso*>(widget));
    if (clase == QLatin1String("BarraEstado"))
        return new AccesibleBarraEstado(static_cast<BarraEstado*>(widget));
    if (clase == QLatin1String("ImagenSvg"))
        return new AccesibleImagen(static_cast<ImagenSvg*>(widget));
    if (clase == QLatin1String("PanelDegradado"))
        return new AccesiblePanel(widget);
    // The keyboard holds the focus while the child types: it is where the typing goes, and
    // its current item is the word to type.
    if (clase == QLatin1String("TecladoPantalla"))
        return new AccesibleConElemento(widget, QAccessible::Pane, QAccessible::StaticText);
    if (clase == QLatin1String("ListaDesplegable"))
        return new AccesibleLista(static_cast<QComboBox*>(widget));
    // The main window is a frame for screen readers, as any application's main window.
    if (clase == QLatin1String("TfrmPrincipal"))
        return new QAccessibleWidget(widget, QAccessible::Window);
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

void Decorativo(QWidget& widget)
{
    widget.setProperty(kDecorativo, true);
}

bool EsDecorativo(const QWidget& widget)
{
    return widget.property(kDecorativo).toBool();
}

void Anunciar(QWidget& widget, const QString& texto)
{
    if (!widget.hasFocus())
        return;
    auto* con = dynamic_cast<AccesibleConElemento*>(QAccessible::queryAccessibleInterface(&widget));
    if (con == nullptr)
        return;
    QAccessibleEvent enfocado(con->Anunciar(texto), QAccessible::Focus);
    QAccessible::updateAccessibility(&enfocado);
}

void Atajo(QWidget& widget, const QString& tecla)
{
    widget.setProperty(kAtajo, tecla);
}

} // namespace accesibilidad
