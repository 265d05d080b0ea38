#pragma once
// What the player windows show, as plain values: whoever keeps the children's progress
// fills these, and the windows know nothing of where it came from.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A saved child: the name exactly as typed, and the id of their animal (see Animales.h).
struct Jugador {
    QString nombre;
    QString animal;
    friend bool operator==(const Jugador&, const Jugador&) = default;
};

// One finished game on the chart.
struct PuntoPartida {
    QDateTime fecha;
    double palabrasPorMinuto = 0;
    double porcentajeAciertos = 0; // 0–100
};

struct DatosProgreso {
    Jugador jugador;
    QList<PuntoPartida> partidas; // oldest first
    // Misses / presses (0–1) by key item name ("letraA"); keys never typed are absent.
    QHash<QString, double> tasaFallos;
    QStringList teclasRepaso; // up to three key item names, missed most first
};
