#pragma once
// Small helpers the window tests share.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTimer>

#include "untPrincipal.h"

#include <functional>
#include <memory>

// A main window, shown, for a test to drive; null when it never appeared.
inline std::unique_ptr<TfrmPrincipal> VentanaMostrada()
{
    auto ventana = std::make_unique<TfrmPrincipal>();
    ventana->show();
    if (!QTest::qWaitForWindowExposed(ventana.get()))
        return nullptr;
    return ventana;
}

// Runs `accion` on the modal dialog as soon as the window under test opens one.
template <class Dialogo> void AlAbrirse(std::function<void(Dialogo&)> accion)
{
    auto* sondeo = new QTimer;
    sondeo->setInterval(10);
    QObject::connect(sondeo, &QTimer::timeout, [sondeo, accion] {
        if (auto* dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) {
            sondeo->stop();
            sondeo->deleteLater();
            accion(*dialogo);
        }
    });
    sondeo->start();
}

// Installed as an event filter, it adds up the regions a widget repaints.
class RegistroPintado : public QObject {
public:
    QRegion pintado;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            pintado += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }
};
