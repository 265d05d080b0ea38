/*
 * Lets a child pick a saved player, start a new one, or play as a guest, all from the keyboard as
 * well as the mouse. A list panel of paged player cards and a new-player panel with a name box and
 * a grid of animals share one frameless dialog, and only one is shown at a time. Keys reach
 * keyPressEvent, which sends them to MoverEnLista, MoverEnNuevo or SaltarALetra by the panel
 * showing, and every focus move goes through Enfocar. The result is left in `eleccion_` before
 * accept; a guest ends the dialog by reject, without setting it.
 */
#include "ui/ventanas/untJugador.h"

#include "ui/Animales.h"
#include "ui/ColocarDialogo.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonAnimal.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/PanelDegradado.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

constexpr QSize kTamano{720, 500};
constexpr int kMargen = 24;
// The children's cards: 4 × 2 of 156 × 150.
constexpr int kAnchoTarjeta = 156;
constexpr int kAltoTarjeta = 150;
// Gap between cards, both across and down: a card's step is 172 across and 166 down.
constexpr int kHueco = 16;
constexpr int kArribaTarjetas = 70;
// The animals to choose from: 6 × 2 of 104 × 104.
constexpr int kColumnasAnimales = 6;
constexpr int kLadoAnimal = 104;
constexpr int kArribaAnimales = 176;
// The two wide buttons at the foot; both panels put theirs in the same two zones, so Left/Right
// and Up/Down behave alike on each.
const QRect kZonaIzquierda{kMargen, 428, 328, 56};
const QRect kZonaDerecha{368, 428, 328, 56};

const QColor kVerde{214, 243, 206};
const QColor kAvisoTinta{176, 38, 24};

QLabel* Etiqueta(const QString& texto, QWidget* padre, const QRect& zona, int pixeles,
                 const char* nombre, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setFont(estilo::FuentePixeles("Segoe UI", pixeles));
    etiqueta->setAlignment(alineacion);
    QPalette tinta = etiqueta->palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    etiqueta->setPalette(tinta);
    etiqueta->setGeometry(zona);
    return etiqueta;
}

// `nombre` may be null, for buttons whose object name the caller builds from an index or id
// afterwards.
BotonAnimal* Tarjeta(const QString& texto, const QString& animal, QWidget* padre, const QRect& zona,
                     const char* nombre, int pixeles = 20)
{
    auto* boton = new BotonAnimal(texto, animal, padre);
    if (nombre)
        boton->setObjectName(nombre);
    boton->setFont(estilo::FuentePixeles("Segoe UI", pixeles, true));
    boton->setGeometry(zona);
    return boton;
}

QRect ZonaTarjeta(int hueco)
{
    // Slot within one page, not the child's index: with four columns, slot 5 is column 1, row 1,
    // at (196, 236).
    const int columna = hueco % TfrmJugador::kColumnas;
    const int fila = hueco / TfrmJugador::kColumnas;
    return {kMargen + columna * (kAnchoTarjeta + kHueco),
            kArribaTarjetas + fila * (kAltoTarjeta + kHueco), kAnchoTarjeta, kAltoTarjeta};
}

QRect ZonaAnimal(int indice)
{
    const int columna = indice % kColumnasAnimales;
    const int fila = indice / kColumnasAnimales;
    // Spreads the columns so the last one ends at the right margin: (720 − 48 − 104) / 5 = 113.6,
    // so column 5 starts at 24 + 568 = 592 and ends at 696.
    const qreal paso = (kTamano.width() - 2 * kMargen - kLadoAnimal) / qreal(kColumnasAnimales - 1);
    return {kMargen + qRound(columna * paso), kArribaAnimales + fila * (kLadoAnimal + 8),
            kLadoAnimal, kLadoAnimal};
}

int Letras(const QString& texto)
{
    // Counts code points, not UTF-16 units, so a character made of a surrogate pair counts as one
    // letter.
    return int(texto.toUcs4().size());
}

// A name longer than the limit cannot be typed or pasted in.
class ValidadorNombre : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        // Refusing over-long text makes the line edit reject that keystroke or paste outright; an
        // empty name still passes here and is caught by ProblemaNombre.
        return Letras(texto) > kMaxLetrasNombre ? Invalid : Acceptable;
    }
};

