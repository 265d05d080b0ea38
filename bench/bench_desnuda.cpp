// The reference for the black-box start-up benchmark: the barest Qt Widgets program that
// looks like the game at a glance. A main window of the game's client size holding one word
// in the word's font, and a status bar. Linked against Qt Widgets alone, and uninstrumented,
// so that it is timed from the outside exactly as the game is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    auto* etiqueta = new QLabel(QStringLiteral("abalanzar"));
    etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(57);
    etiqueta->setFont(fuente);
    ventana.setCentralWidget(etiqueta);
    ventana.statusBar()->showMessage(QStringLiteral("Listo"));
    ventana.setFixedSize(880, 656);
    ventana.show();
    return aplicacion.exec();
}
