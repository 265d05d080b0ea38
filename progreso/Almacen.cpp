#include "progreso/Almacen.h"

#include "progreso/Esquema.h"
#include "progreso/Interno.h"
#include "progreso/UnidadRed.h"

#include <QAtomicInt>
#include <QCollator>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace progreso {

namespace {

constexpr int kEsperaOcupadaMs = 5000;
// Added to every key's presses when ranking the keys to practise.
constexpr double kPulsacionesPrevias = 10;

// SQLite's primary result codes that mean the file is not a database we can use.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

QAtomicInt contadorConexiones;

int CodigoSqlite(const QSqlError& error)
{
    bool ok = false;
    const int codigo = error.nativeErrorCode().toInt(&ok);
    return ok ? (codigo & 0xff) : -1;
}

bool Danado(const QSqlError& error)
{
    const int codigo = CodigoSqlite(error);
    return codigo == kSqliteCorrupt || codigo == kSqliteNotADb;
}

QString TextoFecha(const QDateTime& fecha)
{
    return fecha.toUTC().toString(Qt::ISODateWithMs);
}

// Qt binds a null QString as SQL NULL; an empty name is a name.
QVariant Texto(const QString& texto)
{
    return texto.isNull() ? QVariant(QLatin1String("")) : QVariant(texto);
}

QDateTime LeerFecha(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    return QDateTime::fromString(valor.toString(), Qt::ISODateWithMs).toLocalTime();
}

Modo LeerModo(const QString& texto)
{
    return texto == QLatin1String("camino") ? Modo::Camino : Modo::Libre;
}

enum class Apertura { Bien, Danado, Falla };

} // namespace

QString TextoModo(Modo modo)
{
    return modo == Modo::Camino ? QStringLiteral("camino") : QStringLiteral("libre");
}

int Partida::palabrasPorMinuto() const
{
    if (segundos <= 0)
        return 0;
    return static_cast<int>(std::lround(palabras * 60.0 / segundos));
}

std::optional<int> Partida::porcentajeAciertos() const
{
    const qint64 contadas = qint64{aciertos} + fallos;
    if (contadas <= 0)
        return std::nullopt;
    return static_cast<int>(qint64{aciertos} * 100 / contadas);
}

ModoDiario ModoDiarioPara(const QByteArray& sistemaArchivos, const QString& carpeta)
{
    // A Windows share named by its server, "\\servidor\carpeta" or "//servidor/carpeta",
    // also as "\\?\UNC\servidor\carpeta"; not "\\?\C:\..." nor "\\.\...", which name
    // a local disk.
    const QString ruta = QString(carpeta).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ruta.startsWith(QLatin1String("//?/UNC/"), Qt::CaseInsensitive))
        return ModoDiario::Delete;
    if (ruta.size() > 2 && ruta.startsWith(QLatin1String("//")) &&
        !QStringLiteral("/?.").contains(ruta[2]))
        return ModoDiario::Delete;

    // File systems that reach another computer, or that several computers mount at once.
    static const QSet<QByteArray> kDeRed{"nfs",
                                         "nfs4",
                                         "cifs",
                                         "smb",
                                         "smb2",
                                         "smb3",
                                         "smbfs",
                                         "9p",
                                         "afs",
                                         "coda",
                                         "ncp",
                                         "ncpfs",
                                         "davfs",
                                         "fuse.davfs2",
                                         "fuse.sshfs",
                                         "sshfs",
                                         "fuse.gvfsd-fuse",
                                         "fuse.rclone",
                                         "ceph",
                                         "fuse.ceph",
                                         "glusterfs",
                                         "fuse.glusterfs",
                                         "lustre",
                                         "gpfs",
                                         "ocfs2",
                                         "gfs2"};
    return kDeRed.contains(sistemaArchivos.toLower()) ? ModoDiario::Delete : ModoDiario::Wal;
}