// The letter a name is found by: its first character, in lower case; an accented vowel is
// found by its plain vowel, as a child types it. Ñ stays a letter of its own.
QString Inicial(const QString& texto)
{
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty())
        return {};
    // A character outside the basic plane takes two UTF-16 units; cutting after one would leave
    // half a pair.
    const int largo = limpio.at(0).isHighSurrogate() && limpio.size() > 1 ? 2 : 1;
    const QString letra = limpio.left(largo).toCaseFolded();
    // Decomposition splits "á" into "a" plus a combining accent, so its first unit is the plain
    // vowel; "ñ" splits into "n" plus a tilde, which is not a vowel, so the whole "ñ" is returned.
    const QString base = letra.normalized(QString::NormalizationForm_D).left(1);
    if (QStringLiteral("aeiou").contains(base))
        return base;
    return letra;
}

// The first animal no child has yet; all taken, the next one round.
QString AnimalLibre(const QList<Jugador>& jugadores)
{
    const QList<Animal>& animales = Animales();
    for (const Animal& animal : animales) {
        const bool usado = std::any_of(jugadores.begin(), jugadores.end(),
                                       [&](const Jugador& j) { return j.animal == animal.id; });
        if (!usado)
            return animal.id;
    }
    // With N animals and N + 2 children all animals are taken, so this picks the third animal.
    return animales[jugadores.size() % animales.size()].id;
}

} // namespace

