/*
 * Shows the level map as a winding trail of pebble buttons, and lets the child pick an open level
 * with the arrows, Enter or the mouse. TfrmCamino lays a SenderoCamino behind and one PiedraCamino
 * per level over it, each placed by Centro. Levels below the open one are passed, the open one is
 * next and later ones are locked and disabled. Stones ignore keys so that they reach the dialog,
 * which moves the focus through Vecina. Elegir stores the chosen level in nivelElegido_ and
 * accepts the dialog.
 */
#include "ui/ventanas/untCamino.h"

#include "engine/Camino.h"
#include "ui/ColocarDialogo.h"
#include "ui/Escala.h"
#include "ui/Estilo.h"
#include "ui/controles/BotonBrillante.h"
#include "ui/controles/PanelDegradado.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The path winds in rows of five, left to right, then back, then on again; the flag takes
// the place after the last level.
constexpr int kPorFila = 5;
// Three rows of five give 15 places. The levels plus the flag need kNumeroNiveles + 1 of them,
// which is why the comparison is strict.
static_assert(motor::kNumeroNiveles < 3 * kPorFila, "three rows hold the levels and the flag");
// Columns are 123 design pixels apart, and rows (next line) 76 apart.
constexpr int kColumnas[kPorFila] = {80, 203, 326, 449, 572};
constexpr int kFilas[3] = {108, 184, 260};
// The wobble is indexed by place within the row, not by screen column, so on a reversed row it
// runs right to left.
constexpr int kVaiven[kPorFila] = {4, -4, 6, -4, 2}; // so the rows wind a little
constexpr QSize kTamanoPiedra{92, 66};
constexpr int kMargenPiedra = 4; // room for the glow and the focus ring

// Where the stone of place `i` (0-based; kNumeroNiveles is the flag) has its centre, in
// design pixels.
QPoint Centro(int i)
{
    // For example, i = 7 gives row 1, an odd row, so the column is 4 − 2 = 2. The centre is (326,
    // 184 + 6) = (326, 190).
    const int fila = i / kPorFila;
    const int columna = fila % 2 == 0 ? i % kPorFila : kPorFila - 1 - i % kPorFila;
    return {kColumnas[columna], kFilas[fila] + kVaiven[i % kPorFila]};
}

int Fila(int nivel)
{
    // Levels 1 to 5 give row 0 and level 6 gives row 1, the same row that Centro(nivel − 1) uses.
    return (nivel - 1) / kPorFila;
}

