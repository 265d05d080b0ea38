#pragma once
// A window that draws nothing, for the engine's benchmarks. Its final dialog always answers
// "Empezar otra vez", so typing can go on across games as it does for a player.
#include "engine/MotorPractica.h"

#include <benchmark/benchmark.h>

class VistaNula final : public motor::VistaPractica {
public:
    motor::MotorPractica* motor = nullptr;

    void MostrarMarcado(const std::string& marcado) override
    {
        benchmark::DoNotOptimize(marcado.data());
    }
    void FijarProgreso(int) override {}
    void VerPanel(int, bool) override {}
    void ColorearTecla(std::string_view, std::optional<motor::ColorRGB>) override {}
    void ActivarTemporizador() override {}
    void MostrarMensaje(const std::string&) override
    {
        if (motor)
            motor->EmpezarPartida();
    }
};