// Returns the sentence to show, or an empty string when the name can be used; the checks run
// empty, then too long, then already taken.
QString ProblemaNombre(const QString& nombre, const QList<Jugador>& jugadores)
{
    const QString limpio = nombre.trimmed();
    if (limpio.isEmpty())
        return QStringLiteral("Escribe tu nombre, por favor.");
    if (Letras(limpio) > kMaxLetrasNombre)
        return QStringLiteral("Un nombre puede tener %1 letras como mucho.").arg(kMaxLetrasNombre);
    for (const Jugador& jugador : jugadores) {
        // Both sides are trimmed and case is ignored, so " ana" and "Ana" clash; accents are not
        // folded here, so "Ángel" and "angel" do not.
        if (jugador.nombre.trimmed().compare(limpio, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Ya hay un jugador con ese nombre: búscalo en la lista o "
                                  "escribe otro.");
    }
    return {};
}

TfrmJugador::TfrmJugador(QWidget* dueno, const QList<Jugador>& jugadores)
    : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint), jugadores_(jugadores)
{
    setObjectName("frmJugador");
    setWindowTitle(QStringLiteral("¿Quién juega?"));
    setAccessibleName(windowTitle());
    fondo_ = estilo::PrepararDialogo(*this, QString(), QRect(), kTamano);

    titulo_ = Etiqueta(windowTitle(), fondo_, QRect(kMargen, 12, 672, 48), 29, "lblTitulo",
                       Qt::AlignCenter);

    // The list of children: every card of every page is placed once, on its page's slot;
    // turning a page only shows and hides them.
    panelLista_ = new QWidget(fondo_);
    panelLista_->setObjectName("pnlLista");
    panelLista_->setGeometry(QRect(QPoint(0, 0), kTamano));
    // Card i stays at index i in `tarjetas_`, matching `jugadores_[i]`, which ElegirJugador and
    // SaltarALetra rely on.
    for (int i = 0; i < jugadores_.size(); ++i) {
        const Jugador& jugador = jugadores_[i];
        BotonAnimal* boton = Tarjeta(jugador.nombre, AnimalDeId(jugador.animal).id, panelLista_,
                                     ZonaTarjeta(i % kPorPagina), nullptr);
        boton->setObjectName(QStringLiteral("btnJugador%1").arg(i));
        // The index is captured by value, so each card reports its own child.
        connect(boton, &BotonAnimal::clicked, this, [this, i] { ElegirJugador(i); });
        tarjetas_.append(boton);
    }
    vacio_ = Etiqueta(QStringLiteral("Todavía no hay jugadores guardados.\n"
                                     "Con «Nuevo jugador» guardas tu progreso."),
                      panelLista_, QRect(kMargen, 120, 672, 200), 24, "lblVacio", Qt::AlignCenter);
    vacio_->setWordWrap(true);
    vacio_->setVisible(jugadores_.isEmpty());

    anterior_ = new BotonBrillante(QStringLiteral("◀"), panelLista_);
    anterior_->setObjectName("btnAnterior");
    anterior_->setAccessibleName(QStringLiteral("Página anterior"));
    anterior_->setGeometry(kMargen, 392, 56, 28);
    etiquetaPagina_ =
        Etiqueta(QString(), panelLista_, QRect(92, 392, 536, 28), 16, "lblPagina", Qt::AlignCenter);
    siguiente_ = new BotonBrillante(QStringLiteral("▶"), panelLista_);
    siguiente_->setObjectName("btnSiguiente");
    siguiente_->setAccessibleName(QStringLiteral("Página siguiente"));
    siguiente_->setGeometry(640, 392, 56, 28);
    // Focus is moved to the new page's first card only if it was on a card, since the cards of the
    // old page are hidden and cannot keep it; clicking with focus elsewhere leaves focus where it
    // was.
    const auto pasarPagina = [this](int paso) {
        const bool enLista = tarjetas_.contains(Enfocado());
        MostrarPagina(pagina_ + paso);
        if (enLista)
            Enfocar(tarjetas_[pagina_ * kPorPagina]);
    };
    connect(anterior_, &BotonBrillante::clicked, this, [pasarPagina] { pasarPagina(-1); });
    connect(siguiente_, &BotonBrillante::clicked, this, [pasarPagina] { pasarPagina(1); });

    nuevo_ = Tarjeta(QStringLiteral("Nuevo jugador"), QString(), panelLista_, kZonaIzquierda,
                     "btnNuevo");
    nuevo_->FijarColor(kVerde);
    connect(nuevo_, &BotonAnimal::clicked, this, &TfrmJugador::PedirNombre);
    invitado_ = Tarjeta(QStringLiteral("Jugar sin guardar"), QString(), panelLista_, kZonaDerecha,
                        "btnInvitado");
    // The guest leaves by reject, so `eleccion_` keeps whatever it held before.
    connect(invitado_, &BotonAnimal::clicked, this, &QDialog::reject);

    // The new child: a name and an animal.
    panelNuevo_ = new QWidget(fondo_);
    panelNuevo_->setObjectName("pnlNuevo");
    panelNuevo_->setGeometry(QRect(QPoint(0, 0), kTamano));
    etiquetaNombre_ = Etiqueta(QStringLiteral("¿Cómo te llamas?"), panelNuevo_,
                               QRect(kMargen, 64, 672, 28), 18, "lblNombre");
    nombre_ = new QLineEdit(panelNuevo_);
    nombre_->setObjectName("txtNombre");
    nombre_->setFont(estilo::FuentePixeles("Segoe UI", 24));
    nombre_->setGeometry(kMargen, 94, 672, 44);
    nombre_->setValidator(new ValidadorNombre(nombre_));
    nombre_->setAccessibleName(etiquetaNombre_->text());
    etiquetaNombre_->setBuddy(nombre_);
    etiquetaAnimal_ = Etiqueta(QStringLiteral("Elige tu animal:"), panelNuevo_,
                               QRect(kMargen, 146, 672, 28), 18, "lblAnimal");
    panelAnimales_ = new QWidget(panelNuevo_);
    panelAnimales_->setObjectName("pnlAnimales");
    // Only over the animals: the name's box above must still take clicks.
    const QRect zonaAnimales = ZonaAnimal(0).united(ZonaAnimal(int(Animales().size()) - 1));
    panelAnimales_->setGeometry(zonaAnimales);
    const QString libre = AnimalLibre(jugadores_);
    const QList<Animal>& animales = Animales();
    for (int i = 0; i < animales.size(); ++i) {
        BotonAnimal* boton =
            Tarjeta(animales[i].nombre, animales[i].id, panelAnimales_,
                    ZonaAnimal(i).translated(-zonaAnimales.topLeft()), nullptr, 14);
        boton->setObjectName(QStringLiteral("btnAnimal_%1").arg(animales[i].id));
        // One animal is always chosen: the buttons of one parent exclude each other.
        boton->setCheckable(true);
        boton->setAutoExclusive(true);
        // The free animal starts checked, so a new child gets one no one else has while any are
        // left.
        boton->setChecked(animales[i].id == libre);
        animales_.append(boton);
    }
    aviso_ = Etiqueta(QString(), panelNuevo_, QRect(kMargen, 398, 672, 26), 16, "lblAviso");
    QPalette aviso = aviso_->palette();
    aviso.setColor(QPalette::WindowText, kAvisoTinta);
    aviso_->setPalette(aviso);
    volver_ =
        Tarjeta(QStringLiteral("Volver"), QString(), panelNuevo_, kZonaIzquierda, "btnVolver");
    connect(volver_, &BotonAnimal::clicked, this, &TfrmJugador::VolverALista);
    listo_ = Tarjeta(QStringLiteral("¡A jugar!"), QString(), panelNuevo_, kZonaDerecha, "btnListo");
    listo_->FijarColor(kVerde);
    connect(listo_, &BotonAnimal::clicked, this, &TfrmJugador::AceptarNuevo);
    // The list panel shows first; PedirNombre and VolverALista swap the two.
    panelNuevo_->hide();

    ColocarDialogo(*this, kTamano);
    MostrarPagina(0);
    // With no players the only useful first key is on "Nuevo jugador".
    Enfocar(jugadores_.isEmpty() ? nuevo_ : tarjetas_.front());
}

