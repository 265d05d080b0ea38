/*
 * Ties one child's play to the progress store. Abrir opens the store once, the first time it is
 * needed. Elegir picks or creates a profile, or falls back to the guest, and settings, course
 * records and game results then go to that profile. Game events arrive as PartidaEmpezada,
 * TeclaPulsada, PalabraTerminada and PartidaTerminada, and the first resets the counters the last
 * one stores. After store calls, Avisos passes the store's queued notices on through avisar_.
 */
#include "ui/SesionJugador.h"

#include "engine/Teclado.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kClaveCamino = QStringLiteral("camino");

QString DesdeUtf8(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

} // namespace

SesionJugador::SesionJugador(QString carpeta, std::function<void(const QString&)> avisar)
    : carpeta_(std::move(carpeta)), avisar_(std::move(avisar))
{
}

SesionJugador::~SesionJugador() = default;

bool SesionJugador::Abrir(bool crear)
{
    // Once a store exists, its open state is reused; after a failed open, abrirFallo_ stops any
    // retry.
    if (almacen_)
        return almacen_->abierto();
    if (abrirFallo_)
        return false;
    auto almacen = std::make_unique<progreso::Almacen>(carpeta_);
    // Nothing is created for a guest: without a file there is nobody to choose.
    if (!crear && !QFileInfo::exists(almacen->rutaArchivo()))
        return false;
    almacen_ = std::move(almacen);
    const bool abierto = almacen_->Abrir();
    abrirFallo_ = !abierto;
    Avisos();
    return abierto;
}

void SesionJugador::Avisos()
{
    if (!almacen_)
        return;
    // Every queued notice is taken; with no callback they are taken and dropped.
    while (const std::optional<QString> aviso = almacen_->TomarAviso())
        if (avisar_)
            avisar_(*aviso);
}

QList<progreso::Perfil> SesionJugador::Perfiles()
{
    if (!Abrir(false))
        return {};
    return almacen_->Perfiles(progreso::Orden::PorUltimaPartida)
        .value_or(QList<progreso::Perfil>{});
}

bool SesionJugador::Elegir(const QString& nombre, const QString& animal)
{
    // On any failure the session falls back to the guest, so play goes on without saving.
    if (!Abrir(true)) {
        ElegirInvitado();
        return false;
    }
    const std::optional<progreso::Perfil> perfil = almacen_->BuscarOCrearPerfil(nombre, animal);
    Avisos();
    if (!perfil) {
        ElegirInvitado();
        return false;
    }
    perfil_ = perfil;
    jugador_ = progreso::Jugador(*almacen_, *perfil);
    return true;
}

void SesionJugador::ElegirInvitado()
{
    perfil_.reset();
    jugador_ = progreso::Jugador::Invitado();
}

QMap<QString, QString> SesionJugador::Ajustes()
{
    // A guest has no settings and gets an empty map; the saving methods below do nothing for a
    // guest either.
    if (!perfil_ || !almacen_)
        return {};
    return almacen_->Ajustes(perfil_->id).value_or(QMap<QString, QString>{});
}

void SesionJugador::GuardarAjuste(const QString& clave, const QString& valor)
{
    if (!perfil_ || !almacen_)
        return;
    almacen_->GuardarAjuste(perfil_->id, clave, valor);
    Avisos();
}

void SesionJugador::GuardarAjustes(const QMap<QString, QString>& ajustes)
{
    if (!perfil_ || !almacen_)
        return;
    // Only changed keys are written. The contains test catches an absent key whose new value is
    // empty, which value() alone would take as unchanged.
    const QMap<QString, QString> guardados = Ajustes();
    for (auto it = ajustes.cbegin(); it != ajustes.cend(); ++it)
        if (guardados.value(it.key()) != it.value() || !guardados.contains(it.key()))
            GuardarAjuste(it.key(), it.value());
}

// The course's records, kept as one setting: the open level, the targets, the last focus and
// each key's counts.
motor::ProgresoCamino SesionJugador::ProgresoCamino()
{
    motor::ProgresoCamino progreso;
    const QJsonObject json =
        QJsonDocument::fromJson(Ajustes().value(kClaveCamino).toUtf8()).object();
    // A missing setting or invalid JSON gives the default progress.
    if (json.isEmpty())
        return progreso;
    // Stored values are clamped and missing fields keep their defaults. A level of 0 reads as 1,
    // one level past the last is allowed, accuracy stays within 0 to 100 and ppm within 1 to 200.
    progreso.nivelAbierto = std::clamp(json[u"nivel"].toInt(1), 1, motor::kNumeroNiveles + 1);
    progreso.metas.porcentajeAciertos =
        std::clamp(json[u"aciertos"].toInt(progreso.metas.porcentajeAciertos), 0, 100);
    progreso.metas.palabrasPorMinuto =
        std::clamp(json[u"ppm"].toInt(progreso.metas.palabrasPorMinuto), 1, 200);
    progreso.foco = json[u"foco"].toString().toStdString();
    for (const QJsonValue& valor : json[u"teclas"].toArray()) {
        const QJsonObject t = valor.toObject();
        // Negative counts or times read as 0.
        progreso.teclas.push_back(
            {t[u"tecla"].toString().toStdString(), std::max(t[u"pulsaciones"].toInt(), 0),
             std::max(t[u"fallos"].toInt(), 0), std::max(t[u"ms"].toDouble(), 0.0)});
    }
    return progreso;
}

