#pragma once
// The keyboard as a map of misses: each key coloured by how often it was missed, from calm
// green to warm red, and the legend that tells a child what the colours mean.
#include <QColor>
#include <QWidget>

#include <optional>

// The colour of a key missed at `tasa` (misses / presses, 0–1): calm at 0, warmest from
// kTasaCalida up. A key never typed (no rate) keeps a neutral grey.
QColor ColorFallos(std::optional<double> tasa);
inline constexpr double kTasaCalida = 0.25; // one key in four missed
inline const QColor kColorSinUsar{232, 232, 232};

// "Bien", the colours from calm to warm, "A practicar", and the grey of "Sin usar".
class LeyendaFallos : public QWidget {
    Q_OBJECT
public:
    explicit LeyendaFallos(QWidget* padre = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
