#pragma once
// Each child's progress, kept in one SQLite file (Qt SQL, QSQLITE driver): profiles, finished
// games and per-key counts. Nothing here throws: every operation reports failure as a value,
// and the window shows the notices that TomarAviso() hands out. All calls on one thread.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace progreso {

// Shown once in the status bar when saving fails; play goes on.
inline constexpr QStringView kTextoNoSeGuarda = u"No se puede guardar el progreso";
// The database file inside the data folder.
inline constexpr QStringView kNombreArchivo = u"progreso.sqlite";
// The schema this build writes, in PRAGMA user_version.
inline constexpr int kVersionEsquema = 2;

enum class Modo { Libre, Camino };
QString TextoModo(Modo modo); // "libre", "camino"

// The journal SQLite keeps beside the file while writing. WAL lets one copy of the game read
// while another writes, but every program using the file must share the machine's memory
// for it, which a folder shared between computers cannot give: there the rollback journal
// serves instead.
enum class ModoDiario { Wal, Delete };
// Decides from the data folder's file system (as QStorageInfo::fileSystemType() names it)
// and its path.
ModoDiario ModoDiarioPara(const QByteArray& sistemaArchivos, const QString& carpeta);

struct Perfil {
    qint64 id = 0;
    QString nombre;          // exactly as typed: may be empty, long, emoji, quotes
    QString animal;          // the picture's name, e.g. "zorro"
    QDateTime ultimaPartida; // start of the last saved game; invalid when none
};

enum class Orden {
    PorNombre,        // Spanish collation, case-insensitive
    PorUltimaPartida, // last played first; profiles never played after them, newest first
};

// One key of one finished word. `pulsaciones`: keys typed while this one was expected;
// `fallos`: how many of them were wrong; `milisegundos`: the sum of their times since the
// previous key.
struct ConteoTecla {
    QString tecla; // the key item's name, e.g. "letraA"
    int pulsaciones = 0;
    int fallos = 0;
    qint64 milisegundos = 0;
};

// A key's counts over all the profile's saved words.
struct EstadoTecla {
    QString tecla;
    qint64 pulsaciones = 0;
    qint64 fallos = 0;
    double msMedio = 0; // mean time per press, 0 when never pressed
    double tasaFallos() const { return pulsaciones > 0 ? double(fallos) / pulsaciones : 0.0; }
};

struct Partida {
    QDateTime inicio; // saved in UTC with millisecond precision, given back in local time
    Modo modo = Modo::Libre;
    int nivel = 0;
    int palabras = 0;
    double segundos = 0;         // typing time of the finished words
    int aciertos = 0;            // right keys
    int fallos = 0;              // wrong keys
    QString teclasParaPracticar; // as the final dialog shows them, e.g. "ñ, p, q"

    // As the game shows them: words per minute rounded to nearest (0 without time), and the
    // share of right keys rounded down (none without keys).
    int palabrasPorMinuto() const;
    std::optional<int> porcentajeAciertos() const;
};

// One point of the progress chart.
struct PuntoSerie {
    QDateTime inicio;
    int palabrasPorMinuto = 0;
    std::optional<int> porcentajeAciertos;
};

struct ResultadoExportacion {
    bool correcto = false;
    QString error; // one Spanish sentence when not correcto
    int filas = 0; // games written
};

class Almacen {
public:
    // The "datos" folder beside the program when there is one (a portable copy), else
    // QStandardPaths::AppDataLocation; needs the application's name set.
    static QString CarpetaPorDefecto();

    // Touches nothing: the file is opened by Abrir(). An empty `carpeta` means the default.
    explicit Almacen(QString carpeta = {});
    ~Almacen();
    Almacen(const Almacen&) = delete;
    Almacen& operator=(const Almacen&) = delete;

    // Creates the folder and the file if needed, brings an older schema up to date, and sets
    // a file that is not ours or is damaged aside under a dated name, starting a new one (a
    // notice says so). Meant to be called once the first frame is on screen. False when
    // nothing can be saved; then every later operation fails quietly and cheaply.
    bool Abrir();
    bool abierto() const { return abierto_; }
    QString carpeta() const { return carpeta_; }
    QString rutaArchivo() const;
    // The Qt SQL connection's name, for tests that look underneath.
    QString nombreConexion() const { return conexion_; }

    // The next one-line notice for the status bar, then the following one, and so on: a file
    // set aside, and kTextoNoSeGuarda at most once per Almacen however often saving fails.
    std::optional<QString> TomarAviso();

    // ---- profiles
    std::optional<QList<Perfil>> Perfiles(Orden orden);
    // The profile with exactly this name, created with `animal` when there is none.
    std::optional<Perfil> BuscarOCrearPerfil(const QString& nombre, const QString& animal = {});
    std::optional<Perfil> BuscarPerfil(const QString& nombre);
    bool CambiarAnimal(qint64 perfil, const QString& animal);
    // Forgets the profile with its games, key counts and settings.
    bool BorrarPerfil(qint64 perfil);
    bool GuardarAjuste(qint64 perfil, const QString& clave, const QString& valor);
    std::optional<QMap<QString, QString>> Ajustes(qint64 perfil);

    // ---- saving while playing: one transaction each
    bool GuardarPalabra(qint64 perfil, const QList<ConteoTecla>& teclas);
    bool GuardarPartida(qint64 perfil, const Partida& partida);

    // ---- reading back
    std::optional<QList<Partida>> Partidas(qint64 perfil);   // oldest first
    std::optional<QList<PuntoSerie>> Serie(qint64 perfil);   // oldest first
    std::optional<QList<EstadoTecla>> Teclas(qint64 perfil); // by key name
    // Up to `cuantas` keys, the likeliest to be missed first: misses over presses, with ten
    // presses added to every key so that one unlucky press doesn't outrank a habit.
    std::optional<QStringList> TeclasParaPracticar(qint64 perfil, int cuantas = 3);

    // Every child's games, for the teacher, as a spreadsheet-ready CSV file (UTF-8 with BOM,
    // semicolons), replaced in one step so that a failure leaves any old file whole.
    ResultadoExportacion Exportar(const QString& archivo);

private:
    bool FallaGuardar();
    bool Comenzar();
    bool Terminar(bool correcto);

    QString carpeta_;
    QString conexion_;
    bool abierto_ = false;
    bool avisoNoSeGuardaDado_ = false;
    QStringList avisos_;
};

} // namespace progreso
