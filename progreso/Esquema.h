#pragma once
// The database's tables, and the steps that bring a file written by an older build up to
// the current schema.
#include <QSqlDatabase>

namespace progreso::esquema {

// PRAGMA application_id of our files ("TCLR"), so that someone else's SQLite file is not
// taken for ours.
inline constexpr int kIdAplicacion = 0x54434C52;

// Brings the database from `version` (0 for an empty file) to kVersionEsquema, setting
// application_id and user_version. Runs inside the caller's transaction; false on the first
// failing statement, whose error the connection keeps.
bool Migrar(QSqlDatabase& db, int version);

} // namespace progreso::esquema