QString Utf8(const std::string& texto)
{
    // The length is passed explicitly, so the conversion does not depend on a terminating null.
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// The new keys as written on the stone: the first level's seven on two lines.
QString LeyendaEnPiedra(int nivel)
{
    QStringList teclas = Utf8(motor::LeyendaNivel(nivel)).split(' ');
    if (teclas.size() <= 4)
        return teclas.join(' ');
    // Seven keys give mitad = 4, so four go on the first line and three on the second. With four
    // keys or fewer the legend stays on one line.
    const qsizetype mitad = (teclas.size() + 1) / 2;
    return teclas.mid(0, mitad).join(' ') + '\n' + teclas.mid(mitad).join(' ');
}

QString NombreAccesible(int nivel, PiedraCamino::Estado estado)
{
    // A screen reader may read the accent mark as nothing at all.
    QString teclas = Utf8(motor::LeyendaNivel(nivel));
    teclas.replace(QStringLiteral("´"), QStringLiteral("tilde"));
    // Any state that is neither Superado nor Siguiente is read as locked.
    const char* como = estado == PiedraCamino::Estado::Superado    ? "superado"
                       : estado == PiedraCamino::Estado::Siguiente ? "siguiente"
                                                                   : "cerrado";
    return QStringLiteral("Nivel %1: %2, %3").arg(nivel).arg(teclas, QLatin1String(como));
}

// A pebble: an ellipse whose edge bulges a little differently on each stone.
QPainterPath Guijarro(const QRectF& marco, int semilla)
{
    constexpr int kPuntos = 10;
    QPointF puntos[kPuntos];
    const QPointF centro = marco.center();
    for (int i = 0; i < kPuntos; ++i) {
        const double angulo = 2 * std::numbers::pi * i / kPuntos;
        const double bulto = 1 - 0.05 * (((semilla * 7 + i * 5) % 5) / 4.0);
        puntos[i] = centro + QPointF(std::cos(angulo) * marco.width() / 2 * bulto,
                                     std::sin(angulo) * marco.height() / 2 * bulto);
    }
    // Through the midpoints, with the points as control points: smooth all round.
    QPainterPath forma;
    // Each quadratic runs from one edge midpoint to the next, bending toward the point between
    // them. The last step, i = kPuntos, wraps to point 0 and medio(0), so the curve closes where
    // it began.
    const auto medio = [&](int i) { return (puntos[i % kPuntos] + puntos[(i + 1) % kPuntos]) / 2; };
    forma.moveTo(medio(0));
    for (int i = 1; i <= kPuntos; ++i)
        forma.quadTo(puntos[i % kPuntos], medio(i));
    forma.closeSubpath();
    return forma;
}

QPainterPath Estrella(QPointF centro, qreal radio)
{
    QPainterPath estrella;
    for (int i = 0; i < 10; ++i) {
        // Starting at −π/2 puts the first point straight up. Steps of π/5 (36°) alternate the full
        // radius with 0.45 of it, which gives five points.
        const double angulo = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        const qreal r = i % 2 == 0 ? radio : radio * 0.45;
        const QPointF punto = centro + QPointF(std::cos(angulo) * r, std::sin(angulo) * r);
        if (i == 0)
            estrella.moveTo(punto);
        else
            estrella.lineTo(punto);
    }
    estrella.closeSubpath();
    return estrella;
}

void PintarCandado(QPainter& pintor, QPointF centro, qreal f)
{
    const QColor tinta(98, 104, 112);
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(tinta, 1.8 * f));
    // Qt's arc angles are in sixteenths of a degree, so 0 to 180 × 16 draws the upper half: the
    // shackle. The two lines below drop its legs onto the body.
    pintor.drawArc(QRectF(centro.x() - 3.5 * f, centro.y() - 8 * f, 7 * f, 9 * f), 0, 180 * 16);
    pintor.drawLine(QPointF(centro.x() - 3.5 * f, centro.y() - 3.5 * f),
                    QPointF(centro.x() - 3.5 * f, centro.y() - 1 * f));
    pintor.drawLine(QPointF(centro.x() + 3.5 * f, centro.y() - 3.5 * f),
                    QPointF(centro.x() + 3.5 * f, centro.y() - 1 * f));
    pintor.setPen(QPen(tinta.darker(130), 1 * f));
    pintor.setBrush(tinta);
    pintor.drawRoundedRect(QRectF(centro.x() - 5.5 * f, centro.y() - 1.5 * f, 11 * f, 8.5 * f),
                           1.5 * f, 1.5 * f);
}

} // namespace

