#pragma once
// The word label: renders the engine's markup, a paragraph of coloured runs such as
//   <P align="center"><FONT color="#008000">ca</FONT><FONT color="#000080">sa</FONT></P>
// on one line, centred vertically. It reads just that markup (P with align, FONT with
// color, plain text), which keeps a key press far cheaper than a full rich-text layout.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

struct TramoMarcado {
    QString texto;
    QColor color;
    friend bool operator==(const TramoMarcado&, const TramoMarcado&) = default;
};

struct ParrafoMarcado {
    Qt::Alignment alineacion = Qt::AlignLeft;
    QList<TramoMarcado> tramos;
    QString TextoPlano() const;
};

// Splits the markup into runs; text outside any FONT takes `colorBase`. Unknown tags are
// skipped, and a '<' that opens no tag is kept as text.
ParrafoMarcado LeerMarcado(QStringView marcado, const QColor& colorBase);

class EtiquetaMarcado : public QWidget {
    Q_OBJECT
public:
    explicit EtiquetaMarcado(QWidget* padre = nullptr);

    void FijarMarcado(const QString& marcado);
    const QString& marcado() const { return marcado_; }
    const ParrafoMarcado& parrafo() const { return parrafo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QRect ZonaTexto() const; // where the current text is drawn

    QString marcado_;
    ParrafoMarcado parrafo_;
    QRect zonaPintada_;
};