QString Almacen::CarpetaPorDefecto()
{
    // A portable copy (unzipped onto a USB stick) keeps its progress beside the program, in
    // the "datos" folder it comes with, so the stick carries the children's games.
    const QString portatil =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("datos"));
    if (QFileInfo(portatil).isDir())
        return portatil;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Almacen::Almacen(QString carpeta)
    : carpeta_(carpeta.isEmpty() ? CarpetaPorDefecto() : std::move(carpeta)),
      conexion_(QStringLiteral("progreso-%1").arg(contadorConexiones.fetchAndAddRelaxed(1)))
{
}

Almacen::~Almacen()
{
    if (QSqlDatabase::contains(conexion_)) {
        QSqlDatabase::database(conexion_, false).close();
        QSqlDatabase::removeDatabase(conexion_);
    }
}

QString Almacen::rutaArchivo() const
{
    return QDir(carpeta_).filePath(kNombreArchivo.toString());
}

std::optional<QString> Almacen::TomarAviso()
{
    if (avisos_.isEmpty())
        return std::nullopt;
    return avisos_.takeFirst();
}

bool Almacen::FallaGuardar()
{
    if (!avisoNoSeGuardaDado_) {
        avisoNoSeGuardaDado_ = true;
        avisos_ << kTextoNoSeGuarda.toString();
    }
    return false;
}

namespace {

// How a failed statement ends the opening: its file damaged, or merely unusable now.
Apertura Fallo(const QSqlQuery& q)
{
    return Danado(q.lastError()) ? Apertura::Danado : Apertura::Falla;
}

// The first column of the statement's first row.
std::optional<qint64> Entero(QSqlQuery& q, const char* sql)
{
    if (!q.exec(QString::fromLatin1(sql)) || !q.next())
        return std::nullopt;
    const qint64 valor = q.value(0).toLongLong();
    q.finish();
    return valor;
}

// What the file holds, as far as opening it is concerned.
enum class Contenido {
    Listo,    // ours, at the current schema
    Vacio,    // nothing yet: a new file
    Antiguo,  // ours, from an older build
    MasNuevo, // ours, from a newer build: left alone
    Ajeno,    // someone else's database
    Ilegible, // the marks could not be read
};

// Reads the file's marks. Inside the caller's transaction, so that they come from one
// moment: another copy of the game creating the file commits its tables and its marks
// together, and they must be seen together.
Contenido LeerContenido(QSqlQuery& q, qint64& version)
{
    const auto id = Entero(q, "PRAGMA application_id");
    if (!id)
        return Contenido::Ilegible;
    const auto tablas = Entero(q, "SELECT count(*) FROM sqlite_master");
    if (!tablas)
        return Contenido::Ilegible;
    const auto leida = Entero(q, "PRAGMA user_version");
    if (!leida)
        return Contenido::Ilegible;
    version = *leida;
    if (*id == 0 && *tablas == 0)
        return Contenido::Vacio;
    if (*id != esquema::kIdAplicacion)
        return Contenido::Ajeno;
    if (version > kVersionEsquema)
        return Contenido::MasNuevo;
    return version < kVersionEsquema ? Contenido::Antiguo : Contenido::Listo;
}

// What the opening does with a file of that content; Bien when it may go on.
Apertura AperturaPara(Contenido contenido, const QSqlQuery& q)
{
    switch (contenido) {
    case Contenido::Ajeno: return Apertura::Danado;
    case Contenido::MasNuevo: return Apertura::Falla;
    case Contenido::Ilegible: return Fallo(q);
    default: return Apertura::Bien;
    }
}

// Every check of the opening in one read transaction, a consistent snapshot of the file.
Apertura Revisar(QSqlQuery& q, Contenido& contenido, qint64& version)
{
    if (!q.exec(QStringLiteral("BEGIN")))
        return Fallo(q);
    contenido = LeerContenido(q, version);
    Apertura resultado = AperturaPara(contenido, q);
    // Cheap at our sizes (a few milliseconds for thousands of games), and it finds damage
    // now rather than in the middle of a game.
    if (resultado == Apertura::Bien) {
        if (!q.exec(QStringLiteral("PRAGMA quick_check")))
            resultado = Fallo(q);
        else if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
            resultado = Apertura::Danado;
        q.finish();
    }
    q.exec(QStringLiteral("ROLLBACK")); // it only read
    return resultado;
}

// Changing the journal needs the file to itself. While another copy of the game is writing,
// SQLite answers "busy" at once instead of waiting, and a copy that keeps the file open in
// WAL holds it for as long as it plays: so try again for a moment, without the long wait for
// each try, and keep the file's journal if it stays busy. Either journal keeps every
// finished word.
Apertura PonerDiario(QSqlQuery& q, ModoDiario modo)
{
    constexpr int kPlazoMs = 1000;
    constexpr unsigned long kPausaMs = 20;
    constexpr int kSqliteBusy = 5;
    const QString sql =
        QStringLiteral("PRAGMA journal_mode = %1")
            .arg(modo == ModoDiario::Wal ? QLatin1String("WAL") : QLatin1String("DELETE"));
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout = 0")))
        return Fallo(q);
    const QDeadlineTimer plazo(kPlazoMs);
    Apertura resultado = Apertura::Bien;
    while (!q.exec(sql)) {
        if (CodigoSqlite(q.lastError()) != kSqliteBusy) {
            resultado = Fallo(q);
            break;
        }
        if (plazo.hasExpired())
            break;
        QThread::msleep(kPausaMs);
    }
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kEsperaOcupadaMs)) &&
        resultado == Apertura::Bien)
        resultado = Fallo(q);
    return resultado;
}

