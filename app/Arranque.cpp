#include "app/Arranque.h"

#include <QByteArrayList>

#include <algorithm>
#include <clocale>

namespace {

const QByteArray kUltimoRecurso = QByteArrayLiteral("offscreen");
const QByteArray kCaracteres = QByteArrayLiteral("C.UTF-8");

// A platform's name without its arguments: "offscreen:configfile=x" gives "offscreen".
QByteArray NombrePlataforma(const QByteArray& plataforma)
{
    return plataforma.split(':').first().trimmed();
}

bool NombraUltimoRecurso(const QByteArray& lista)
{
    const QByteArrayList plataformas = lista.split(';');
    return std::any_of(plataformas.cbegin(), plataformas.cend(),
                       [](const QByteArray& p) { return NombrePlataforma(p) == kUltimoRecurso; });
}

} // namespace

QByteArray PlataformasAProbar(const QByteArray& pedida, bool hayWayland)
{
    // Qt's own choice on these systems: Wayland first where a session says it is one, then X.
    QByteArray lista = !pedida.isEmpty() ? pedida
                       : hayWayland      ? QByteArrayLiteral("wayland;xcb")
                                         : QByteArrayLiteral("xcb");
    if (!NombraUltimoRecurso(lista))
        lista += ';' + kUltimoRecurso;
    return lista;
}

bool SinPantalla(const QByteArray& pedida, const QString& tomada)
{
    return tomada == QLatin1String(kUltimoRecurso) && !NombraUltimoRecurso(pedida);
}

VariablesLocale LeerVariablesLocale()
{
    VariablesLocale variables;
    for (const char* nombre :
         {"LC_ALL", "LC_ADDRESS", "LC_COLLATE", "LC_CTYPE", "LC_IDENTIFICATION", "LC_MEASUREMENT",
          "LC_MESSAGES", "LC_MONETARY", "LC_NAME", "LC_NUMERIC", "LC_PAPER", "LC_TELEPHONE",
          "LC_TIME", "LANG"}) {
        const QByteArray valor = qgetenv(nombre);
        if (!valor.isEmpty())
            variables.append({nombre, valor});
    }
    return variables;
}

QList<CambioEntorno> CambiosDeLocale(const VariablesLocale& variables)
{
    // Qt's composing reads LC_ALL, LC_CTYPE and LANG, in that order; its language reads
    // LC_ALL, then the other categories' variables or LANG, never LC_CTYPE. So LC_CTYPE
    // alone carries C.UTF-8, and an LC_ALL, which would hide it, becomes the same language
    // said otherwise: LANG, with no category set apart.
    QList<CambioEntorno> cambios;
    const auto todas = std::find_if(variables.cbegin(), variables.cend(),
                                    [](const auto& v) { return v.first == "LC_ALL"; });
    if (todas != variables.cend()) {
        for (const auto& [nombre, valor] : variables) {
            if (nombre.startsWith("LC_") && nombre != "LC_CTYPE")
                cambios.append({nombre, std::nullopt});
        }
        cambios.append({"LANG", todas->second});
    }
    cambios.append({"LC_CTYPE", kCaracteres});
    return cambios;
}

void PrepararLocale()
{
    if (std::setlocale(LC_ALL, ""))
        return;
    for (const CambioEntorno& cambio : CambiosDeLocale(LeerVariablesLocale())) {
        if (cambio.valor)
            qputenv(cambio.variable.constData(), *cambio.valor);
        else
            qunsetenv(cambio.variable.constData());
    }
    std::setlocale(LC_CTYPE, "");
}
