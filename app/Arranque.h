#pragma once
// What is settled before the toolkit starts: the platforms Qt tries, so that a display that
// doesn't answer leaves the program on one that needs none instead of aborting, and the
// locale to run under when the environment names one this system lacks.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Qt's list of platforms to try, in QT_QPA_PLATFORM's form: what the user asked for
// (`pedida`, empty when unset) or else what Qt would try on its own, then the offscreen
// platform as the last resort.
QByteArray PlataformasAProbar(const QByteArray& pedida, bool hayWayland);

// Whether Qt, given PlataformasAProbar(pedida, ...), ended on that last resort: then no
// display answered.
bool SinPantalla(const QByteArray& pedida, const QString& tomada);

// One environment variable to set, or to remove (no value).
struct CambioEntorno {
    QByteArray variable;
    std::optional<QByteArray> valor;
    friend bool operator==(const CambioEntorno&, const CambioEntorno&) = default;
};

// The locale variables of the environment that are set (LC_ALL, LC_CTYPE, ... and LANG),
// with their values.
using VariablesLocale = QList<std::pair<QByteArray, QByteArray>>;
VariablesLocale LeerVariablesLocale();

// When the environment's locale cannot be set: the changes that give characters and
// composing C.UTF-8, which every system has, while the language that Qt reads, and so the
// keyboard chosen from it, stays the one the environment names.
QList<CambioEntorno> CambiosDeLocale(const VariablesLocale& variables);

// Sets the C library's locale from the environment, making the changes above first where
// the environment's cannot be set.
void PrepararLocale();