// Creates or migrates inside the write lock, deciding again there: another copy of the game
// may have done it since the check.
Apertura Preparar(QSqlDatabase& db, QSqlQuery& q)
{
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Fallo(q);
    qint64 version = 0;
    const Contenido contenido = LeerContenido(q, version);
    Apertura resultado = AperturaPara(contenido, q);
    if (resultado == Apertura::Bien && contenido != Contenido::Listo &&
        !esquema::Migrar(db, contenido == Contenido::Vacio ? 0 : static_cast<int>(version)))
        resultado = Fallo(q);
    if (resultado == Apertura::Bien && !q.exec(QStringLiteral("COMMIT")))
        resultado = Fallo(q);
    if (resultado != Apertura::Bien)
        q.exec(QStringLiteral("ROLLBACK"));
    return resultado;
}

// Opens the file on a fresh connection and makes it ready: ours, whole, with the journal
// `modo`, and at the current schema.
Apertura Conectar(const QString& conexion, const QString& ruta, ModoDiario modo)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
    db.setDatabaseName(ruta);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaOcupadaMs));
    if (!db.open())
        return Apertura::Falla;
    QSqlQuery q(db);

    Contenido contenido = Contenido::Ilegible;
    qint64 version = 0;
    if (const Apertura revision = Revisar(q, contenido, version); revision != Apertura::Bien)
        return revision;
    // The check read every page; a game reads only one child's rows.
    if (!q.exec(QStringLiteral("PRAGMA cache_size = -256")))
        return Fallo(q);
    if (const Apertura diario = PonerDiario(q, modo); diario != Apertura::Bien)
        return diario;
    // FULL: a committed word survives a power cut, not only a crash.
    if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return Fallo(q);
    return contenido == Contenido::Listo ? Apertura::Bien : Preparar(db, q);
}

