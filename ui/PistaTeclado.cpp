/*
 * espera_ restarts on each key press. After three seconds EsperaCumplida asks for the sequence and
 * starts animacion_. Every 100 ms Cuadro advances cuadro_, and Mostrar pulses the key for that
 * frame, until frame 120 leaves the last key at full strength. visible means the sequence is
 * non-empty, so Mostrar only ever runs on a sequence with at least one key.
 */
#include "ui/PistaTeclado.h"

#include "ui/controles/TecladoPantalla.h"

#include <algorithm>
#include <cmath>
#include <numbers>

PistaTeclado::PistaTeclado(TecladoPantalla& teclado, std::function<Secuencia()> secuencia,
                           QObject* padre)
    : QObject(padre), teclado_(teclado), calcular_(std::move(secuencia))
{
    espera_.setSingleShot(true);
    espera_.setInterval(kEsperaMs);
    connect(&espera_, &QTimer::timeout, this, &PistaTeclado::EsperaCumplida);
    animacion_.setInterval(kCuadroMs);
    connect(&animacion_, &QTimer::timeout, this, &PistaTeclado::Cuadro);
}

void PistaTeclado::TeclaPulsada()
{
    Detener();
    espera_.start();
}

void PistaTeclado::Detener()
{
    espera_.stop();
    animacion_.stop();
    // The keyboard is cleared only while a hint shows.
    if (visible()) {
        secuencia_.clear();
        teclado_.FijarPista({}, 0);
    }
}

void PistaTeclado::EsperaCumplida()
{
    espera_.stop();
    secuencia_ = calcular_ ? calcular_() : Secuencia{};
    cuadro_ = 0;
    if (!visible())
        return;
    animacion_.start();
    Mostrar();
}

void PistaTeclado::Cuadro()
{
    if (!visible())
        return animacion_.stop();
    ++cuadro_;
    if (cuadro_ >= kCuadrosAnimados) {
        animacion_.stop();
        teclado_.FijarPista(secuencia_.back(), 1);
        return;
    }
    Mostrar();
}

void PistaTeclado::Mostrar()
{
    // Example: frame 30 at 12 frames a key is step 2 with phase 0.5, so intensity 1; phase 0 gives
    // intensity 0. Steps past the last key stay on the last key.
    const auto paso = std::min(std::size_t(cuadro_ / kCuadrosPorTecla), secuencia_.size() - 1);
    // Rises from faint to full and back once per key.
    const double fase = double(cuadro_ % kCuadrosPorTecla) / kCuadrosPorTecla;
    const double intensidad = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * fase);
    teclado_.FijarPista(secuencia_[paso], intensidad);
}
