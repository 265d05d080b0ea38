#pragma once
// Small helpers the window tests share.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include "ui/ventanas/untPrincipal.h"

#include <functional>
#include <memory>

// The widget (or other object) of type T named `nombre` inside `padre`: the windows keep
// the design's component names as object names. Missing, the test stops and says which.
template <class T> T* Hijo(const QObject& padre, const QString& nombre)
{
    T* hijo = padre.findChild<T*>(nombre);
    if (!hijo)
        qFatal("%s has no %s named \"%s\"", qPrintable(padre.objectName()),
               T::staticMetaObject.className(), qPrintable(nombre));
    return hijo;
}

// The numbered widgets of type T inside `padre`, `patron` naming them with %1 from `desde`
// on ("panel%1" from 1, "btnJugador%1" from 0), as many as there are.
template <class T> QList<T*> Numerados(const QObject& padre, const QString& patron, int desde)
{
    QList<T*> hijos;
    while (T* hijo = padre.findChild<T*>(patron.arg(desde + int(hijos.size()))))
        hijos.append(hijo);
    return hijos;
}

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