void Cerrar(const QString& conexion)
{
    {
        QSqlDatabase db = QSqlDatabase::database(conexion, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(conexion);
}

// "progreso-2026-12-12T19-05-00.danado.sqlite" beside the original, with its journal; no
// characters that a FAT stick or Windows refuses.
std::optional<QString> ApartarDanado(const QString& ruta)
{
    const QFileInfo info(ruta);
    const QString fecha =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString destino;
    for (int n = 1; destino.isEmpty() || QFileInfo::exists(destino); ++n) {
        const QString sufijo = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        destino =
            info.dir().filePath(QStringLiteral("%1-%2%3.danado.%4")
                                    .arg(info.completeBaseName(), fecha, sufijo, info.suffix()));
    }
    if (!QFile::rename(ruta, destino))
        return std::nullopt;
    // A journal left beside a new file would be replayed into it.
    const QString wal = ruta + QStringLiteral("-wal");
    if (QFileInfo::exists(wal) && !QFile::rename(wal, destino + QStringLiteral("-wal")))
        QFile::remove(wal);
    QFile::remove(ruta + QStringLiteral("-shm"));
    return QFileInfo(destino).fileName();
}

} // namespace

bool Almacen::Abrir()
{
    if (abierto_)
        return true;
    if (QSqlDatabase::contains(conexion_))
        Cerrar(conexion_);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")) || !QDir().mkpath(carpeta_))
        return FallaGuardar();

    const ModoDiario modo = EnUnidadDeRed(carpeta_)
                                ? ModoDiario::Delete
                                : ModoDiarioPara(QStorageInfo(carpeta_).fileSystemType(), carpeta_);
    Apertura apertura = Conectar(conexion_, rutaArchivo(), modo);
    if (apertura == Apertura::Danado) {
        Cerrar(conexion_);
        const auto apartado = ApartarDanado(rutaArchivo());
        if (apartado)
            avisos_ << QStringLiteral("El archivo del progreso estaba dañado: se guardó aparte "
                                      "como «%1» y se empezó uno nuevo.")
                           .arg(*apartado);
        else if (QFileInfo::exists(rutaArchivo()))
            return FallaGuardar();
        // else another copy of the game set it aside first, and says so itself.
        apertura = Conectar(conexion_, rutaArchivo(), modo);
    }
    if (apertura != Apertura::Bien) {
        Cerrar(conexion_);
        return FallaGuardar();
    }
    abierto_ = true;
    return true;
}

bool Almacen::Comenzar()
{
    if (!abierto_)
        return false;
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    // IMMEDIATE takes the write lock now, waiting for another copy of the game if need be,
    // instead of failing later when a read would have to become a write.
    return q.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Almacen::Terminar(bool correcto)
{
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    if (correcto && q.exec(QStringLiteral("COMMIT")))
        return true;
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
}

std::optional<QList<Perfil>> Almacen::Perfiles(Orden orden)
{
    if (!abierto_)
        return std::nullopt;
    struct Fila {
        Perfil perfil;
        QString actividad; // last game's start, or the creation when none
    };
    QList<Fila> filas;
    {
        QSqlQuery q(QSqlDatabase::database(conexion_, false));
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral(
                "SELECT p.id, p.nombre, p.animal, p.creado,"
                " (SELECT max(inicio) FROM partidas WHERE perfil = p.id) FROM perfiles p")))
            return std::nullopt;
        while (q.next()) {
            Fila f;
            f.perfil.id = q.value(0).toLongLong();
            f.perfil.nombre = q.value(1).toString();
            f.perfil.animal = q.value(2).toString();
            f.perfil.ultimaPartida = LeerFecha(q.value(4));
            f.actividad = q.value(4).isNull() ? q.value(3).toString() : q.value(4).toString();
            filas << f;
        }
    }
    if (orden == Orden::PorNombre) {
        const QCollator cotejo = interno::CotejoEspanol();
        std::sort(filas.begin(), filas.end(), [&cotejo](const Fila& a, const Fila& b) {
            const int c = cotejo.compare(a.perfil.nombre, b.perfil.nombre);
            return c != 0 ? c < 0 : a.perfil.nombre < b.perfil.nombre;
        });
    } else {
        std::sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
            return a.actividad != b.actividad ? a.actividad > b.actividad
                                              : a.perfil.id > b.perfil.id;
        });
    }
    QList<Perfil> perfiles;
    perfiles.reserve(filas.size());
    for (const Fila& f : filas)
        perfiles << f.perfil;
    return perfiles;
}

