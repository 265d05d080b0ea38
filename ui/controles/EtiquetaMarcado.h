#pragma once
// The word label: renders the engine's markup, a paragraph of coloured runs such as
//   <P align="center"><FONT color="#008000">ca</FONT><FONT color="#000080">sa</FONT></P>
// on one line, centred vertically. It reads just that markup (P with align, FONT with
// color, plain text), which keeps a key press far cheaper than a full rich-text layout.
#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <vector>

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
    // The word is shaped once, when it changes; a new markup for the same word only
    // recolours it.
    void Maquetar();
    QRect ZonaTexto() const; // where the current text is drawn

    QString marcado_;
    ParrafoMarcado parrafo_;
    QTextLayout linea_;
    bool lineaValida_ = false;
    QList<QGlyphRun> glifos_;                         // the whole word, from the line's top left
    std::vector<QList<QGlyphRun>> glifosPorCaracter_; // in large type only: each character's
    std::vector<qreal> bordes_; // x of each character boundary, from the line's left
    qreal anchoTexto_ = 0;
    int altoLinea_ = 0;
    int holgura_ = 0;
    QRect zonaPintada_;
};