// The trail beneath the stones: warm sand as far as the child has walked, pale beyond,
// and the flag at its end.
class SenderoCamino : public QWidget {
public:
    SenderoCamino(int nivelAbierto, QWidget* padre) : QWidget(padre), abierto_(nivelAbierto)
    {
        // The trail takes no clicks, so presses go to the stones or the dialog.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        const qreal f = escala::Factor(this);
        // Centres are in design pixels, and the scale factor turns them into device-independent
        // widget pixels.
        const auto punto = [f](int i) { return QPointF(Centro(i)) * f; };

        // One stretch per pair of places; a change of row turns round the row's end.
        const auto tramo = [&](int i) {
            const QPointF a = punto(i);
            const QPointF b = punto(i + 1);
            QPainterPath camino(a);
            // Places on different rows, such as i = 4 and i = 5, are joined by a loop 52 design
            // pixels out. The loop bulges toward the side the stretch starts on: x = 572 is past
            // half the width, so it loops right.
            if (i / kPorFila != (i + 1) / kPorFila) {
                const qreal vuelta = (a.x() > width() / 2.0 ? 52 : -52) * f;
                camino.cubicTo(a + QPointF(vuelta, 0), b + QPointF(vuelta, 0), b);
            } else {
                const QPointF paso = (b - a) / 3;
                // Within a row, the control points sit a third of the way along, shifted 10 down
                // and 10 up, which makes a gentle S.
                camino.cubicTo(a + paso + QPointF(0, 10 * f), b - paso - QPointF(0, 10 * f), b);
            }
            return camino;
        };
        const auto trazar = [&](int desde, int hasta, QColor borde, QColor arena) {
            for (int i = desde; i < hasta; ++i) {
                // The wide border stroke goes down first and the narrower sand over it, leaving a
                // 3-pixel edge on each side.
                pintor.strokePath(tramo(i), QPen(borde, 24 * f, Qt::SolidLine, Qt::RoundCap));
                pintor.strokePath(tramo(i), QPen(arena, 18 * f, Qt::SolidLine, Qt::RoundCap));
            }
        };
        const int ultimo = motor::kNumeroNiveles; // the flag's place
        // abierto 1 gives 0 (nothing walked), and abierto kNumeroNiveles + 1 gives the whole trail
        // up to the flag. The pale stretches are drawn first, so the warm ones lie over any shared
        // round caps.
        const int andado = std::clamp(abierto_ - 1, 0, ultimo);
        trazar(andado, ultimo, QColor(205, 200, 190), QColor(232, 228, 219));
        trazar(0, andado, QColor(214, 181, 122), QColor(240, 217, 168));

        // The flag, on its own little mound.
        const QPointF pie = punto(ultimo);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(214, 181, 122));
        // The mound sits 20 design pixels below the flag's place, at the pole's foot.
        pintor.drawEllipse(pie + QPointF(0, 20 * f), 16 * f, 6 * f);
        pintor.setPen(QPen(QColor(75, 80, 88), 3 * f, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(pie + QPointF(0, 20 * f), pie + QPointF(0, -28 * f));
        QPainterPath tela(pie + QPointF(1.5 * f, -27 * f));
        tela.cubicTo(pie + QPointF(10 * f, -33 * f), pie + QPointF(18 * f, -22 * f),
                     pie + QPointF(30 * f, -27 * f));
        tela.lineTo(pie + QPointF(30 * f, -9 * f));
        tela.cubicTo(pie + QPointF(18 * f, -4 * f), pie + QPointF(10 * f, -15 * f),
                     pie + QPointF(1.5 * f, -9 * f));
        tela.closeSubpath();
        QLinearGradient naranja(pie + QPointF(0, -30 * f), pie + QPointF(30 * f, -6 * f));
        naranja.setColorAt(0, QColor(255, 154, 60));
        naranja.setColorAt(1, QColor(224, 69, 43));
        pintor.setPen(QPen(QColor(168, 51, 31), 1.2 * f));
        pintor.setBrush(naranja);
        pintor.drawPath(tela);
    }

private:
    int abierto_;
};

PiedraCamino::PiedraCamino(int nivel, Estado estado, QWidget* padre)
    : QAbstractButton(padre), nivel_(nivel), estado_(estado)
{
    // Each stone gets its own name, such as "piedra3".
    setObjectName(QStringLiteral("piedra%1").arg(nivel));
    setText(QString::number(nivel));
    setFont(estilo::FuentePixeles("Segoe UI", 14));
    setAccessibleName(NombreAccesible(nivel, estado));
    setAttribute(Qt::WA_Hover);
    // A stone that is not elegible takes neither focus nor clicks, since it is disabled.
    if (elegible()) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    } else {
        setFocusPolicy(Qt::NoFocus);
        setEnabled(false);
    }
}

void PiedraCamino::keyPressEvent(QKeyEvent* evento)
{
    // Keys are left to the dialog, which moves and chooses. Otherwise QAbstractButton would click
    // on Space by itself.
    evento->ignore();
}

void PiedraCamino::keyReleaseEvent(QKeyEvent* evento)
{
    evento->ignore();
}

