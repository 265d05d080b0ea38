/*
 * Keeps the lists as a compact JSON array in one session setting, "listas". Each call reads the
 * whole array back through Listas, and Guardar and Quitar rewrite all of it through Escribir, so
 * nothing is cached between calls.
 */
#include "ui/ListasJugador.h"

#include "ui/SesionJugador.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kClave = QStringLiteral("listas");
// As many as the settings' list shows comfortably; the oldest goes first.
constexpr qsizetype kMaximoListas = 20;

} // namespace

// Stored as the words themselves, already checked: the file may be gone or changed by the
// next time, and the child still has this week's words.
QList<listas::ListaGuardada> ListasJugador::Listas() const
{
    QList<listas::ListaGuardada> resultado;
    // A missing setting or JSON that does not parse gives an empty array, and so no lists.
    const QJsonArray guardadas =
        QJsonDocument::fromJson(sesion_.Ajustes().value(kClave).toUtf8()).array();
    for (const QJsonValue& valor : guardadas) {
        const QJsonObject objeto = valor.toObject();
        listas::ListaGuardada lista;
        lista.ruta = objeto[u"ruta"].toString();
        lista.nombre = objeto[u"nombre"].toString();
        for (const QJsonValue& palabra : objeto[u"palabras"].toArray())
            lista.palabras.push_back(palabra.toString().toStdU32String());
        // Entries without a path or without words are dropped.
        if (!lista.ruta.isEmpty() && !lista.palabras.empty())
            resultado.append(std::move(lista));
    }
    return resultado;
}

void ListasJugador::Guardar(const listas::ListaGuardada& lista)
{
    QList<listas::ListaGuardada> listas = Listas();
    // A list already saved under the same path is replaced and moved to the front. The whole list
    // is then cut to 20, dropping the oldest entries from the end.
    listas.removeIf([&](const listas::ListaGuardada& otra) { return otra.ruta == lista.ruta; });
    listas.prepend(lista);
    if (listas.size() > kMaximoListas)
        listas.resize(kMaximoListas);
    Escribir(listas);
}

void ListasJugador::Quitar(const QString& ruta)
{
    QList<listas::ListaGuardada> listas = Listas();
    listas.removeIf([&](const listas::ListaGuardada& lista) { return lista.ruta == ruta; });
    // The lists are written back even when no path matched.
    Escribir(listas);
}

void ListasJugador::Escribir(const QList<listas::ListaGuardada>& listas)
{
    QJsonArray guardadas;
    for (const listas::ListaGuardada& lista : listas) {
        QJsonArray palabras;
        for (const std::u32string& palabra : lista.palabras)
            palabras.append(QString::fromStdU32String(palabra));
        guardadas.append(
            QJsonObject{{"ruta", lista.ruta}, {"nombre", lista.nombre}, {"palabras", palabras}});
    }
    // This goes through SesionJugador::GuardarAjuste, which writes nothing while no profile is
    // chosen.
    sesion_.GuardarAjuste(
        kClave, QString::fromUtf8(QJsonDocument(guardadas).toJson(QJsonDocument::Compact)));
}
