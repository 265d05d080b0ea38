/*
 * Creates the progress tables in an empty file, or upgrades an older file one step at a time, then
 * stamps the file as ours and as current. Ejecutar runs each list of statements in order.
 * CrearActual holds the whole current schema and De1A2 holds the one upgrade. Migrar chooses
 * between them by the stored version, all inside the caller's transaction.
 */
#include "progreso/Esquema.h"

#include "progreso/Almacen.h"

#include <QSqlQuery>

#include <initializer_list>
#include <iterator>

namespace progreso::esquema {

namespace {

// One query object is reused for every statement; the first one that fails returns false at once,
// and the statements after it are not run.
bool Ejecutar(QSqlDatabase& db, std::initializer_list<const char*> sentencias)
{
    QSqlQuery q(db);
    for (const char* sql : sentencias)
        if (!q.exec(QString::fromLatin1(sql)))
            return false;
    return true;
}

// Times are ISO 8601 texts in UTC with milliseconds, so that they sort as text.
bool CrearActual(QSqlDatabase& db)
{
    // The ON DELETE CASCADE clauses make deleting a profile remove its settings, games and key
    // counts too, but SQLite honours them only on a connection with foreign keys switched on.
    return Ejecutar(db, {
                            "CREATE TABLE perfiles ("
                            " id INTEGER PRIMARY KEY,"
                            " nombre TEXT NOT NULL UNIQUE,"
                            " animal TEXT NOT NULL DEFAULT '',"
                            " creado TEXT NOT NULL)",
                            "CREATE TABLE ajustes ("
                            " perfil INTEGER NOT NULL REFERENCES perfiles(id) ON DELETE CASCADE,"
                            " clave TEXT NOT NULL,"
                            " valor TEXT NOT NULL,"
                            " PRIMARY KEY (perfil, clave)) WITHOUT ROWID",
                            "CREATE TABLE partidas ("
                            " id INTEGER PRIMARY KEY,"
                            " perfil INTEGER NOT NULL REFERENCES perfiles(id) ON DELETE CASCADE,"
                            " inicio TEXT NOT NULL,"
                            " modo TEXT NOT NULL,"
                            " nivel INTEGER NOT NULL,"
                            " palabras INTEGER NOT NULL,"
                            " segundos REAL NOT NULL,"
                            " aciertos INTEGER NOT NULL,"
                            " fallos INTEGER NOT NULL,"
                            " teclas_practicar TEXT NOT NULL DEFAULT '')",
                            "CREATE INDEX partidas_por_perfil ON partidas (perfil, inicio)",
                            "CREATE TABLE teclas ("
                            " perfil INTEGER NOT NULL REFERENCES perfiles(id) ON DELETE CASCADE,"
                            " tecla TEXT NOT NULL,"
                            " pulsaciones INTEGER NOT NULL,"
                            " fallos INTEGER NOT NULL,"
                            " ms_total INTEGER NOT NULL,"
                            " PRIMARY KEY (perfil, tecla)) WITHOUT ROWID",
                        });
}

// Version 1 kept each key's mean time; adding a word then rounded it again every time, so
// version 2 keeps the exact sum. It also indexes games by profile, which the list of
// profiles and the chart read.
bool De1A2(QSqlDatabase& db)
{
    // SQLite cannot change a column in place, so the table is rebuilt under a new name, filled,
    // and renamed over the old one. For example, a key with ms_medio 123.4 over 3 presses gets
    // ms_total round(370.2) = 370.
    return Ejecutar(db, {
                            "CREATE TABLE teclas_2 ("
                            " perfil INTEGER NOT NULL REFERENCES perfiles(id) ON DELETE CASCADE,"
                            " tecla TEXT NOT NULL,"
                            " pulsaciones INTEGER NOT NULL,"
                            " fallos INTEGER NOT NULL,"
                            " ms_total INTEGER NOT NULL,"
                            " PRIMARY KEY (perfil, tecla)) WITHOUT ROWID",
                            "INSERT INTO teclas_2 SELECT perfil, tecla, pulsaciones, fallos,"
                            " CAST(round(ms_medio * pulsaciones) AS INTEGER) FROM teclas",
                            "DROP TABLE teclas",
                            "ALTER TABLE teclas_2 RENAME TO teclas",
                            "CREATE INDEX partidas_por_perfil ON partidas (perfil, inicio)",
                        });
}

// kPasos[v - 1] takes a file from version v to v + 1.
using Paso = bool (*)(QSqlDatabase&);
constexpr Paso kPasos[] = {De1A2};
// With kVersionEsquema at 2, this demands exactly one step, so raising the version without adding
// a step stops the build.
static_assert(std::size(kPasos) == kVersionEsquema - 1);

} // namespace

bool Migrar(QSqlDatabase& db, int version)
{
    if (version == 0) {
        if (!CrearActual(db))
            return false;
    } else {
        for (int v = version; v < kVersionEsquema; ++v)
            if (!kPasos[v - 1](db))
                return false;
    }
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kIdAplicacion)) &&
           q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersionEsquema));
}

} // namespace progreso::esquema