std::optional<Perfil> Almacen::BuscarPerfil(const QString& nombre)
{
    if (!abierto_)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral(
        "SELECT p.id, p.animal, (SELECT max(inicio) FROM partidas WHERE perfil = p.id)"
        " FROM perfiles p WHERE p.nombre = ?"));
    q.addBindValue(Texto(nombre));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Perfil{q.value(0).toLongLong(), nombre, q.value(1).toString(), LeerFecha(q.value(2))};
}

std::optional<Perfil> Almacen::BuscarOCrearPerfil(const QString& nombre, const QString& animal)
{
    if (auto perfil = BuscarPerfil(nombre))
        return perfil;
    if (!Comenzar()) {
        FallaGuardar();
        return std::nullopt;
    }
    // Another copy of the game may have created the same child meanwhile.
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral("INSERT INTO perfiles (nombre, animal, creado) VALUES (?, ?, ?)"
                             " ON CONFLICT (nombre) DO NOTHING"));
    q.addBindValue(Texto(nombre));
    q.addBindValue(Texto(animal));
    q.addBindValue(TextoFecha(QDateTime::currentDateTimeUtc()));
    const bool correcto = q.exec();
    q.finish();
    if (!Terminar(correcto)) {
        FallaGuardar();
        return std::nullopt;
    }
    return BuscarPerfil(nombre);
}

bool Almacen::CambiarAnimal(qint64 perfil, const QString& animal)
{
    if (!Comenzar())
        return FallaGuardar();
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral("UPDATE perfiles SET animal = ? WHERE id = ?"));
    q.addBindValue(Texto(animal));
    q.addBindValue(perfil);
    const bool correcto = q.exec();
    q.finish();
    return Terminar(correcto) || FallaGuardar();
}

bool Almacen::BorrarPerfil(qint64 perfil)
{
    if (!Comenzar())
        return FallaGuardar();
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral("DELETE FROM perfiles WHERE id = ?"));
    q.addBindValue(perfil);
    const bool correcto = q.exec();
    q.finish();
    return Terminar(correcto) || FallaGuardar();
}

bool Almacen::GuardarAjuste(qint64 perfil, const QString& clave, const QString& valor)
{
    if (!Comenzar())
        return FallaGuardar();
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral("INSERT INTO ajustes (perfil, clave, valor) VALUES (?, ?, ?)"
                             " ON CONFLICT (perfil, clave) DO UPDATE SET valor = excluded.valor"));
    q.addBindValue(perfil);
    q.addBindValue(Texto(clave));
    q.addBindValue(Texto(valor));
    const bool correcto = q.exec();
    q.finish();
    return Terminar(correcto) || FallaGuardar();
}

std::optional<QMap<QString, QString>> Almacen::Ajustes(qint64 perfil)
{
    if (!abierto_)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT clave, valor FROM ajustes WHERE perfil = ?"));
    q.addBindValue(perfil);
    if (!q.exec())
        return std::nullopt;
    QMap<QString, QString> ajustes;
    while (q.next())
        ajustes.insert(q.value(0).toString(), q.value(1).toString());
    return ajustes;
}

bool Almacen::GuardarPalabra(qint64 perfil, const QList<ConteoTecla>& teclas)
{
    if (!Comenzar())
        return FallaGuardar();
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral(
        "INSERT INTO teclas (perfil, tecla, pulsaciones, fallos, ms_total) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (perfil, tecla) DO UPDATE SET"
        " pulsaciones = pulsaciones + excluded.pulsaciones,"
        " fallos = fallos + excluded.fallos,"
        " ms_total = ms_total + excluded.ms_total"));
    bool correcto = true;
    for (const ConteoTecla& t : teclas) {
        q.bindValue(0, perfil);
        q.bindValue(1, Texto(t.tecla));
        q.bindValue(2, t.pulsaciones);
        q.bindValue(3, t.fallos);
        q.bindValue(4, t.milisegundos);
        if (!(correcto = q.exec()))
            break;
    }
    q.finish();
    return Terminar(correcto) || FallaGuardar();
}