void PiedraCamino::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal f = escala::Factor(this);
    const QRectF marco = QRectF(rect()).adjusted(kMargenPiedra * f, kMargenPiedra * f,
                                                 -kMargenPiedra * f, -kMargenPiedra * f);
    const QPainterPath forma = Guijarro(marco, nivel_);
    // Hovering brightens only stones that can be chosen.
    const bool encima = elegible() && testAttribute(Qt::WA_UnderMouse);

    QColor claro, oscuro, borde, tinta;
    switch (estado_) {
    case Estado::Superado: // warm, done
        claro = QColor(255, 226, 140);
        oscuro = QColor(240, 168, 62);
        borde = QColor(176, 110, 30);
        tinta = QColor(110, 56, 0);
        break;
    case Estado::Siguiente: // fresh green: play me
        claro = QColor(200, 245, 180);
        oscuro = QColor(96, 190, 80);
        borde = QColor(46, 125, 50);
        tinta = QColor(20, 80, 30);
        break;
    case Estado::Cerrado: // grey stone
        claro = QColor(226, 228, 231);
        oscuro = QColor(172, 177, 184);
        borde = QColor(140, 145, 152);
        tinta = QColor(118, 124, 131);
        break;
    }
    if (encima) {
        claro = claro.lighter(108);
        oscuro = oscuro.lighter(112);
    }

    // Three translucent strokes, from widest to narrowest, stack into a glow that is brightest
    // near the edge.
    if (estado_ == Estado::Siguiente) {
        // A soft glow around the next stone.
        for (int anillo = 3; anillo >= 1; --anillo)
            pintor.strokePath(forma, QPen(QColor(255, 236, 120, 70), (2 + 2.2 * anillo) * f));
    }
    // Its shadow on the trail.
    pintor.fillPath(forma.translated(0, 2.5 * f), QColor(60, 50, 30, 60));
    QLinearGradient relleno(marco.topLeft(), marco.bottomLeft());
    relleno.setColorAt(0, claro);
    relleno.setColorAt(1, oscuro);
    pintor.fillPath(forma, relleno);
    pintor.strokePath(forma, QPen(borde, 1.3 * f));
    if (hasFocus())
        pintor.strokePath(forma, QPen(estilo::kTextoDialogo, 2.6 * f));

    // The number above, the keys below; two lines of keys take a little less room each,
    // and the lone accent mark is drawn large enough to see.
    const QString leyenda = LeyendaEnPiedra(nivel_);
    const bool dosLineas = leyenda.contains('\n');
    pintor.setPen(tinta);
    // A two-line legend shrinks the number from 19 to 17 and its box from 22 to 18, leaving room
    // for the keys.
    pintor.setFont(escala::Fuente(estilo::FuentePixeles("Segoe UI", dosLineas ? 17 : 19, true), f));
    const QRectF numero(marco.left(), marco.top() + (dosLineas ? 1 : 2) * f, marco.width(),
                        (dosLineas ? 18 : 22) * f);
    pintor.drawText(numero, Qt::AlignCenter, text());
    QFont letras = font();
    if (dosLineas)
        letras.setPixelSize(std::max(1, qRound(letras.pixelSize() * 12.0 / 14)));
    else if (leyenda == QStringLiteral("´"))
        letras.setPixelSize(letras.pixelSize() * 2);
    pintor.setFont(letras);
    const QRectF teclas(marco.left() + 4 * f, numero.bottom(), marco.width() - 8 * f,
                        marco.bottom() - numero.bottom() - (dosLineas ? 4 : 3) * f);
    pintor.drawText(teclas, Qt::AlignCenter, leyenda);

    // The badge sits 9 design pixels in from the right and 8 down from the top: a star for passed
    // stones, a lock for closed ones, nothing for the next.
    const QPointF esquina(marco.right() - 9 * f, marco.top() + 8 * f);
    if (estado_ == Estado::Superado) {
        pintor.setPen(QPen(QColor(196, 96, 0), 1.1 * f));
        pintor.setBrush(QColor(255, 204, 41));
        pintor.drawPath(Estrella(esquina, 8 * f));
    } else if (estado_ == Estado::Cerrado) {
        PintarCandado(pintor, esquina + QPointF(0, 1 * f), f);
    }
}

TfrmCamino::TfrmCamino(QWidget* dueno, int nivelAbierto)
    : QDialog(dueno, Qt::Dialog | Qt::FramelessWindowHint)
{
    // abierto ranges from 1 to kNumeroNiveles + 1. The top value means every level is passed and
    // no stone is Siguiente.
    const int abierto = std::clamp(nivelAbierto, 1, motor::kNumeroNiveles + 1);
    setObjectName("frmCamino");
    setWindowTitle(QStringLiteral("Mi camino"));
    setAccessibleName(windowTitle());
    // Every widget below is placed on fondo_, in design pixels.
    fondo_ = estilo::PrepararDialogo(*this, ":/imagenes/camino.svg", QRect(20, 14, 51, 51));

    QPalette tinta = palette();
    tinta.setColor(QPalette::WindowText, estilo::kTextoDialogo);
    titulo_ = new QLabel(windowTitle(), fondo_);
    titulo_->setObjectName("lblTitulo");
    titulo_->setFont(estilo::FuentePixeles("Segoe UI", 26));
    titulo_->setPalette(tinta);
    titulo_->setGeometry(84, 12, 440, 34);
    ayuda_ = new QLabel(QStringLiteral("Elige un nivel con las flechas y Enter, o con el ratón."),
                        fondo_);
    ayuda_->setObjectName("lblAyuda");
    ayuda_->setFont(estilo::FuentePixeles("Segoe UI", 14));
    ayuda_->setPalette(tinta);
    ayuda_->setGeometry(86, 46, 440, 20);

    sendero_ = new SenderoCamino(abierto, fondo_);
    sendero_->setObjectName("sendero");
    sendero_->setGeometry(fondo_->rect());

    for (int nivel = 1; nivel <= motor::kNumeroNiveles; ++nivel) {
        // With abierto = 3, levels 1 and 2 are passed, level 3 is next and the rest are closed.
        const auto estado = nivel < abierto    ? PiedraCamino::Estado::Superado
                            : nivel == abierto ? PiedraCamino::Estado::Siguiente
                                               : PiedraCamino::Estado::Cerrado;
        auto* piedra = new PiedraCamino(nivel, estado, fondo_);
        const QPoint centro = Centro(nivel - 1);
        piedra->setGeometry(QRect(
            centro - QPoint(kTamanoPiedra.width() / 2, kTamanoPiedra.height() / 2), kTamanoPiedra));
        connect(piedra, &QAbstractButton::clicked, this, [this, nivel] { Elegir(nivel); });
        // Closed stones only ever follow the next one, so chaining each elegible stone after the
        // one before keeps Tab among elegible stones.
        if (!piedras_.empty() && piedra->elegible())
            setTabOrder(piedras_.back(), piedra);
        piedras_.push_back(piedra);
    }

    cerrar_ = new BotonBrillante(QStringLiteral("Cerrar"), fondo_);
    cerrar_->setObjectName("btnCerrar");
    cerrar_->setGeometry(546, 18, 89, 25);
    connect(cerrar_, &BotonBrillante::clicked, this, &QDialog::reject);

    ColocarDialogo(*this);
    // The focus starts on the next level, or on the last once the path is done.
    piedra(std::min(abierto, motor::kNumeroNiveles))->setFocus();
}