void SesionJugador::GuardarProgresoCamino(const motor::ProgresoCamino& progreso)
{
    // Nothing is written for a guest; GuardarAjuste also checks the store.
    if (!perfil_)
        return;
    QJsonArray teclas;
    for (const motor::EstadisticaTecla& t : progreso.teclas)
        teclas.append(QJsonObject{{"tecla", DesdeUtf8(t.tecla)},
                                  {"pulsaciones", t.pulsaciones},
                                  {"fallos", t.fallos},
                                  {"ms", t.tiempoMedioMs}});
    const QJsonObject json{{"nivel", progreso.nivelAbierto},
                           {"aciertos", progreso.metas.porcentajeAciertos},
                           {"ppm", progreso.metas.palabrasPorMinuto},
                           {"foco", DesdeUtf8(progreso.foco)},
                           {"teclas", teclas}};
    GuardarAjuste(kClaveCamino,
                  QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
}

void SesionJugador::FijarModo(progreso::Modo modo, int nivel)
{
    modo_ = modo;
    nivel_ = nivel;
}

DatosProgreso SesionJugador::Progreso()
{
    DatosProgreso datos;
    if (!perfil_ || !almacen_)
        return datos;
    datos.jugador = {perfil_->nombre, perfil_->animal};
    // Each game in the series becomes a point; a game without an accuracy percentage is plotted at
    // 0.
    for (const progreso::PuntoSerie& punto :
         almacen_->Serie(perfil_->id).value_or(QList<progreso::PuntoSerie>{}))
        datos.partidas.append({punto.inicio, double(punto.palabrasPorMinuto),
                               double(punto.porcentajeAciertos.value_or(0))});
    // A key pressed only a few times says little: one miss in one press is no habit.
    for (const progreso::EstadoTecla& tecla :
         almacen_->Teclas(perfil_->id).value_or(QList<progreso::EstadoTecla>{}))
        if (tecla.pulsaciones >= 5)
            datos.tasaFallos.insert(tecla.tecla, tecla.tasaFallos());
    // The keys to review come from the store, or an empty list when it gives none.
    datos.teclasRepaso = almacen_->TeclasParaPracticar(perfil_->id).value_or(QStringList{});
    return datos;
}

QString SesionJugador::Exportar(const QString& archivo)
{
    if (!Abrir(false))
        return QStringLiteral("Todavía no hay ningún progreso guardado que exportar.");
    const progreso::ResultadoExportacion resultado = almacen_->Exportar(archivo);
    // An empty string means success; otherwise the store's error is returned, or a message when no
    // progress file exists yet.
    return resultado.correcto ? QString() : resultado.error;
}

void SesionJugador::PartidaEmpezada()
{
    jugador_.DescartarPalabra();
    inicio_ = QDateTime::currentDateTime();
    // The counters restart each game, and the player's unfinished word is discarded.
    aciertos_ = fallos_ = 0;
}

void SesionJugador::TeclaPulsada(const motor::EventoTecla& tecla)
{
    // Keys pressed when no character was due are not counted at all.
    if (!tecla.esperado)
        return;
    // Hits and misses are counted for guests too, though PartidaTerminada then stores nothing for
    // them.
    ++(tecla.acierto ? aciertos_ : fallos_);
    if (jugador_.invitado())
        return;
    // Counted on the key of the character that was due: the one the child has to learn.
    if (const motor::Tecla* debida = motor::TeclaDeCaracter(*tecla.esperado, distribucion_))
        jugador_.Pulsacion(DesdeUtf8(debida->nombre), tecla.acierto,
                           qint64(tecla.desdeAnterior.count()));
}

void SesionJugador::PalabraTerminada(std::u32string_view, int)
{
    if (jugador_.invitado())
        return;
    jugador_.PalabraTerminada();
    Avisos();
}

void SesionJugador::PartidaTerminada(const motor::ResumenPartida& resumen)
{
    if (jugador_.invitado())
        return;
    progreso::Partida partida;
    partida.inicio = inicio_;
    partida.modo = modo_;
    partida.nivel = nivel_;
    partida.palabras = resumen.palabras;
    // The count is divided by 1000: 90500 becomes 90.5 seconds.
    partida.segundos = double(resumen.tiempo.count()) / 1000.0;
    partida.aciertos = aciertos_;
    partida.fallos = fallos_;
    QStringList teclas;
    // Failed keys are stored as their legends in lower case, joined by ", "; names with no key in
    // the layout are skipped.
    for (std::string_view nombre : resumen.teclasFalladas)
        if (const motor::Tecla* tecla = motor::BuscarTecla(nombre, distribucion_))
            teclas << DesdeUtf8(tecla->leyenda).toLower();
    partida.teclasParaPracticar = teclas.join(QStringLiteral(", "));
    jugador_.PartidaTerminada(partida);
    Avisos();
}

QString ExportarProgreso(const QString& carpeta, const QString& archivo)
{
    // A temporary session with no notice callback; Abrir(false) inside Exportar creates no file
    // when there is none.
    SesionJugador sesion(carpeta, {});
    return sesion.Exportar(archivo);
}
