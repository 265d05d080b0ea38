#include "Estilo.h"

namespace estilo {

QFont FuentePixeles(const QString& familia, int pixeles, bool negrita)
{
    QFont fuente(familia);
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    fuente.setStyleStrategy(QFont::PreferAntialias);
    return fuente;
}

QFont FuentePuntos(const QString& familia, int puntos, bool negrita)
{
    QFont fuente(familia, puntos, negrita ? QFont::Bold : QFont::Normal);
    fuente.setStyleStrategy(QFont::PreferAntialias);
    return fuente;
}

void RegistrarSustitutosFuentes()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    const QStringList sansSerif{"Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans"};
    const QStringList humanista{"DejaVu Sans", "Noto Sans", "Liberation Sans"};
    QFont::insertSubstitutions("Arial", sansSerif);
    QFont::insertSubstitutions("Tahoma", humanista);
    QFont::insertSubstitutions("Segoe UI", humanista);
    QFont::insertSubstitutions("Trebuchet MS", humanista);
    QFont::insertSubstitutions("MS Sans Serif", humanista);
}

} // namespace estilo