PiedraCamino* TfrmCamino::piedra(int nivel) const
{
    // Levels are 1-based. Anything out of range gives null.
    if (nivel < 1 || nivel > int(piedras_.size()))
        return nullptr;
    return piedras_[std::size_t(nivel - 1)];
}

void TfrmCamino::Elegir(int nivel)
{
    const PiedraCamino* elegida = piedra(nivel);
    // Closed stones are disabled and cannot be clicked, but this check also covers calls from the
    // keyboard.
    if (elegida == nullptr || !elegida->elegible())
        return;
    nivelElegido_ = nivel;
    accept();
}

// Left and Right move along the row as the stones lie on screen; Up and Down go to the
// row above or below, to the stone nearest across. Locked stones are passed over.
PiedraCamino* TfrmCamino::Vecina(const PiedraCamino& desde, int tecla) const
{
    // Rows are compared by Fila and distance across by x, so the reversed order of odd rows does
    // not matter.
    const int x = Centro(desde.nivel() - 1).x();
    const int fila = Fila(desde.nivel());
    PiedraCamino* mejor = nullptr;
    int distanciaMejor = 0;
    for (PiedraCamino* otra : piedras_) {
        if (!otra->elegible() || otra == &desde)
            continue;
        const int dx = Centro(otra->nivel() - 1).x() - x;
        const int filaOtra = Fila(otra->nivel());
        bool valida = false;
        switch (tecla) {
        case Qt::Key_Left: valida = filaOtra == fila && dx < 0; break;
        case Qt::Key_Right: valida = filaOtra == fila && dx > 0; break;
        // Up and Down accept any stone in the adjacent row, and the nearest x wins. For example,
        // Down from level 3 (x = 326) lands on level 8, directly below with dx = 0. Up from row 0
        // finds nothing and returns null.
        case Qt::Key_Up: valida = filaOtra == fila - 1; break;
        case Qt::Key_Down: valida = filaOtra == fila + 1; break;
        default: break;
        }
        // On equal distance the stone met first, in level order, is kept.
        if (valida && (mejor == nullptr || std::abs(dx) < distanciaMejor)) {
            mejor = otra;
            distanciaMejor = std::abs(dx);
        }
    }
    return mejor;
}

void TfrmCamino::keyPressEvent(QKeyEvent* evento)
{
    // Keys are taken by default. The default case ignores the rest, so they still propagate to the
    // parent.
    evento->accept();
    auto* actual = qobject_cast<PiedraCamino*>(focusWidget());
    switch (evento->key()) {
    case Qt::Key_Escape: reject(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeat is ignored, so holding Enter does not choose a level.
        if (actual != nullptr && !evento->isAutoRepeat())
            Elegir(actual->nivel());
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (actual == nullptr)
            break;
        if (PiedraCamino* vecina = Vecina(*actual, evento->key()))
            vecina->setFocus(Qt::OtherFocusReason);
        break;
    // Level 1 is always passed or next, since abierto is at least 1, so it is never disabled and
    // can take focus.
    case Qt::Key_Home: piedra(1)->setFocus(Qt::OtherFocusReason); break;
    case Qt::Key_End: {
        // Because level 1 is always elegible, the search from the back always finds a stone and
        // never reaches rend.
        const auto ultima = std::find_if(piedras_.rbegin(), piedras_.rend(),
                                         [](const PiedraCamino* p) { return p->elegible(); });
        (*ultima)->setFocus(Qt::OtherFocusReason);
        break;
    }
    default: evento->ignore(); break;
    }
}
