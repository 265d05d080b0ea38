// The progress storage against real SQLite files in temporary folders: what is saved comes
// back, older files are brought up to date, and damage, missing permissions, a full disk,
// a second copy of the game and hostile names all leave play going and data whole.
#include "progreso/Almacen.h"
#include "progreso/Jugador.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace progreso;

// Registers ModoDiario with the meta-type system so it can be a QTest data column, as the
// journal-mode table below uses it with addColumn<ModoDiario>.
Q_DECLARE_METATYPE(progreso::ModoDiario)

namespace {

// Converted once, so the warnings drained from an Almacen can be compared with it as a plain
// QString list.
const QString kNoSeGuarda = kTextoNoSeGuarda.toString();

// Runs statements on a connection of the test's own, outside the Almacen; gives the first
// column of the last statement's first row.
QVariant Sql(const QString& ruta, const QStringList& sentencias)
{
    // The counter is static, so each call opens under its own connection name, "prueba-1",
    // "prueba-2" and so on, and calls never collide with each other.
    static int n = 0;
    const QString nombre = QStringLiteral("prueba-%1").arg(++n);
    QVariant valor;
    {
        // The database handle and query live in the inner block so both are destroyed before
        // removeDatabase runs; Qt warns about removing a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(ruta);
        // qFatal aborts the whole run, so a helper statement that fails can never pass silently as
        // an empty result.
        if (!db.open())
            qFatal("cannot open %s", qPrintable(ruta));
        QSqlQuery q(db);
        for (const QString& s : sentencias)
            if (!q.exec(s))
                qFatal("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
        // Only the last statement's result is read: earlier statements are run for their effect,
        // and a last statement without a row leaves an invalid QVariant.
        if (q.isSelect() && q.next())
            valor = q.value(0);
    }
    QSqlDatabase::removeDatabase(nombre);
    return valor;
}

QVariant Sql(const QString& ruta, const QString& sentencia)
{
    return Sql(ruta, QStringList{sentencia});
}

// Full path of the progress file inside the temporary folder, built from the same file name the
// Almacen uses.
QString Archivo(const QTemporaryDir& dir)
{
    return dir.filePath(kNombreArchivo.toString());
}

// Builds a free-mode game at level 2 with the given counts; callers change modo and nivel
// afterwards where a case needs it.
Partida UnaPartida(int palabras, double segundos, int aciertos, int fallos, const QString& teclas,
                   QDateTime inicio = QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30, 250)))
{
    Partida p;
    p.inicio = inicio;
    p.modo = Modo::Libre;
    p.nivel = 2;
    p.palabras = palabras;
    p.segundos = segundos;
    p.aciertos = aciertos;
    p.fallos = fallos;
    p.teclasParaPracticar = teclas;
    return p;
}

QStringList Nombres(const QList<Perfil>& perfiles)
{
    QStringList nombres;
    for (const Perfil& p : perfiles)
        nombres << p.nombre;
    return nombres;
}

// Drains the warning queue until TomarAviso returns nothing, so each warning is counted once and a
// second call finds an empty list.
QStringList Avisos(Almacen& almacen)
{
    QStringList avisos;
    while (const auto aviso = almacen.TomarAviso())
        avisos << *aviso;
    return avisos;
}

// Mounting needs root; elsewhere the caller skips.
bool Ejecutar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // Counts as success only with a normal exit and code 0 within ten seconds; a program that
    // fails to start or hangs counts as failure.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class PruebaProgreso : public QObject {
    Q_OBJECT