int TfrmJugador::paginas() const
{
    // At least one page even with no cards, so MostrarPagina's clamp always has a valid range; 9
    // cards at 8 per page give (9 + 7) / 8 = 2.
    return std::max<int>(1, (int(tarjetas_.size()) + kPorPagina - 1) / kPorPagina);
}

bool TfrmJugador::pidiendoNombre() const
{
    // isHidden reflects the explicit hide or show, so the answer is right even before the dialog
    // itself is visible.
    return !panelNuevo_->isHidden();
}

void TfrmJugador::MostrarPagina(int pagina)
{
    // Out-of-range pages are clamped, so the arrow buttons and PageUp/PageDown never overrun.
    pagina_ = std::clamp(pagina, 0, paginas() - 1);
    for (int i = 0; i < tarjetas_.size(); ++i)
        tarjetas_[i]->setVisible(i / kPorPagina == pagina_);
    // The arrows and page label are hidden entirely when everything fits on one page.
    const bool variasPaginas = paginas() > 1;
    anterior_->setVisible(variasPaginas);
    siguiente_->setVisible(variasPaginas);
    etiquetaPagina_->setVisible(variasPaginas);
    anterior_->setEnabled(pagina_ > 0);
    siguiente_->setEnabled(pagina_ + 1 < paginas());
    etiquetaPagina_->setText(QStringLiteral("Página %1 de %2").arg(pagina_ + 1).arg(paginas()));
}

void TfrmJugador::Enfocar(BotonAnimal* boton)
{
    if (boton == nullptr)
        return;
    // A card on another page is made visible first; a hidden widget cannot take focus.
    const int indice = int(tarjetas_.indexOf(boton));
    if (indice >= 0 && indice / kPorPagina != pagina_)
        MostrarPagina(indice / kPorPagina);
    // Checking animal buttons as they get focus makes moving with arrows also change the chosen
    // animal.
    if (boton->isCheckable())
        boton->setChecked(true);
    boton->setFocus(Qt::OtherFocusReason);
}

BotonAnimal* TfrmJugador::Enfocado() const
{
    // Null when focus is on something other than a BotonAnimal, such as the name box or the page
    // arrows.
    return qobject_cast<BotonAnimal*>(focusWidget());
}

void TfrmJugador::ElegirJugador(int indice)
{
    // Records which saved child, by index into the list passed in, before closing.
    eleccion_ = {EleccionJugador::Tipo::Guardado, indice, {}};
    accept();
}

void TfrmJugador::PedirNombre()
{
    panelLista_->hide();
    titulo_->setText(QStringLiteral("Nuevo jugador"));
    aviso_->clear();
    panelNuevo_->show();
    nombre_->setFocus(Qt::OtherFocusReason);
}

void TfrmJugador::VolverALista()
{
    panelNuevo_->hide();
    titulo_->setText(windowTitle());
    panelLista_->show();
    Enfocar(nuevo_);
}

