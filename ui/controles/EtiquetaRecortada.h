#pragma once
// One line of plain text that never grows its label: what does not fit ends in "…". For
// texts a child typed (names), which may be long, or hold quotes, tags or emoji: they are
// never read as markup, and a screen reader hears them whole.
#include <QLabel>
#include <QString>

// `texto` on one line: line breaks, tabs and other control characters become spaces.
QString UnaLinea(const QString& texto);

class EtiquetaRecortada : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaRecortada(QWidget* padre = nullptr);

    void FijarTexto(const QString& texto);
    const QString& textoCompleto() const { return completo_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Recortar();

    QString completo_;
};
