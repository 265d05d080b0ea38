#pragma once
// A child's own word lists, kept with the child's progress so that they can be chosen again
// on another day. A guest's lists stay in the session's memory instead.
#include "listas/AlmacenListas.h"

class SesionJugador;

class ListasJugador final : public listas::AlmacenListas {
public:
    // The child playing in `sesion`, which must outlive this object.
    explicit ListasJugador(SesionJugador& sesion) : sesion_(sesion) {}

    QList<listas::ListaGuardada> Listas() const override;
    void Guardar(const listas::ListaGuardada& lista) override;
    void Quitar(const QString& ruta) override;

private:
    void Escribir(const QList<listas::ListaGuardada>& listas);

    SesionJugador& sesion_;
};
