// The main window's side of who plays: choosing the child, their saved settings, "Mi
// progreso", "Mi camino" and the course's games. Kept apart from the typing itself, which
// untPrincipal.cpp holds.
#include "ui/ventanas/untPrincipal.h"

#include "engine/SesionCamino.h"
#include "ui/ListasJugador.h"
#include "ui/PistaTeclado.h"
#include "ui/SesionJugador.h"
#include "ui/VigiaDialogo.h"
#include "ui/controles/BarraEstado.h"
#include "ui/controles/ImagenSvg.h"
#include "ui/ventanas/untCamino.h"
#include "ui/ventanas/untJugador.h"
#include "ui/ventanas/untProgreso.h"
#include "ui/ventanas/untTransparencia.h"

#include <QFileDialog>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace {

const QString kLetra = QStringLiteral("letra");
const QString kMaxLetras = QStringLiteral("max_letras");
const QString kSinTildes = QStringLiteral("sin_tildes");
const QString kSonido = QStringLiteral("sonido");
const QString kVoz = QStringLiteral("voz");
const QStringList kNivelesSonido{QStringLiteral("todos"), QStringLiteral("errores"),
                                 QStringLiteral("ninguno")};

} // namespace

void TfrmPrincipal::FijarJugador(const QString& carpetaDatos, const std::optional<QString>& jugador,
                                 const std::optional<QString>& modo)
{
    carpetaDatos_ = carpetaDatos;
    jugadorPedido_ = jugador;
    modoPedido_ = modo;
    // The course's first word is on screen from the start; a child's records, read once the
    // game is shown, carry on from there.
    if (modoPedido_ == QLatin1String("camino"))
        JugarCamino(std::nullopt);
}

listas::AlmacenListas& TfrmPrincipal::almacenListas()
{
    return listasJugador_ ? *listasJugador_ : static_cast<listas::AlmacenListas&>(almacenListas_);
}

bool TfrmPrincipal::MostrarSobreJuego(QDialog& dialogo, const std::function<bool()>& responder)
{
    const QScopedValueRollback abierto(dialogoAbierto_, true);
    pista_->Detener();
    {
        const auto atenuado = std::make_unique<TfrmTransparencia>(this);
        atenuado->show();
        atenuado->Sostener(dialogo);
        VigiaDialogo vigia(dialogo, *this);
        dialogo.exec();
        const bool seguir = !responder || responder();
        if (!seguir || vigia.duenoPerdido()) {
            close();
            return false;
        }
    }
    RecuperarTeclado();
    return true;
}

// Once the game is on screen: the child named on the command line, or the question when
// children have been saved before; a machine where nobody was ever saved plays as today.
void TfrmPrincipal::AbrirJugador()
{
    QPointer<BarraEstado> barra = barraEstado_;
    sesionJugador_ = std::make_unique<SesionJugador>(carpetaDatos_, [barra](const QString& aviso) {
        if (barra)
            barra->FijarAviso(aviso);
    });
    sesionJugador_->FijarDistribucion(motor_->distribucion());
    motor_->Suscribir(*sesionJugador_);
    if (jugadorPedido_)
        ElegirJugador(*jugadorPedido_, QString());
    else if (!sesionJugador_->Perfiles().isEmpty())
        PreguntarJugador();
}

void TfrmPrincipal::CambiarJugador()
{
    if (sesionJugador_)
        PreguntarJugador();
}

void TfrmPrincipal::PreguntarJugador()
{
    const QList<progreso::Perfil> perfiles = sesionJugador_->Perfiles();
    QList<Jugador> jugadores;
    for (const progreso::Perfil& perfil : perfiles)
        jugadores.append({perfil.nombre, perfil.animal});
    TfrmJugador dialogo(this, jugadores);
    if (!MostrarSobreJuego(dialogo))
        return;
    const EleccionJugador& eleccion = dialogo.eleccion();
    switch (eleccion.tipo) {
    case EleccionJugador::Tipo::Guardado:
        if (eleccion.indice >= 0 && eleccion.indice < perfiles.size())
            ElegirJugador(perfiles[eleccion.indice].nombre, QString());
        break;
    case EleccionJugador::Tipo::Nuevo:
        ElegirJugador(eleccion.nuevo.nombre, eleccion.nuevo.animal);
        break;
    case EleccionJugador::Tipo::Invitado:
        // A guest plays as today: nothing of theirs is written.
        sesionJugador_->ElegirInvitado();
        listasJugador_.reset();
        barraEstado_->FijarJugador(QString());
        break;
    }
}

void TfrmPrincipal::ElegirJugador(const QString& nombre, const QString& animal)
{
    if (!sesionJugador_->Elegir(nombre, animal)) {
        listasJugador_.reset();
        barraEstado_->FijarJugador(QString());
        return;
    }
    barraEstado_->FijarJugador(sesionJugador_->perfil()->nombre);
    listasJugador_ = std::make_unique<ListasJugador>(*sesionJugador_);
    // The list in play stays only if it is one of this child's.
    if (!listaEnJuego_.isEmpty())
        UsarLista(listaEnJuego_);
    AplicarAjustesJugador();
    if (camino_)
        JugarCamino(std::nullopt);
    else
        motor_->SeleccionarPalabras();
}

