/*
 * Builds the fixed animal list once, on first use, as a function-local static. Lookups scan it in
 * order, and an unknown id falls back to the first entry.
 */
#include "ui/Animales.h"

const QList<Animal>& Animales()
{
    static const QList<Animal> animales{
        {"gato", "Gato"},   {"perro", "Perro"}, {"conejo", "Conejo"},     {"oso", "Oso"},
        {"zorro", "Zorro"}, {"buho", "Búho"},   {"pez", "Pez"},           {"tortuga", "Tortuga"},
        {"rana", "Rana"},   {"leon", "León"},   {"elefante", "Elefante"}, {"pinguino", "Pingüino"},
    };
    return animales;
}

const Animal& AnimalDeId(const QString& id)
{
    const QList<Animal>& animales = Animales();
    for (const Animal& animal : animales) {
        if (animal.id == id)
            return animal;
    }
    // The first entry is "gato", so an unknown id gets the cat's name and picture.
    return animales.front();
}

QString RutaAnimal(const QString& id)
{
    // Uses the found animal's id, not the one passed in, so any id yields an existing resource.
    return QStringLiteral(":/imagenes/animales/%1.svg").arg(AnimalDeId(id).id);
}