void TfrmJugador::AceptarNuevo()
{
    const QString problema = ProblemaNombre(nombre_->text(), jugadores_);
    if (!problema.isEmpty()) {
        aviso_->setText(problema);
        nombre_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first animal is only a fallback; exclusivity leaves at most one button checked, and that
    // one wins.
    QString animal = Animales().front().id;
    for (const BotonAnimal* boton : std::as_const(animales_)) {
        if (boton->isChecked())
            animal = boton->animal();
    }
    // The name is stored trimmed, as ProblemaNombre compared it.
    eleccion_ = {EleccionJugador::Tipo::Nuevo, -1, {nombre_->text().trimmed(), animal}};
    accept();
}

// The children form one grid of four columns, cut into pages of two rows; the two buttons
// lie below it. Down from the last row reaches them, Right from the last child too.
void TfrmJugador::MoverEnLista(int tecla)
{
    const int n = int(tarjetas_.size());
    BotonAnimal* actual = Enfocado();
    const int i = int(tarjetas_.indexOf(actual));
    // Indices past either end land on the first or last card, so Left on card 0 stays there.
    const auto jugador = [&](int k) { return tarjetas_[std::clamp(k, 0, n - 1)]; };
    // The first card of the last row showing, for going up from the buttons.
    const int ultimoVisible = std::min((pagina_ + 1) * kPorPagina, n) - 1;
    const int filaVisible = ultimoVisible - ultimoVisible % kColumnas;
    BotonAnimal* destino = actual;
    if (i >= 0) {
        switch (tecla) {
        case Qt::Key_Right: destino = i + 1 < n ? jugador(i + 1) : nuevo_; break;
        case Qt::Key_Left: destino = jugador(i - 1); break;
        case Qt::Key_Up: destino = i >= kColumnas ? jugador(i - kColumnas) : actual; break;
        case Qt::Key_Down:
            // Down moves to the next row while one exists, clamped to the last card: with 6
            // children, card 1 goes to 5; card 5 has no row below and, in column 1 of four, goes
            // to "Nuevo jugador".
            if ((i / kColumnas + 1) * kColumnas < n)
                destino = jugador(i + kColumnas);
            else
                destino = i % kColumnas < kColumnas / 2 ? nuevo_ : invitado_;
            break;
        case Qt::Key_PageDown:
            // PageDown keeps the column: with 10 children, card 5 aims at 13 and is clamped to 9.
            destino = i / kPorPagina + 1 < paginas() ? jugador(i + kPorPagina) : actual;
            break;
        case Qt::Key_PageUp: destino = i >= kPorPagina ? jugador(i - kPorPagina) : actual; break;
        case Qt::Key_Home: destino = jugador(0); break;
        case Qt::Key_End: destino = jugador(n - 1); break;
        default: break;
        }
    } else if (actual == nuevo_ || actual == invitado_) {
        const bool nuevo = actual == nuevo_;
        switch (tecla) {
        case Qt::Key_Right: destino = invitado_; break;
        case Qt::Key_Left:
            // Left from "Nuevo jugador" goes back to the last card showing; from "Jugar sin
            // guardar" it goes to "Nuevo jugador".
            destino = nuevo ? (n > 0 ? jugador(ultimoVisible) : actual) : nuevo_;
            break;
        case Qt::Key_Up:
            if (n > 0)
                destino =
                    jugador(std::min(filaVisible + (nuevo ? 0 : kColumnas / 2), ultimoVisible));
            break;
        // Page keys on the buttons turn the page but leave focus on the button.
        case Qt::Key_PageDown: MostrarPagina(pagina_ + 1); break;
        case Qt::Key_PageUp: MostrarPagina(pagina_ - 1); break;
        default: break;
        }
    } else {
        // Focus was on neither a card nor a foot button, for instance a page arrow: go to the
        // first card of the page, or to "Nuevo jugador" when there are none.
        destino = n > 0 ? jugador(pagina_ * kPorPagina) : nuevo_;
    }
    Enfocar(destino);
}

void TfrmJugador::MoverEnNuevo(int tecla)
{
    const int m = int(animales_.size());
    QWidget* actual = focusWidget();
    const int a = int(animales_.indexOf(qobject_cast<BotonAnimal*>(actual)));
    const auto elegido = [&] {
        for (BotonAnimal* boton : std::as_const(animales_)) {
            if (boton->isChecked())
                return boton;
        }
        return animales_.front();
    };
    if (actual == nombre_) {
        // From the name box only Down leaves it, landing on the animal already chosen rather than
        // the first.
        if (tecla == Qt::Key_Down)
            Enfocar(elegido());
    } else if (a >= 0) {
        switch (tecla) {
        case Qt::Key_Right: Enfocar(animales_[std::min(a + 1, m - 1)]); break;
        case Qt::Key_Left: Enfocar(animales_[std::max(a - 1, 0)]); break;
        case Qt::Key_Up:
            // Up from the top row of animals returns to the name box.
            if (a >= kColumnasAnimales)
                Enfocar(animales_[a - kColumnasAnimales]);
            else
                nombre_->setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_Down:
            if (a + kColumnasAnimales < m)
                Enfocar(animales_[a + kColumnasAnimales]);
            else
                Enfocar(a % kColumnasAnimales < kColumnasAnimales / 2 ? volver_ : listo_);
            break;
        default: break;
        }
    } else if (actual == volver_ || actual == listo_) {
        const bool volver = actual == volver_;
        switch (tecla) {
        case Qt::Key_Right: Enfocar(listo_); break;
        case Qt::Key_Left: Enfocar(volver_); break;
        case Qt::Key_Up: {
            // Start of the animals' last row: with 12 animals it is 6, so "Volver" goes to 6 and
            // "¡A jugar!" to 9.
            const int fila = (m - 1) - (m - 1) % kColumnasAnimales;
            Enfocar(animales_[std::min(fila + (volver ? 0 : kColumnasAnimales / 2), m - 1)]);
            break;
        }
        default: break;
        }
    } else {
        // Any other focus goes back to the name box.
        nombre_->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmJugador::SaltarALetra(const QString& texto)
{
    // Keys whose text does not begin with a letter or digit never jump.
    if (texto.isEmpty() || !texto.at(0).isLetterOrNumber())
        return;
    const QString letra = Inicial(texto);
    const int n = int(tarjetas_.size());
    const int desde = int(tarjetas_.indexOf(Enfocado()));
    for (int paso = 1; paso <= n; ++paso) {
        // Searches onward from the focused card and wraps: with 5 cards and card 3 focused it
        // tries 4, 0, 1, 2, then 3; with none focused it starts at 0. Pressing the same letter
        // again moves to the next match. No cards means no loop and no division by zero.
        const int j = ((desde < 0 ? -1 : desde) + paso + n) % n;
        if (Inicial(jugadores_[j].nombre) == letra) {
            Enfocar(tarjetas_[j]);
            return;
        }
    }
}

// Every key waits for the guard: a child still typing the game's word must not choose.
void TfrmJugador::keyPressEvent(QKeyEvent* evento)
{
    // Accepted first so no key falls through to QDialog, even the ones the guard holds back.
    evento->accept();
    if (!guarda.Admite(*evento))
        return;
    const int tecla = evento->key();
    BotonAnimal* enfocado = Enfocado();
    if (pidiendoNombre()) {
        switch (tecla) {
        // Escape on the new-player panel goes back to the list instead of closing the dialog.
        case Qt::Key_Escape: VolverALista(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter accepts the new child from anywhere on the panel except the "Volver" button.
            if (enfocado == volver_)
                VolverALista();
            else
                AceptarNuevo();
            break;
        case Qt::Key_Space:
            if (enfocado)
                enfocado->click();
            break;
        default: MoverEnNuevo(tecla); break;
        }
        return;
    }
    switch (tecla) {
    // Escape on the list leaves the same way as "Jugar sin guardar".
    case Qt::Key_Escape: reject(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (enfocado)
            enfocado->click();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: MoverEnLista(tecla); break;
    // Any other key is taken as a letter to jump to among the children's names.
    default: SaltarALetra(evento->text()); break;
    }
}

void TfrmJugador::showEvent(QShowEvent* evento)
{
    // The guard learns the dialog is showing before the base handler runs.
    guarda.Mostrada();
    QDialog::showEvent(evento);
}
