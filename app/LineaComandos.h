#pragma once
// The program's command line: help and version in Spanish, the choice of on-screen
// keyboard, a list of one's own, and a one-line error for anything else. It reads only what
// QApplication left once it took its own options (-platform, -style...).
#include "listas/LectorLista.h"

#include <QString>
#include <QStringList>

#include <optional>

struct LineaComandos {
    // False when the program is to end at once with `codigo`: after the help, the version
    // (0) or an error (2).
    bool jugar = true;
    int codigo = 0;
    QString salida;                  // for standard output
    QString error;                   // for standard error, ending in the usage line
    std::optional<QString> teclado;  // "espana" or "latinoamerica", when given
    std::optional<QString> sonido;   // "todos", "errores" or "ninguno", when given
    bool voz = false;                // --voz: each new word is spoken
    std::optional<QString> palabras; // the file of --palabras, when given
    QString datos;                   // --datos: the folder of the children's progress
    std::optional<QString> jugador;  // --jugador: the child who plays
    std::optional<QString> exportar; // --exportar: write the progress there and end
    std::optional<QString> modo;     // "camino" or "libre", when given
};

// `argumentos` begins with the program's path, as QCoreApplication::arguments() does.
LineaComandos AnalizarLineaComandos(const QStringList& argumentos);

// The list of --palabras, read and checked on layout `d`. When it cannot be played (a bad
// file, or no word typeable) `error` is the line for standard error, and the program ends
// with 2 before any window shows.
struct ListaInicial {
    QString error;
    listas::ListaComprobada lista;
};
ListaInicial LeerListaInicial(const QString& ruta, motor::Distribucion d);
