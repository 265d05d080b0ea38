#pragma once
// One child's walk along the path while the engine plays it: each game's words are chosen
// for the child, the key records grow as it types, and a game that reaches the targets
// opens the next level. What the store saves is ProgresoCamino; a guest's is just dropped.
#include "engine/Camino.h"
#include "engine/ConfianzaTeclas.h"
#include "engine/MotorPractica.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

struct ProgresoCamino {
    int nivelAbierto = 1; // 1 to kNumeroNiveles; kNumeroNiveles + 1 once all are won
    MetasNivel metas;
    std::vector<EstadisticaTecla> teclas;
    std::string foco; // the last game's focus key, so the next one takes another
};

class SesionCamino final : public OyentePartida {
public:
    using FuenteSemilla = std::function<std::uint64_t()>;

    // Listens to `motor` until destroyed; plays nothing until asked.
    SesionCamino(MotorPractica& motor, ProgresoCamino progreso,
                 FuenteSemilla semilla = MotorPractica::RelojAltaResolucion);
    ~SesionCamino() override;
    SesionCamino(const SesionCamino&) = delete;
    SesionCamino& operator=(const SesionCamino&) = delete;

    // Games on `nivel` (clamped to the levels open) from now on, "Empezar otra vez" included;
    // the first starts at once.
    void Jugar(int nivel);
    // The open level, or the last one once the path is done.
    void JugarNivelActual();
    // "Practicar estas teclas": games on the level being played whose words have these keys.
    void PracticarTeclas(std::vector<std::string> teclas);

    // The child's records, arrived after this session's game began: they replace the
    // session's, and the game on screen goes on.
    void Adoptar(ProgresoCamino progreso);

    int nivel() const { return nivel_; }
    // The records as they stand, for saving.
    ProgresoCamino progreso() const;
    // Set by a game that won its level, until the next game starts: the final dialog's text.
    const std::optional<std::string>& textoNivelSuperado() const { return textoSuperado_; }

    void PartidaEmpezada() override;
    void PartidaTerminada(const ResumenPartida& resumen) override;

private:
    MotorPractica::FuentePartida Fuente();
    std::vector<std::u32string> Palabras();

    MotorPractica& motor_;
    ProgresoCamino progreso_;
    FuenteSemilla semilla_;
    ConfianzaTeclas confianza_;
    int nivel_ = 1;
    std::vector<std::string> practicar_; // keys of "Practicar estas teclas", else empty
    std::optional<std::string> textoSuperado_;
    std::shared_ptr<SesionCamino*> viva_ = std::make_shared<SesionCamino*>(this);
};

} // namespace motor