// The child's own settings, as they left them; what they never set stays as it is.
void TfrmPrincipal::AplicarAjustesJugador()
{
    const QMap<QString, QString> ajustes = sesionJugador_->Ajustes();
    motor::AjustesPractica& practica = motor_->ajustes();
    if (ajustes.contains(kLetra))
        practica.letraFiltro = ajustes.value(kLetra).toStdString();
    if (ajustes.contains(kMaxLetras))
        practica.maxLetras = std::clamp(ajustes.value(kMaxLetras).toInt(), 1, 16);
    if (ajustes.contains(kSinTildes))
        practica.sinTildes = ajustes.value(kSinTildes) == QLatin1String("1");
    motor::NivelSonido nivel = nivelSonido_;
    if (const auto guardado = motor::NivelSonidoDeNombre(ajustes.value(kSonido).toStdString()))
        nivel = *guardado;
    FijarSonido(nivel, ajustes.contains(kVoz) ? ajustes.value(kVoz) == QLatin1String("1") : voz_);
}

void TfrmPrincipal::GuardarAjustesJugador()
{
    if (!sesionJugador_ || !sesionJugador_->perfil())
        return;
    const motor::AjustesPractica& practica = motor_->ajustes();
    sesionJugador_->GuardarAjustes({{kLetra, QString::fromStdString(practica.letraFiltro)},
                                    {kMaxLetras, QString::number(practica.maxLetras)},
                                    {kSinTildes, practica.sinTildes ? "1" : "0"},
                                    {kSonido, kNivelesSonido[int(nivelSonido_)]},
                                    {kVoz, voz_ ? "1" : "0"}});
}

void TfrmPrincipal::AbrirProgreso()
{
    if (!sesionJugador_ || !sesionJugador_->perfil()) {
        barraEstado_->FijarAviso(
            QStringLiteral("Elige quién juega (F5) para guardar y ver tu progreso"));
        return;
    }
    TfrmProgreso dialogo(this, sesionJugador_->Progreso(), motor_->distribucion());
    connect(&dialogo, &TfrmProgreso::exportar, this, [this, &dialogo] {
        const QString archivo = QFileDialog::getSaveFileName(
            &dialogo, QStringLiteral("Exportar el progreso"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QStringLiteral("/progreso.csv"),
            QStringLiteral("Hoja de cálculo CSV (*.csv)"));
        if (archivo.isEmpty())
            return;
        const QString error = sesionJugador_->Exportar(archivo);
        barraEstado_->FijarAviso(error.isEmpty() ? QStringLiteral("Progreso exportado") : error);
    });
    MostrarSobreJuego(dialogo);
}

void TfrmPrincipal::AbrirCamino()
{
    const motor::ProgresoCamino progreso =
        camino_ ? camino_->progreso()
                : (sesionJugador_ ? sesionJugador_->ProgresoCamino() : motor::ProgresoCamino{});
    TfrmCamino dialogo(this, progreso.nivelAbierto);
    if (!MostrarSobreJuego(dialogo))
        return;
    if (const std::optional<int> nivel = dialogo.nivelElegido())
        JugarCamino(nivel);
}

void TfrmPrincipal::JugarCamino(std::optional<int> nivel)
{
    // A child chosen while the course's game on the same level is on screen: that game
    // goes on, with the child's records.
    if (camino_ && !nivel && sesionJugador_ && sesionJugador_->perfil()) {
        motor::ProgresoCamino progreso = sesionJugador_->ProgresoCamino();
        if (std::min(progreso.nivelAbierto, motor::kNumeroNiveles) == camino_->nivel() &&
            motor_->palabrasTerminadas() == 0) {
            camino_->Adoptar(std::move(progreso));
            sesionJugador_->FijarModo(progreso::Modo::Camino, camino_->nivel());
            return;
        }
    }
    if (!camino_ || !nivel) {
        // The child's records, or a guest's fresh path kept for this run only.
        const motor::ProgresoCamino progreso =
            sesionJugador_ && sesionJugador_->perfil()
                ? sesionJugador_->ProgresoCamino()
                : (camino_ ? camino_->progreso() : motor::ProgresoCamino{});
        camino_.reset();
        camino_ = std::make_unique<motor::SesionCamino>(*motor_, progreso);
    }
    if (nivel)
        camino_->Jugar(*nivel);
    else
        camino_->JugarNivelActual();
    if (sesionJugador_)
        sesionJugador_->FijarModo(progreso::Modo::Camino, camino_->nivel());
    MostrarProgreso();
}

void TfrmPrincipal::GuardarCamino()
{
    if (camino_ && sesionJugador_)
        sesionJugador_->GuardarProgresoCamino(camino_->progreso());
}

void TfrmPrincipal::PracticarTeclas(const std::vector<std::string_view>& teclas)
{
    // Copied first: they name keys of the game that is about to be replaced.
    std::vector<std::string> nombres(teclas.begin(), teclas.end());
    if (!camino_)
        camino_ = std::make_unique<motor::SesionCamino>(
            *motor_, sesionJugador_ && sesionJugador_->perfil() ? sesionJugador_->ProgresoCamino()
                                                                : motor::ProgresoCamino{});
    camino_->PracticarTeclas(std::move(nombres));
    if (sesionJugador_)
        sesionJugador_->FijarModo(progreso::Modo::Camino, camino_->nivel());
}
