#pragma once
// The office-style status bar: a gradient strip with a running clock at its right end.
// It wakes once a second, on the second, and repaints only the clock.
#include <QTime>
#include <QTimer>
#include <QWidget>

class BarraEstado : public QWidget {
    Q_OBJECT
public:
    explicit BarraEstado(QWidget* padre = nullptr);

    QString TextoReloj() const { return textoReloj_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void Tictac();
    QRect ZonaReloj() const;

    QTimer reloj_;
    QString textoReloj_;
};
