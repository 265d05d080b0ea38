// The teacher's export: every child's games in one CSV file that LibreOffice Calc and a
// Spanish Excel open directly (UTF-8 with BOM, semicolons, whole numbers only).
#include "progreso/Almacen.h"
#include "progreso/Interno.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace progreso {

namespace {

constexpr char kCabecera[] = "jugador;fecha;modo;nivel;palabras;segundos;palabras por minuto;"
                             "% aciertos;teclas para practicar";

// Quoted when it holds a separator, a quote or a line break. A text that a spreadsheet would
// take for a formula gets an apostrophe first, so a child's name never runs as one.
QString Campo(QString texto)
{
    if (!texto.isEmpty() && QStringLiteral("=+-@\t\r").contains(texto.front()))
        texto.prepend(QLatin1Char('\''));
    if (texto.contains(QLatin1Char(';')) || texto.contains(QLatin1Char('"')) ||
        texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'))) {
        texto.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + texto + QLatin1Char('"');
    }
    return texto;
}

} // namespace

ResultadoExportacion Almacen::Exportar(const QString& archivo)
{
    ResultadoExportacion resultado;
    struct Fila {
        QString jugador;
        Partida partida;
    };
    QList<Fila> filas;
    bool leido = abierto_;
    if (leido) {
        QSqlQuery q(QSqlDatabase::database(conexion_, false));
        q.setForwardOnly(true);
        leido = q.exec(QStringLiteral("SELECT p.nombre, %1 FROM partidas g"
                                      " JOIN perfiles p ON p.id = g.perfil"
                                      " ORDER BY p.nombre, g.inicio, g.id")
                           .arg(QLatin1String(interno::kColumnasPartida)));
        while (leido && q.next())
            filas << Fila{q.value(0).toString(), interno::LeerPartida(q, 1)};
    }
    if (!leido) {
        resultado.error = QStringLiteral("No se puede leer el progreso guardado.");
        return resultado;
    }
    // The teacher looks a child up by name: Spanish order, Álvaro beside Alba.
    const QCollator cotejo = interno::CotejoEspanol();
    std::stable_sort(filas.begin(), filas.end(), [&cotejo](const Fila& a, const Fila& b) {
        return cotejo.compare(a.jugador, b.jugador) < 0;
    });

    QString texto = QStringLiteral("\uFEFF") + QLatin1String(kCabecera) + QStringLiteral("\r\n");
    for (const Fila& f : filas) {
        const Partida& p = f.partida;
        const auto aciertos = p.porcentajeAciertos();
        const QStringList campos{
            Campo(f.jugador),
            p.inicio.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
            TextoModo(p.modo),
            QString::number(p.nivel),
            QString::number(p.palabras),
            QString::number(std::lround(p.segundos)),
            QString::number(p.palabrasPorMinuto()),
            aciertos ? QString::number(*aciertos) : QString(),
            Campo(p.teclasParaPracticar),
        };
        texto += campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }

    QSaveFile salida(archivo);
    const QByteArray bytes = texto.toUtf8();
    if (!salida.open(QIODevice::WriteOnly) || salida.write(bytes) != bytes.size() ||
        !salida.commit()) {
        resultado.error = QStringLiteral("No se puede escribir el archivo «%1».")
                              .arg(QDir::toNativeSeparators(archivo));
        return resultado;
    }
    resultado.correcto = true;
    resultado.filas = static_cast<int>(filas.size());
    return resultado;
}

} // namespace progreso