private slots:
    // Saves through one Almacen, closes it, then reopens the same folder with a new one, so every
    // check below reads what reached the file.
    void loGuardadoVuelveAlAbrirDeNuevo()
    {
        QTemporaryDir dir;
        const QDateTime primera(QDate(2026, 3, 2), QTime(9, 15, 30, 250));
        const QDateTime segunda(QDate(2026, 3, 9), QTime(17, 45, 1, 7));
        qint64 ana = 0, beto = 0;
        {
            Almacen almacen(dir.path());
            QVERIFY(almacen.Abrir());
            const auto a = almacen.BuscarOCrearPerfil(QStringLiteral("Ana"), "zorro");
            QVERIFY(a);
            ana = a->id;
            QVERIFY(!a->ultimaPartida.isValid());
            beto = almacen.BuscarOCrearPerfil(QStringLiteral("Beto"), "gato")->id;
            QVERIFY(almacen.GuardarAjuste(ana, "teclado", "latinoamerica"));
            // Saving the same key again replaces the value, so only the second keyboard value is
            // expected when reading back.
            QVERIFY(almacen.GuardarAjuste(ana, "teclado", "espana"));
            QVERIFY(almacen.GuardarAjuste(ana, "tildes", "no"));
            QVERIFY(almacen.CambiarAnimal(beto, "tortuga"));

            // Two words sharing the key letraA, and one of Beto's, kept apart from Ana's.
            QVERIFY(almacen.GuardarPalabra(ana, {{"letraA", 3, 1, 900}, {"letraS", 1, 0, 250}}));
            QVERIFY(almacen.GuardarPalabra(ana, {{"letraA", 2, 2, 600}, {"letraÑ", 4, 3, 2000}}));
            QVERIFY(almacen.GuardarPalabra(beto, {{"letraA", 7, 0, 700}}));
            QVERIFY(almacen.GuardarPartida(ana, UnaPartida(24, 192.5, 300, 12, "ñ, a", segunda)));
            Partida camino = UnaPartida(12, 60, 0, 0, "", primera);
            camino.modo = Modo::Camino;
            camino.nivel = 5;
            // The camino game starts earlier than the free one, yet it is saved after it.
            QVERIFY(almacen.GuardarPartida(ana, camino));
        }
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        // A normal reopen produces no warning at all.
        QCOMPARE(Avisos(almacen), QStringList{});

        const auto partidas = almacen.Partidas(ana);
        QVERIFY(partidas);
        QCOMPARE(partidas->size(), 2);
        // Sorted by start, not by save order: the camino game was saved last but comes first.
        const Partida& p0 = partidas->at(0); // oldest first
        QCOMPARE(p0.inicio, primera);
        QCOMPARE(p0.modo, Modo::Camino);
        QCOMPARE(p0.nivel, 5);
        // That game has zero hits and zero misses, so there is no percentage instead of a division
        // by zero.
        QCOMPARE(p0.porcentajeAciertos(), std::nullopt);
        const Partida& p1 = partidas->at(1);
        QCOMPARE(p1.inicio, segunda);
        QCOMPARE(p1.modo, Modo::Libre);
        QCOMPARE(p1.nivel, 2);
        QCOMPARE(p1.palabras, 24);
        QCOMPARE(p1.segundos, 192.5);
        QCOMPARE(p1.aciertos, 300);
        QCOMPARE(p1.fallos, 12);
        QCOMPARE(p1.teclasParaPracticar, QStringLiteral("ñ, a"));
        // A profile with no games gives an empty list, not an empty optional.
        QCOMPARE(almacen.Partidas(beto)->size(), 0);

        const auto serie = almacen.Serie(ana);
        QVERIFY(serie);
        QCOMPARE(serie->size(), 2);
        // 12 words in 60 seconds is 12 words per minute.
        QCOMPARE(serie->at(0).palabrasPorMinuto, 12);
        QCOMPARE(serie->at(1).palabrasPorMinuto, 7); // 24 words in 192.5 s: 7.48
        QCOMPARE(serie->at(1).porcentajeAciertos, std::optional<int>(96)); // 300/312, down

        const auto teclas = almacen.Teclas(ana);
        QVERIFY(teclas);
        QCOMPARE(teclas->size(), 3);
        QCOMPARE(teclas->at(0).tecla, QStringLiteral("letraA"));
        // The two words on letraA add up: 3 + 2 = 5 presses, 1 + 2 = 3 misses, and (900 + 600) ms
        // over 5 presses gives 300 ms.
        QCOMPARE(teclas->at(0).pulsaciones, 5);
        QCOMPARE(teclas->at(0).fallos, 3);
        QCOMPARE(teclas->at(0).msMedio, 300.0);
        QCOMPARE(teclas->at(2).tecla, QStringLiteral("letraÑ"));
        // 3 misses over 4 presses on letraÑ gives 0.75; presses include the missed ones.
        QCOMPARE(teclas->at(2).tasaFallos(), 0.75);
        QCOMPARE(almacen.Teclas(beto)->at(0).pulsaciones, 7);

        QMap<QString, QString> ajustes{{"teclado", "espana"}, {"tildes", "no"}};
        QCOMPARE(almacen.Ajustes(ana), ajustes);
        QCOMPARE(almacen.BuscarPerfil("Beto")->animal, QStringLiteral("tortuga"));
        // The last game is the latest start, even though the earlier-dated game was saved after
        // it.
        QCOMPARE(almacen.BuscarPerfil("Ana")->ultimaPartida, segunda);
        // Finding an existing name ignores the animal passed in, as the next check confirms.
        QCOMPARE(almacen.BuscarOCrearPerfil("Ana", "oso")->id, ana); // found, not made again
        QCOMPARE(almacen.BuscarPerfil("Ana")->animal, QStringLiteral("zorro"));

        // Deleting a child takes their games, keys and settings with them, nobody else's.
        QVERIFY(almacen.BorrarPerfil(ana));
        QCOMPARE(almacen.BuscarPerfil("Ana"), std::nullopt);
        QCOMPARE(Nombres(*almacen.Perfiles(Orden::PorNombre)), QStringList{"Beto"});
        // Counted through a separate connection on the file itself, so rows hidden from the
        // Almacen's queries but still stored would also show up.
        for (const char* tabla : {"partidas", "teclas", "ajustes"})
            QCOMPARE(
                Sql(Archivo(dir),
                    QStringLiteral("SELECT count(*) FROM %1 WHERE perfil = %2").arg(tabla).arg(ana))
                    .toInt(),
                0);
        // The other profile keeps its single letraA row after the delete.
        QCOMPARE(almacen.Teclas(beto)->size(), 1);
    }

    void losPerfilesSeOrdenanPorNombreOPorLaUltimaPartida()
    {
        QTemporaryDir dir;
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        QList<qint64> ids;
        // ids[0] through ids[5] follow this list, so ids[3] is the fourth name and ids[0] the
        // first.
        for (const QString nombre : {"Zoe", "álvaro", "ana", "Alba", "Ñandú", "Nico"})
            ids << almacen.BuscarOCrearPerfil(nombre)->id;
        const QDateTime base(QDate(2026, 5, 4), QTime(10, 0));
        QVERIFY(almacen.GuardarPartida(ids[3], UnaPartida(1, 1, 1, 0, "", base)));
        QVERIFY(almacen.GuardarPartida(ids[0], UnaPartida(1, 1, 1, 0, "", base.addDays(2))));
        // ids[3] gets two games, one day apart, saved out of date order.
        QVERIFY(almacen.GuardarPartida(ids[3], UnaPartida(1, 1, 1, 0, "", base.addDays(1))));

        // Name order ignores case and accents, and puts Ñ right after N.
        QCOMPARE(Nombres(*almacen.Perfiles(Orden::PorNombre)),
                 (QStringList{"Alba", "álvaro", "ana", "Nico", "Ñandú", "Zoe"}));
        // Never played: by creation, which is now, after any game of 2026-05.
        QCOMPARE(Nombres(*almacen.Perfiles(Orden::PorUltimaPartida)),
                 (QStringList{"Nico", "Ñandú", "ana", "álvaro", "Zoe", "Alba"}));
    }

    void lasTeclasParaPracticarSonLasQueMasSeFallan()
    {
        QTemporaryDir dir;
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        const qint64 id = almacen.BuscarOCrearPerfil("Ana")->id;
        // With nothing recorded the list is empty, not an empty optional.
        QVERIFY(almacen.TeclasParaPracticar(id)->isEmpty());
        QVERIFY(almacen.GuardarPalabra(id, {
                                               {"letraA", 200, 20, 0}, // 20 / 210
                                               {"letraQ", 1, 1, 0},    // 1 / 11: one slip
                                               {"letraÑ", 30, 12, 0},  // 12 / 40
                                               {"letraP", 40, 8, 0},   // 8 / 50
                                               {"letraE", 90, 0, 0},   // never missed
                                           }));
        // The ratios in the comments above are misses over presses plus 10: letraÑ 0.30, letraP
        // 0.16, letraA 0.095, letraQ 0.091. The added 10 keeps the single slip on letraQ, a raw
        // rate of 1.0, below the steady misses on letraA. The default asks for three.
        QCOMPARE(*almacen.TeclasParaPracticar(id), (QStringList{"letraÑ", "letraP", "letraA"}));
        // Asking for five yields four, because letraE, never missed, is left out entirely.
        QCOMPARE(*almacen.TeclasParaPracticar(id, 5),
                 (QStringList{"letraÑ", "letraP", "letraA", "letraQ"}));
    }

    void unJugadorGuardaCadaPalabraYCadaPartida()
    {
        QTemporaryDir dir;
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        Jugador ana(almacen, *almacen.BuscarOCrearPerfil("Ana"));
        QVERIFY(!ana.invitado());
        ana.Pulsacion("letraO", true, 400);
        ana.Pulsacion("letraS", false, 700);
        ana.Pulsacion("letraS", true, 300);
        ana.Pulsacion("letraO", true, 200);
        // Ending the word stores its keystrokes: letraO, hit twice, and letraS, missed once then
        // hit once.
        QVERIFY(ana.PalabraTerminada());
        ana.Pulsacion("letraX", false, 999); // an abandoned word leaves no trace
        ana.DescartarPalabra();
        // Ending a word right after discarding one still succeeds, and stores nothing.
        QVERIFY(ana.PalabraTerminada());
        QVERIFY(ana.PartidaTerminada(UnaPartida(1, 1.6, 3, 1, "s")));

        const auto teclas = almacen.Teclas(ana.perfil().id);
        QCOMPARE(teclas->size(), 2);
        QCOMPARE(teclas->at(0).tecla, QStringLiteral("letraO"));
        QCOMPARE(teclas->at(0).pulsaciones, 2);
        // Two letraO hits at 400 and 200 ms average 300 ms.
        QCOMPARE(teclas->at(0).msMedio, 300.0);
        QCOMPARE(teclas->at(1).fallos, 1);
        // letraS counts its miss as a press too: (700 + 300) ms over 2 presses gives 500 ms.
        QCOMPARE(teclas->at(1).msMedio, 500.0);
        QCOMPARE(almacen.Partidas(ana.perfil().id)->size(), 1);

        // A guest plays on without an Almacen, and nothing of theirs can fail.
        Jugador invitado = Jugador::Invitado();
        QVERIFY(invitado.invitado());
        invitado.Pulsacion("letraA", false, 100);
        QVERIFY(invitado.PalabraTerminada());
        QVERIFY(invitado.PartidaTerminada(UnaPartida(24, 100, 100, 0, "")));
        // The guest's play raised no warning on the real Almacen.
        QCOMPARE(Avisos(almacen), QStringList{});
    }

    // A file of the first schema, written here by hand as that build wrote it.
    void unArchivoDeLaVersion1SePoneAlDia()
    {
        QTemporaryDir dir;
        // Builds the old schema through a connection of the test's own, with ms_medio stored as a
        // per-press average and application_id and user_version set by hand.
        Sql(Archivo(dir),
            {
                "PRAGMA journal_mode = WAL",
                "CREATE TABLE perfiles (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL UNIQUE,"
                " animal TEXT NOT NULL DEFAULT '', creado TEXT NOT NULL)",
                "CREATE TABLE ajustes (perfil INTEGER NOT NULL REFERENCES perfiles(id) ON DELETE"
                " CASCADE, clave TEXT NOT NULL, valor TEXT NOT NULL, PRIMARY KEY (perfil, clave))"
                " WITHOUT ROWID",
                "CREATE TABLE partidas (id INTEGER PRIMARY KEY, perfil INTEGER NOT NULL"
                " REFERENCES perfiles(id) ON DELETE CASCADE, inicio TEXT NOT NULL,"
                " modo TEXT NOT NULL, nivel INTEGER NOT NULL, palabras INTEGER NOT NULL,"
                " segundos REAL NOT NULL, aciertos INTEGER NOT NULL, fallos INTEGER NOT NULL,"
                " teclas_practicar TEXT NOT NULL DEFAULT '')",
                "CREATE TABLE teclas (perfil INTEGER NOT NULL REFERENCES perfiles(id) ON DELETE"
                " CASCADE, tecla TEXT NOT NULL, pulsaciones INTEGER NOT NULL,"
                " fallos INTEGER NOT NULL, ms_medio REAL NOT NULL, PRIMARY KEY (perfil, tecla))"
                " WITHOUT ROWID",
                "INSERT INTO perfiles VALUES (7, 'Lucía', 'búho', '2025-09-01T08:00:00.000Z')",
                "INSERT INTO ajustes VALUES (7, 'teclado', 'latinoamerica')",
                "INSERT INTO partidas VALUES (1, 7, '2025-09-01T08:05:00.000Z', 'libre', 1, 24,"
                " 240.0, 150, 10, 'ñ')",
                "INSERT INTO teclas VALUES (7, 'letraÑ', 10, 4, 123.4), (7, 'letraA', 3, 0, 0.5)",
                "PRAGMA application_id = 1413696594",
                "PRAGMA user_version = 1",
            });
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        QCOMPARE(Avisos(almacen), QStringList{});
        // After opening, the version stamp on disk has been raised to the current schema.
        QCOMPARE(Sql(Archivo(dir), "PRAGMA user_version").toInt(), kVersionEsquema);

        const auto lucia = almacen.BuscarPerfil(QStringLiteral("Lucía"));
        QVERIFY(lucia);
        QCOMPARE(lucia->id, 7);
        QCOMPARE(lucia->animal, QStringLiteral("búho"));
        // The last game is read back from the stored start text, in UTC.
        QCOMPARE(lucia->ultimaPartida, QDateTime(QDate(2025, 9, 1), QTime(8, 5), Qt::UTC));
        QCOMPARE(almacen.Ajustes(7)->value("teclado"), QStringLiteral("latinoamerica"));
        // The migrated game of 24 words in 240 seconds gives 6 words per minute.
        QCOMPARE(almacen.Serie(7)->at(0).palabrasPorMinuto, 6);
        auto teclas = almacen.Teclas(7);
        QCOMPARE(teclas->size(), 2);
        QCOMPARE(teclas->at(0).msMedio, 2.0 / 3); // 0.5 × 3 = 1.5, kept as 2 ms
        QCOMPARE(teclas->at(1).msMedio, 123.4);
        // The migrated table takes new words.
        QVERIFY(almacen.GuardarPalabra(7, {{"letraÑ", 2, 0, 100}}));
        teclas = almacen.Teclas(7);
        QCOMPARE(teclas->at(1).pulsaciones, 12);
        QCOMPARE(teclas->at(1).msMedio, (1234.0 + 100) / 12);
        // The file is checked through a fresh connection after the migrated table has taken a
        // write.
        QCOMPARE(Sql(Archivo(dir), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    void unArchivoDeUnaVersionMasNuevaNoSeToca()
    {
        QTemporaryDir dir;
        Sql(Archivo(dir),
            {"CREATE TABLE futuro (x)", QStringLiteral("PRAGMA application_id = 1413696594"),
             QStringLiteral("PRAGMA user_version = %1").arg(kVersionEsquema + 1)});
        // Snapshot of the raw bytes before opening, to prove afterwards that not one of them
        // changed.
        const QByteArray antes = [&] {
            QFile f(Archivo(dir));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        Almacen almacen(dir.path());
        // Opening refuses the newer file rather than migrating it or setting it aside, and reports
        // the not-saving warning once.
        QVERIFY(!almacen.Abrir());
        QCOMPARE(Avisos(almacen), QStringList{kNoSeGuarda});
        QFile f(Archivo(dir));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        // Nothing else appears beside it: no journal, no copy set aside, no new file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"progreso.sqlite"});
    }

    void unArchivoDanadoOAjenoSeApartaYSeEmpiezaOtro_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("a text file") << "texto";
        QTest::newRow("another program's database") << "ajena";
        QTest::newRow("our file with damaged pages") << "paginas";
        QTest::newRow("our file cut short") << "cortado";
    }
    // The first two cases write foreign content by hand; the last two fill a real progress file
    // and then damage it.
    void unArchivoDanadoOAjenoSeApartaYSeEmpiezaOtro()
    {
        QFETCH(QString, caso);
        QTemporaryDir dir;
        const QString ruta = Archivo(dir);
        if (caso == "texto") {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("jugador;fecha\nAna;2026-01-01\n");
        } else if (caso == "ajena") {
            Sql(ruta, {"CREATE TABLE fotos (ruta TEXT)", "INSERT INTO fotos VALUES ('a.jpg')"});
        } else {
            {
                Almacen almacen(dir.path());
                QVERIFY(almacen.Abrir());
                const qint64 id = almacen.BuscarOCrearPerfil("Ana")->id;
                // Enough games for a dozen pages, in one transaction to be quick.
                QSqlQuery q(QSqlDatabase::database(almacen.nombreConexion()));
                QVERIFY(q.exec("BEGIN"));
                q.prepare("INSERT INTO partidas (perfil, inicio, modo, nivel, palabras, segundos,"
                          " aciertos, fallos, teclas_practicar)"
                          " VALUES (?, '2026-01-01T00:00:00.000Z', 'libre', 1, 1, 1, 1, 0, ?)");
                for (int i = 0; i < 300; ++i) {
                    q.addBindValue(id);
                    // 300 games carrying 40 characters each spread the table over enough pages for
                    // the checks below.
                    q.addBindValue(QString(40, 'x'));
                    QVERIFY(q.exec());
                }
                QVERIFY(q.exec("COMMIT"));
            }
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (caso == "paginas") {
                // Assumes pages of 4096 bytes; eight or more pages must exist so the overwrite
                // lands inside the table.
                QVERIFY(f.size() > 8 * 4096);
                f.seek(4 * 4096); // table pages, past the schema
                // Overwrites three pages, bytes 16384 to 28671, with a repeated byte value.
                f.write(QByteArray(3 * 4096, '\xA5'));
            } else {
                // Halving the length drops the tail pages, so the file no longer matches its own
                // page count.
                f.resize(f.size() / 2);
            }
        }
        QFile original(ruta);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Read before the Almacen opens, so the copy it sets aside can be compared byte for byte.
        const QByteArray bytes = original.readAll();
        original.close();

        Almacen almacen(dir.path());
        // Opening still succeeds: the damaged file is moved aside and play goes on with a new one.
        QVERIFY(almacen.Abrir());
        const QStringList avisos = Avisos(almacen);
        QCOMPARE(avisos.size(), 1);
        const QRegularExpression aviso(
            "^El archivo del progreso estaba dañado: se guardó aparte como "
            "«(progreso-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.danado\\.sqlite)» y se "
            "empezó uno nuevo\\.$");
        // The captured group is the name of the set-aside file, built from the moment it was set
        // aside, so it is read from the warning rather than guessed.
        const auto encaje = aviso.match(avisos.first());
        QVERIFY2(encaje.hasMatch(), qPrintable(avisos.first()));
        QFile apartado(dir.filePath(encaje.captured(1)));
        QVERIFY(apartado.open(QIODevice::ReadOnly));
        QCOMPARE(apartado.readAll(), bytes); // nothing lost: the teacher can still rescue it

        QVERIFY(almacen.BuscarOCrearPerfil("Ana"));
        // The new file starts empty: the profile is created again and has no games.
        QCOMPARE(almacen.Partidas(almacen.BuscarPerfil("Ana")->id)->size(), 0);
        QCOMPARE(Sql(ruta, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    void sinPermisoParaEscribirSeJuegaSinGuardarYSeAvisaUnaVez_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("a file where the folder should be") << "archivo";
        QTest::newRow("a saved file in a read-only folder") << "solo lectura";
    }
    void sinPermisoParaEscribirSeJuegaSinGuardarYSeAvisaUnaVez()
    {
        QFETCH(QString, caso);
        QTemporaryDir dir;
        // In the "archivo" case this path is replaced below by one that runs through a regular
        // file.
        QString carpeta = dir.filePath("datos");
        QByteArray antes;
        // The guard runs on every exit, including a skip or a failed check, restoring owner
        // permissions (and unmounting when root) so QTemporaryDir can delete the folder.
        auto desmontar = qScopeGuard([&] {
            if (caso == "solo lectura" && geteuid() == 0)
                Ejecutar("umount", {carpeta});
            QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (caso == "archivo") {
            QFile f(dir.filePath("usb"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A path inside a regular file, so the data folder can never be created.
            carpeta = dir.filePath("usb/teclarina");
        } else {
            {
                Almacen almacen(carpeta);
                QVERIFY(almacen.Abrir());
                // A first, writable run leaves a real file whose bytes are compared after the
                // failed open.
                QVERIFY(almacen.BuscarOCrearPerfil("Ana"));
            }
            QFile f(QDir(carpeta).filePath(kNombreArchivo.toString()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            antes = f.readAll();
            // Root writes through any permission bits: a read-only bind mount stops it.
            if (geteuid() != 0)
                QVERIFY(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner));
            else if (!Ejecutar("mount", {"--bind", "-o", "ro", carpeta, carpeta}))
                QSKIP("no permission to mount a read-only folder here");
        }

        // Construction alone does not fail; the failure shows in Abrir and in every call after it.
        Almacen almacen(carpeta);
        QVERIFY(!almacen.Abrir());
        QVERIFY(!almacen.abierto());
        // While closed, each write returns false and each read returns an empty optional, without
        // touching disk.
        QVERIFY(!almacen.GuardarPalabra(1, {{"letraA", 1, 0, 10}}));
        QVERIFY(!almacen.GuardarPartida(1, UnaPartida(24, 100, 100, 0, "")));
        QCOMPARE(almacen.BuscarOCrearPerfil("Beto"), std::nullopt);
        QCOMPARE(almacen.Perfiles(Orden::PorNombre), std::nullopt);
        QVERIFY(!almacen.Abrir()); // trying again is allowed, and still says it only once
        QCOMPARE(Avisos(almacen), QStringList{kNoSeGuarda});
        // Only the read-only case has saved bytes; for the file-in-the-way case there is nothing
        // to compare.
        if (!antes.isEmpty()) {
            QFile f(QDir(carpeta).filePath(kNombreArchivo.toString()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), antes);
            // A folder the Almacen cannot write to is not treated as damage, so nothing is set
            // aside either.
            QCOMPARE(QDir(carpeta).entryList({"*danado*"}, QDir::Files), QStringList{});
        }
    }

    void conElDiscoLlenoSeJuegaSinGuardarYLoGuardadoSigueEntero_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("a file limited to its size") << false;
        QTest::newRow("a tiny tmpfs") << true;
    }
    void conElDiscoLlenoSeJuegaSinGuardarYLoGuardadoSigueEntero()
    {
        QFETCH(bool, tmpfs);
        QTemporaryDir dir;
        // The data folder is a subfolder, so a tmpfs can be mounted over it without hiding the
        // temporary folder.
        const QString carpeta = dir.filePath("usb");
        QVERIFY(QDir().mkpath(carpeta));
        auto desmontar = qScopeGuard([&] {
            if (tmpfs)
                Ejecutar("umount", {carpeta});
        });
        if (tmpfs && (geteuid() != 0 ||
                      !Ejecutar("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", carpeta})))
            QSKIP("no permission to mount a tmpfs here");

        int guardadas = 0;
        {
            Almacen almacen(carpeta);
            QVERIFY(almacen.Abrir());
            const qint64 id = almacen.BuscarOCrearPerfil("Ana")->id;
            if (!tmpfs) {
                QSqlQuery q(QSqlDatabase::database(almacen.nombreConexion()));
                QVERIFY(q.exec("PRAGMA page_count") && q.next());
                // Caps the file at its current size plus three pages, so the disk fills after only
                // a few writes.
                const int paginas = q.value(0).toInt() + 3;
                QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas)));
            }
            int fallidas = 0;
            // Stops after three failed saves; the cap of 5000 only matters if the disk never
            // fills.
            for (int i = 0; i < 5000 && fallidas < 3; ++i) {
                const bool palabra = almacen.GuardarPalabra(
                    id, {{QStringLiteral("tecla%1").arg(i) + QString(100, 'k'), 1, 0, 1}});
                // The game is only saved when the word was, and an iteration counts as saved only
                // when both succeed.
                if (palabra &&
                    almacen.GuardarPartida(id, UnaPartida(i, 1, 1, 0, QString(200, 'x'))))
                    ++guardadas;
                else
                    ++fallidas;
            }
            // Exactly three failures shows the loop ended because the disk filled, not at the cap.
            QCOMPARE(fallidas, 3);
            QVERIFY(guardadas > 10);
            // However many saves fail, the not-saving warning is queued once.
            QCOMPARE(Avisos(almacen), QStringList{kNoSeGuarda});
            // Reading what was saved still works on a full disk.
            QCOMPARE(almacen.Partidas(id)->size(), guardadas);
        }
        const QString ruta = QDir(carpeta).filePath(kNombreArchivo.toString());
        // Read through a new connection after the Almacen closes: the failed writes left the file
        // whole, and every counted game is there.
        QCOMPARE(Sql(ruta, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        QCOMPARE(Sql(ruta, "SELECT count(*) FROM partidas").toInt(), guardadas);
    }

    // Two copies of the game on one file, each writing as fast as it can.
    void dosConexionesEscribenALaVezYSeGuardaTodo()
    {
        QTemporaryDir dir;
        constexpr int kPalabras = 60, kPartidas = 6;
        // Atomic because both threads bump it.
        std::atomic<int> fallos{0};
        // Each run builds its own Almacen, and with it its own connection to the same file, inside
        // its own thread.
        const auto jugar = [&] {
            Almacen almacen(dir.path());
            if (!almacen.Abrir()) {
                ++fallos;
                return;
            }
            // Both create the same child at about the same time.
            const auto ana = almacen.BuscarOCrearPerfil("Ana");
            if (!ana) {
                ++fallos;
                return;
            }
            for (int i = 0; i < kPalabras; ++i) {
                if (!almacen.GuardarPalabra(ana->id, {{"letraA", 2, 1, 30}, {"letraB", 1, 0, 5}}))
                    ++fallos;
                // With 60 words and 6 games the step is 10, so games are saved at i = 0, 10, 20,
                // 30, 40 and 50: six per thread.
                if (i % (kPalabras / kPartidas) == 0 &&
                    !almacen.GuardarPartida(ana->id, UnaPartida(i, 1, 1, 0, "")))
                    ++fallos;
            }
        };
        QThread* uno = QThread::create(jugar);
        QThread* otro = QThread::create(jugar);
        uno->start();
        otro->start();
        // Up to a minute each; the threads are deleted only after they have finished.
        QVERIFY(uno->wait(60000));
        QVERIFY(otro->wait(60000));
        delete uno;
        delete otro;
        QCOMPARE(fallos.load(), 0);

        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        // Both threads asked for the same name, yet a single profile exists.
        QCOMPARE(almacen.Perfiles(Orden::PorNombre)->size(), 1);
        const qint64 id = almacen.BuscarPerfil("Ana")->id;
        // 2 threads × 60 words × 2 presses of letraA gives 240; the misses are 2 × 60 × 1 = 120.
        QCOMPARE(almacen.Teclas(id)->at(0).pulsaciones, 2 * kPalabras * 2);
        QCOMPARE(almacen.Teclas(id)->at(0).fallos, 2 * kPalabras);
        QCOMPARE(almacen.Partidas(id)->size(), 2 * kPartidas);
    }

    // Copies of the game started at the same moment on a folder with no file yet, as a lab
    // does when a class sits down: each must see the file another is creating whole or not at
    // all, never take it for someone else's and set it aside while the others save into it.
    void dosCopiasQueEmpiezanALaVezCompartenElArchivoNuevo()
    {
        constexpr int kRondas = 100, kCopias = 4, kPartidas = 2;
        constexpr int kPalabrasPorPartida = 4, kPulsacionesPorPalabra = 3; // of letraA
        // The whole race is repeated a hundred times, each round in a fresh, empty folder.
        for (int ronda = 0; ronda < kRondas; ++ronda) {
            QTemporaryDir dir;
            std::vector<std::unique_ptr<QProcess>> copias;
            for (int c = 0; c < kCopias; ++c) {
                copias.push_back(std::make_unique<QProcess>());
                // Each copy is a separate process, given the folder, its own index and how many
                // games to save.
                copias.back()->start(QStringLiteral(PROGRESO_TORTURA),
                                     {dir.path(), QString::number(c), QString::number(kPartidas)});
            }
            QSet<QString> guardadas;
            for (const auto& copia : copias) {
                QVERIFY(copia->waitForFinished(60000));
                // Read here so a failing copy shows its error output in the failure message.
                const QString error = QString::fromUtf8(copia->readAllStandardError());
                QVERIFY2(copia->exitStatus() == QProcess::NormalExit && copia->exitCode() == 0,
                         qPrintable(QStringLiteral("round %1: %2").arg(ronda).arg(error)));
                // Lines starting with "partida " name a game that copy reports as saved; mid(8)
                // skips exactly that prefix.
                for (const QString& linea : QString::fromUtf8(copia->readAllStandardOutput())
                                                .split('\n', Qt::SkipEmptyParts))
                    if (linea.startsWith(QLatin1String("partida ")))
                        guardadas << linea.mid(8);
            }
            // A set, so two copies reporting the same text would shrink it below 4 × 2 = 8.
            QCOMPARE(guardadas.size(), kCopias * kPartidas);
            QCOMPARE(QDir(dir.path()).entryList({"*danado*"}, QDir::Files), QStringList{});

            QSet<QString> enElArchivo;
            {
                // The connection lives in its own block, so removeDatabase below runs only after
                // the handle and query are gone.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "carrera");
                db.setDatabaseName(Archivo(dir));
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec("SELECT teclas_practicar FROM partidas"));
                while (q.next())
                    enElArchivo << q.value(0).toString();
            }
            QSqlDatabase::removeDatabase("carrera");
            // The file holds exactly the games the copies reported: none lost and none extra.
            QCOMPARE(enElArchivo, guardadas);
            // All presses of letraA land in one row: 4 copies × 2 games × 4 words × 3 presses =
            // 96.
            QCOMPARE(
                Sql(Archivo(dir), "SELECT pulsaciones FROM teclas WHERE tecla = 'letraA'").toInt(),
                kCopias * kPartidas * kPalabrasPorPartida * kPulsacionesPorPalabra);
        }
    }

    void laCarpetaDeDatosDecideElDiario_data()
    {
        QTest::addColumn<QByteArray>("sistema");
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<ModoDiario>("modo");
        const QString linux = QStringLiteral("/home/ana/.local/share/teclarina");
        // The file-system type is matched in either case, and an empty type counts as local.
        for (const char* local : {"ext4", "btrfs", "xfs", "tmpfs", "overlay", "vfat", "exfat",
                                  "fuseblk", "NTFS", "FAT32", ""})
            QTest::addRow("local %s", local) << QByteArray(local) << linux << ModoDiario::Wal;
        for (const char* red : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs",
                                "ncpfs", "davfs", "fuse.davfs2", "fuse.gvfsd-fuse", "NFS"})
            QTest::addRow("network %s", red)
                << QByteArray(red) << QStringLiteral("/mnt/aula") << ModoDiario::Delete;
        // Every row made here claims NTFS, so only the shape of the path can tell a share from a
        // local disk.
        const auto fila = [](const char* nombre, const char* carpeta, ModoDiario modo) {
            QTest::newRow(nombre) << QByteArray("NTFS") << QString::fromUtf8(carpeta) << modo;
        };
        fila("Windows, a local disk", R"(C:\Users\ana\AppData\Roaming\teclarina)", ModoDiario::Wal);
        fila("Windows, a local disk with slashes", "C:/Users/ana/AppData/Roaming/teclarina",
             ModoDiario::Wal);
        fila("Windows, a long local path", R"(\\?\C:\Users\ana\teclarina)", ModoDiario::Wal);
        fila("Windows, a device path", R"(\\.\C:\teclarina)", ModoDiario::Wal);
        // A share is treated as a network folder even though its file system reads as NTFS.
        fila("a share, backslashes", R"(\\servidor\aula\teclarina)", ModoDiario::Delete);
        fila("a share, slashes", "//servidor/aula/teclarina", ModoDiario::Delete);
        fila("a share, long form", R"(\\?\UNC\servidor\aula\teclarina)", ModoDiario::Delete);
        fila("a share, long form in small letters", "//?/unc/servidor/aula", ModoDiario::Delete);
        // A share path alone is enough when the file-system type is empty.
        QTest::newRow("a share whose file system is unknown")
            << QByteArray() << QStringLiteral(R"(\\servidor\aula)") << ModoDiario::Delete;
    }
    void laCarpetaDeDatosDecideElDiario()
    {
        QFETCH(QByteArray, sistema);
        QFETCH(QString, carpeta);
        QFETCH(ModoDiario, modo);
        QCOMPARE(ModoDiarioPara(sistema, carpeta), modo);
    }

    // A local folder keeps the file in WAL, even one that was written with the rollback
    // journal, and even while another copy of the game is in the middle of a write, which
    // SQLite answers at once with "busy" instead of waiting.
    void unaCarpetaLocalUsaWalYPocaMemoria_data()
    {
        QTest::addColumn<bool>("antes");
        QTest::addColumn<bool>("otraEscribe");
        QTest::newRow("a new file") << false << false;
        QTest::newRow("a file with the rollback journal") << true << false;
        QTest::newRow("the same while another copy writes") << true << true;
    }
    void unaCarpetaLocalUsaWalYPocaMemoria()
    {
        QFETCH(bool, antes);
        QFETCH(bool, otraEscribe);
        QTemporaryDir dir;
        // Makes sure the temporary folder itself is seen as local; otherwise the WAL checks below
        // would be about the wrong case.
        QCOMPARE(ModoDiarioPara(QStorageInfo(dir.path()).fileSystemType(), dir.path()),
                 ModoDiario::Wal);
        if (antes) {
            {
                Almacen almacen(dir.path());
                QVERIFY(almacen.Abrir());
                QVERIFY(almacen.BuscarOCrearPerfil("Ana"));
            }
            QCOMPARE(Sql(Archivo(dir), "PRAGMA journal_mode = DELETE").toString(),
                     QStringLiteral("delete"));
        }
        // The other copy holds its write for a while, then commits.
        QSemaphore escribiendo;
        std::atomic<bool> escrito{false};
        // Built in every case, but started only when another copy should be writing.
        std::unique_ptr<QThread> otra(QThread::create([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "otra copia");
                db.setDatabaseName(Archivo(dir));
                QSqlQuery q(db);
                // BEGIN IMMEDIATE takes the write lock at once, so the Almacen opens while that
                // lock is held.
                if (db.open() && q.exec("BEGIN IMMEDIATE") &&
                    q.exec("UPDATE perfiles SET animal = 'gato'")) {
                    escribiendo.release();
                    QThread::msleep(300);
                    escrito = q.exec("COMMIT");
                } else {
                    // Released on failure too, so the main thread never waits forever on the
                    // semaphore.
                    escribiendo.release();
                }
            }
            QSqlDatabase::removeDatabase("otra copia");
        }));
        if (otraEscribe) {
            otra->start();
            // Returns only once the other thread holds the lock or has given up on it.
            escribiendo.acquire();
        }

        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        QCOMPARE(Avisos(almacen), QStringList{});
        if (otraEscribe) {
            QVERIFY(otra->wait(10000));
            // The other copy's commit went through after the Almacen had opened on the locked
            // file.
            QVERIFY(escrito);
        }
        QSqlQuery q(QSqlDatabase::database(almacen.nombreConexion()));
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        // The opening check read every page; a game needs only a small cache.
        QVERIFY(q.exec("PRAGMA cache_size") && q.next());
        // A negative cache_size is counted in kibibytes, so -256 is a 256 KiB cache.
        QCOMPARE(q.value(0).toInt(), -256);
        q.finish();
        QVERIFY(almacen.BuscarOCrearPerfil("Beto"));
        // Read by a fresh connection after a write: WAL is recorded in the file, not only on the
        // Almacen's connection.
        QCOMPARE(Sql(Archivo(dir), "PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    }

    void cualquierNombreSeGuardaTalCualYNuncaSeEjecuta_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("empty") << QString();
        // The repeated text alone already passes 200 characters, so left(200) cuts off the
        // trailing letters and the emoji.
        QTest::newRow("200 characters")
            << QString(QStringLiteral("Ñandú María José ").repeated(12) + "abcdefg" +
                       QStringLiteral("🦊"))
                   .left(200);
        QTest::newRow("emoji") << QStringLiteral("👧🏽 Ana 🦊🐢 \u0301e");
        QTest::newRow("quotes") << QStringLiteral(R"(O'Brien "la" `b` «c» \')");
        QTest::newRow("SQL") << QStringLiteral("x'); DROP TABLE perfiles; --");
        QTest::newRow("SQL with a double quote")
            << QStringLiteral("\" OR 1=1; DELETE FROM partidas; SELECT \"");
        QTest::newRow("a formula and separators") << QStringLiteral("=HYPERLINK(\"x\";1)\n;\r");
        QTest::newRow("a LIKE pattern") << QStringLiteral("%_*?");
    }
    void cualquierNombreSeGuardaTalCualYNuncaSeEjecuta()
    {
        QFETCH(QString, nombre);
        QTemporaryDir dir;
        qint64 id = 0;
        {
            Almacen almacen(dir.path());
            QVERIFY(almacen.Abrir());
            // A second profile, so a hostile name that deleted or matched other rows would change
            // the count checked below.
            QVERIFY(almacen.BuscarOCrearPerfil("Otro"));
            // The same text also serves as the animal, the keys to practise, a key name, and a
            // setting key and value.
            const auto perfil = almacen.BuscarOCrearPerfil(nombre, nombre);
            QVERIFY(perfil);
            id = perfil->id;
            QCOMPARE(perfil->nombre, nombre);
            QVERIFY(almacen.GuardarPartida(id, UnaPartida(3, 3, 3, 0, nombre)));
            QVERIFY(almacen.GuardarPalabra(id, {{nombre, 1, 1, 1}}));
            QVERIFY(almacen.GuardarAjuste(id, nombre, nombre));
        }
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        const auto perfiles = almacen.Perfiles(Orden::PorNombre);
        QVERIFY(perfiles);
        QCOMPARE(perfiles->size(), 2); // nothing dropped, nothing matched by pattern
        const auto perfil = almacen.BuscarPerfil(nombre);
        QVERIFY(perfil);
        QCOMPARE(perfil->id, id);
        QCOMPARE(perfil->nombre, nombre);
        QCOMPARE(perfil->animal, nombre);
        // Looking the name up again finds the same profile instead of creating another.
        QCOMPARE(almacen.BuscarOCrearPerfil(nombre)->id, id);
        QCOMPARE(almacen.Partidas(id)->at(0).teclasParaPracticar, nombre);
        QCOMPARE(almacen.Teclas(id)->at(0).tecla, nombre);
        QCOMPARE(almacen.Ajustes(id)->value(nombre), nombre);
        // Exactly one game row: nothing in the name ran as a statement against the table.
        QCOMPARE(Sql(Archivo(dir), "SELECT count(*) FROM partidas").toInt(), 1);
    }

    void laExportacionSeAbreTalCualEnUnaHojaDeCalculo()
    {
        QTemporaryDir dir;
        Almacen almacen(dir.path());
        QVERIFY(almacen.Abrir());
        const qint64 zoe = almacen.BuscarOCrearPerfil("Zoe")->id;
        const qint64 alvaro = almacen.BuscarOCrearPerfil(QStringLiteral("Álvaro \"Alvi\"; 2º"))->id;
        const qint64 formula = almacen.BuscarOCrearPerfil("=1+1")->id;
        // A profile with no games adds no line to the export.
        almacen.BuscarOCrearPerfil("Sin partidas");
        const QDate dia(2026, 12, 12);
        QVERIFY(almacen.GuardarPartida(zoe, UnaPartida(24, 180.4, 120, 5, "ñ, p", {dia, {9, 5}})));
        QVERIFY(almacen.GuardarPartida(alvaro, UnaPartida(10, 59.6, 0, 0, "", {dia, {11, 0, 1}})));
        Partida camino = UnaPartida(24, 144, 99, 1, "a;\"b\"\nc", {dia, {10, 30, 59, 900}});
        camino.modo = Modo::Camino;
        camino.nivel = 3;
        QVERIFY(almacen.GuardarPartida(alvaro, camino));
        // Zero seconds and two misses check the edge values: 0 words per minute and 2 of 4, which
        // is 50%.
        QVERIFY(almacen.GuardarPartida(formula, UnaPartida(2, 0, 2, 2, "-a", {dia, {8, 0}})));

        const QString archivo = dir.filePath("para la maestra.csv");
        {
            QFile viejo(archivo);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            // A longer file already at the destination must be fully replaced, with none of its
            // tail left after the new content.
            viejo.write("an older export, longer than the new one will be........................"
                        "........................................................................"
                        "........................................................................"
                        "........................................................................"
                        "..........................................................");
        }
        const ResultadoExportacion resultado = almacen.Exportar(archivo);
        QVERIFY(resultado.correcto);
        QCOMPARE(resultado.error, QString());
        // One row per game: four games, while the profile without games adds none.
        QCOMPARE(resultado.filas, 4);
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The rows checked below follow player name order, with "=1+1" first and Á sorted with A,
        // then each player's games by start. Seconds are rounded: 180.4 gives 180 and 59.6 gives
        // 60. Words per minute: 24 in 180.4 s gives 8, 10 in 59.6 s gives 10. Times lose their
        // milliseconds, so .900 is dropped, not rounded. Fields holding ; " or a line break are
        // quoted with inner quotes doubled, and fields starting with = or - get a leading
        // apostrophe. A game with no hits and no misses leaves the percentage empty.
        const QByteArray esperado =
            "\xEF\xBB\xBF"
            "jugador;fecha;modo;nivel;palabras;segundos;palabras por minuto;% aciertos;"
            "teclas para practicar\r\n"
            "'=1+1;2026-12-12T08:00:00;libre;2;2;0;0;50;'-a\r\n"
            "\"\xC3\x81lvaro \"\"Alvi\"\"; 2\xC2\xBA\";2026-12-12T10:30:59;camino;3;24;144;10;99;"
            "\"a;\"\"b\"\"\nc\"\r\n"
            "\"\xC3\x81lvaro \"\"Alvi\"\"; 2\xC2\xBA\";2026-12-12T11:00:01;libre;2;10;60;10;;\r\n"
            "Zoe;2026-12-12T09:05:00;libre;2;24;180;8;96;\xC3\xB1, p\r\n";
        QCOMPARE(f.readAll(), esperado);
    }

    void unaExportacionQueNoPuedeHacerseLoDiceEnUnaFrase()
    {
        QTemporaryDir dir;
        // A regular file where the export's folder would have to be, so the destination can never
        // be written.
        QFile archivo(dir.filePath("no es carpeta"));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.close();
        const QString destino = dir.filePath("no es carpeta/notas.csv");

        // Never opened, so exporting fails at the reading stage before the destination is tried.
        Almacen cerrado(dir.filePath("datos"));
        ResultadoExportacion resultado = cerrado.Exportar(destino);
        QVERIFY(!resultado.correcto);
        QCOMPARE(resultado.error, QStringLiteral("No se puede leer el progreso guardado."));

        Almacen almacen(dir.filePath("datos"));
        QVERIFY(almacen.Abrir());
        resultado = almacen.Exportar(destino);
        QVERIFY(!resultado.correcto);
        // The error shows the destination in the platform's native separators.
        QCOMPARE(resultado.error, QStringLiteral("No se puede escribir el archivo «%1».")
                                      .arg(QDir::toNativeSeparators(destino)));
        // Only files are listed, so the "datos" folder is left out; the failed export left no
        // partial file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"no es carpeta"});
    }
};

// Runs the slots in order under a non-GUI application, which the SQL and process code needs.
QTEST_GUILESS_MAIN(PruebaProgreso)
#include "test_progreso.moc"
