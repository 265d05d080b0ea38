#pragma once
// The coach's hint: when no key has come for a while during a word, the on-screen key to
// press next pulses, then the next one of its sequence (´ before an accented vowel, the
// other hand's Mayús before a capital), each once; the last key goes on pulsing and never
// gives way to an earlier one, since the window may never see the keys already pressed
// (the dead key ´ reaches it only inside the composed vowel). Any key takes it away. It
// wakes the program only while it pulses, at most ten frames a second, and then holds
// still on the last key.
#include <QObject>
#include <QTimer>

#include <functional>
#include <string_view>
#include <vector>

class TecladoPantalla;

class PistaTeclado : public QObject {
    Q_OBJECT
public:
    using Secuencia = std::vector<std::string_view>;

    static constexpr int kEsperaMs = 3000;
    static constexpr int kCuadroMs = 100;
    static constexpr int kCuadrosPorTecla = 12;  // one slow pulse per key of the sequence
    static constexpr int kCuadrosAnimados = 120; // then the last key stays outlined

    // `secuencia` gives the keys for the character expected now (empty: nothing to hint).
    PistaTeclado(TecladoPantalla& teclado, std::function<Secuencia()> secuencia,
                 QObject* padre = nullptr);

    // A key came: the hint goes and the wait starts again.
    void TeclaPulsada();
    // No hint and no waiting (while a dialog is open).
    void Detener();

    // The wait is over: the hint shows. The timer calls it; tests may too.
    void EsperaCumplida();
    // One frame of the pulse.
    void Cuadro();

    bool visible() const { return !secuencia_.empty(); }
    const QTimer& espera() const { return espera_; }
    const QTimer& animacion() const { return animacion_; }

private:
    void Mostrar();

    TecladoPantalla& teclado_;
    std::function<Secuencia()> calcular_;
    Secuencia secuencia_;
    int cuadro_ = 0;
    QTimer espera_;
    QTimer animacion_;
};
