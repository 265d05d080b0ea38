#pragma once
// Who is playing and what is kept of it: it opens the children's progress file only when
// there is something to read or write (a guest on a machine with no saved child touches no
// file), hears the game through the engine's listener interface, and saves each finished
// word and game for a child. A guest's game is never written.
#include "engine/OyentePartida.h"
#include "engine/SesionCamino.h"
#include "progreso/Almacen.h"
#include "progreso/Jugador.h"
#include "ui/DatosProgreso.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SesionJugador final : public motor::OyentePartida {
public:
    // `carpeta`: where the file lives (--datos), empty for the system's usual place.
    // `avisar` shows one line in the status bar.
    SesionJugador(QString carpeta, std::function<void(const QString&)> avisar);
    ~SesionJugador() override;

    // The children saved so far, most recently played first; none without a file.
    QList<progreso::Perfil> Perfiles();
    // Plays as this child from now on (created when new); false when it cannot be saved.
    bool Elegir(const QString& nombre, const QString& animal = {});
    void ElegirInvitado();
    const std::optional<progreso::Perfil>& perfil() const { return perfil_; }

    // The child's own settings (nothing for a guest).
    QMap<QString, QString> Ajustes();
    void GuardarAjuste(const QString& clave, const QString& valor);
    // Writes only those of `ajustes` that differ from what is saved: each write waits for
    // the disk, and a key such as F6 changes one setting.
    void GuardarAjustes(const QMap<QString, QString>& ajustes);
    motor::ProgresoCamino ProgresoCamino();
    void GuardarProgresoCamino(const motor::ProgresoCamino& progreso);

    // What the next games are, for the saved games' columns.
    void FijarModo(progreso::Modo modo, int nivel);
    void FijarDistribucion(motor::Distribucion distribucion) { distribucion_ = distribucion; }

    // "Mi progreso" of the child playing.
    DatosProgreso Progreso();
    // Every child's games as a CSV file: empty when written, else the Spanish sentence.
    QString Exportar(const QString& archivo);

    void PartidaEmpezada() override;
    void TeclaPulsada(const motor::EventoTecla& tecla) override;
    void PalabraTerminada(std::u32string_view palabra, int numero) override;
    void PartidaTerminada(const motor::ResumenPartida& resumen) override;

private:
    // Opens the file; `crear`: also when there is none yet.
    bool Abrir(bool crear);
    void Avisos();

    QString carpeta_;
    std::function<void(const QString&)> avisar_;
    std::unique_ptr<progreso::Almacen> almacen_;
    bool abrirFallo_ = false;
    std::optional<progreso::Perfil> perfil_;
    progreso::Jugador jugador_ = progreso::Jugador::Invitado();
    motor::Distribucion distribucion_ = motor::Distribucion::Espana;
    progreso::Modo modo_ = progreso::Modo::Libre;
    int nivel_ = 0;
    QDateTime inicio_;
    int aciertos_ = 0;
    int fallos_ = 0;
};

// Every child's games from the file in `carpeta` as a CSV file, for --exportar: empty when
// written, else the Spanish sentence. Needs no window.
QString ExportarProgreso(const QString& carpeta, const QString& archivo);
