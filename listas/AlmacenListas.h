#pragma once
// Where the lists a teacher opened are kept, to be chosen again or removed. For now the
// session keeps them in memory for everyone, as for a guest; a store that keeps each
// child's lists with the child's progress only has to implement this interface.
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace listas {

struct ListaGuardada {
    QString ruta;                         // the file it came from: a list's identity
    QString nombre;                       // what the settings show: the file's name
    std::vector<std::u32string> palabras; // checked against the keyboard, in file order
};

class AlmacenListas {
public:
    virtual ~AlmacenListas() = default;
    // Most recently opened first.
    virtual QList<ListaGuardada> Listas() const = 0;
    // Keeps `lista` first; one from the same file is replaced.
    virtual void Guardar(const ListaGuardada& lista) = 0;
    // Forgets the list from `ruta`, if kept.
    virtual void Quitar(const QString& ruta) = 0;
    // The list from `ruta`, if kept.
    std::optional<ListaGuardada> Buscar(const QString& ruta) const;
};

// Lists for as long as the program runs.
class AlmacenListasSesion final : public AlmacenListas {
public:
    QList<ListaGuardada> Listas() const override { return listas_; }
    void Guardar(const ListaGuardada& lista) override;
    void Quitar(const QString& ruta) override;

private:
    QList<ListaGuardada> listas_;
};

} // namespace listas