bool Almacen::GuardarPartida(qint64 perfil, const Partida& p)
{
    if (!Comenzar())
        return FallaGuardar();
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.prepare(QStringLiteral(
        "INSERT INTO partidas (perfil, inicio, modo, nivel, palabras, segundos, aciertos,"
        " fallos, teclas_practicar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v :
         {QVariant(perfil), Texto(TextoFecha(p.inicio)), Texto(TextoModo(p.modo)),
          QVariant(p.nivel), QVariant(p.palabras), QVariant(p.segundos), QVariant(p.aciertos),
          QVariant(p.fallos), Texto(p.teclasParaPracticar)})
        q.addBindValue(v);
    const bool correcto = q.exec();
    q.finish();
    return Terminar(correcto) || FallaGuardar();
}

namespace interno {

Partida LeerPartida(const QSqlQuery& q, int c)
{
    Partida p;
    p.inicio = LeerFecha(q.value(c));
    p.modo = LeerModo(q.value(c + 1).toString());
    p.nivel = q.value(c + 2).toInt();
    p.palabras = q.value(c + 3).toInt();
    p.segundos = q.value(c + 4).toDouble();
    p.aciertos = q.value(c + 5).toInt();
    p.fallos = q.value(c + 6).toInt();
    p.teclasParaPracticar = q.value(c + 7).toString();
    return p;
}

QCollator CotejoEspanol()
{
    QCollator cotejo{QLocale(QLocale::Spanish, QLocale::Spain)};
    cotejo.setCaseSensitivity(Qt::CaseInsensitive);
    return cotejo;
}

} // namespace interno

std::optional<QList<Partida>> Almacen::Partidas(qint64 perfil)
{
    if (!abierto_)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM partidas WHERE perfil = ? ORDER BY inicio, id")
                  .arg(QLatin1String(interno::kColumnasPartida)));
    q.addBindValue(perfil);
    if (!q.exec())
        return std::nullopt;
    QList<Partida> partidas;
    while (q.next())
        partidas << interno::LeerPartida(q, 0);
    return partidas;
}

std::optional<QList<PuntoSerie>> Almacen::Serie(qint64 perfil)
{
    const auto partidas = Partidas(perfil);
    if (!partidas)
        return std::nullopt;
    QList<PuntoSerie> serie;
    serie.reserve(partidas->size());
    for (const Partida& p : *partidas)
        serie << PuntoSerie{p.inicio, p.palabrasPorMinuto(), p.porcentajeAciertos()};
    return serie;
}

std::optional<QList<EstadoTecla>> Almacen::Teclas(qint64 perfil)
{
    if (!abierto_)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(conexion_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT tecla, pulsaciones, fallos, ms_total FROM teclas"
                             " WHERE perfil = ? ORDER BY tecla"));
    q.addBindValue(perfil);
    if (!q.exec())
        return std::nullopt;
    QList<EstadoTecla> teclas;
    while (q.next()) {
        EstadoTecla t;
        t.tecla = q.value(0).toString();
        t.pulsaciones = q.value(1).toLongLong();
        t.fallos = q.value(2).toLongLong();
        if (t.pulsaciones > 0)
            t.msMedio = q.value(3).toDouble() / double(t.pulsaciones);
        teclas << t;
    }
    return teclas;
}

std::optional<QStringList> Almacen::TeclasParaPracticar(qint64 perfil, int cuantas)
{
    auto teclas = Teclas(perfil);
    if (!teclas)
        return std::nullopt;
    const auto puntos = [](const EstadoTecla& t) {
        return double(t.fallos) / (double(t.pulsaciones) + kPulsacionesPrevias);
    };
    std::stable_sort(teclas->begin(), teclas->end(),
                     [&puntos](const EstadoTecla& a, const EstadoTecla& b) {
                         const double pa = puntos(a), pb = puntos(b);
                         return pa != pb ? pa > pb : a.fallos > b.fallos;
                     });
    QStringList nombres;
    for (const EstadoTecla& t : *teclas) {
        if (nombres.size() >= cuantas || t.fallos == 0)
            break;
        nombres << t.tecla;
    }
    return nombres;
}

} // namespace progreso
