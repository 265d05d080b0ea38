#pragma once
// The animals a child can choose as their picture: our own drawings, compiled in.
#include <QList>
#include <QString>

struct Animal {
    QString id;     // the picture's file name without ".svg"; what is saved
    QString nombre; // Spanish, for people and screen readers
};

// Every animal, in the order the choice shows them.
const QList<Animal>& Animales();

// The animal with this id, or the first one for an id this version does not know (a
// newer version may have saved it).
const Animal& AnimalDeId(const QString& id);

// The picture's resource path.
QString RutaAnimal(const QString& id);
