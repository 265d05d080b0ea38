#pragma once
// Holds back the keys that reach a window too early: those pressed before it was shown, and
// those of its first half second, while a child may still be typing out of habit. A key
// meant for the window is pressed after the child has seen it.
#include <QtGlobal>

#include <functional>
#include <optional>

class QKeyEvent;

class GuardaTeclas {
public:
    static constexpr qint64 kEsperaMs = 500;

    // Milliseconds on a clock that never goes back.
    using Reloj = std::function<qint64()>;
    // The current time on the clock of the key events' timestamps, a 32-bit millisecond
    // count, where the window system tells it (X11 does); nothing elsewhere.
    using RelojEventos = std::function<std::optional<quint64>()>;

    GuardaTeclas();

    void FijarRelojes(Reloj reloj, RelojEventos relojEventos);

    // The window has just been shown: the wait starts now.
    void Mostrada();

    // Whether `tecla` may act: the wait is over when it reaches the window and, where the
    // window system stamps keys on a clock it tells, the key was pressed after the wait too
    // (a key pressed earlier and delivered late still counts as early). A key without a
    // timestamp (0) counts as pressed when it arrives, never as early. Keys repeated by
    // being held never act: the first press did.
    bool Admite(const QKeyEvent& tecla) const;

private:
    Reloj reloj_;
    RelojEventos relojEventos_;
    std::optional<qint64> mostrada_;
    std::optional<quint64> mostradaEventos_;
};

// The clocks a window uses outside tests: a monotonic clock, and the X server's time on X11.
GuardaTeclas::Reloj RelojMonotono();
GuardaTeclas::RelojEventos RelojEventosDeEstaPlataforma();
