#!/usr/bin/env python3
""""Mi camino" played through its first level by the real program, on a virtual X display.

In a fresh data folder, "--jugador=Leo --modo=camino" starts level 1 at once. Its 24 words,
read from the word label's accessible name, use level 1's keys only; each is typed right.
After that clean game the export shows level 1 played in the course with 24 words, and the
next start with "--modo=camino" is on level 2: its words use the keys of levels 1 and 2,
and one of the first words has a key of level 2.

    camino.py PROGRAM OUTPUT_DIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accesible  # noqa: E402
import progreso_comun as comun  # noqa: E402
import sesion  # noqa: E402

# The keys each level brings, in order, on the Spanish keyboard.
NIVEL_1 = set("fjalsde")
NIVEL_2 = set("on")
# Within this many words of level 2, one has a key of level 2.
PRIMERAS_DE_NIVEL_2 = 8


def empezar(s, datos):
    s.etiqueta, s.ultimo_nombre = None, None
    s.arrancar_programa("--datos=%s" % datos, "--jugador=Leo", "--modo=camino")
    comun.esperar_ventana_principal(s)
    s.enfocar()
    return s.esperar_palabra("the level's first word on the word label", 30)


def probar(s):
    datos = s.tmp / "datos"
    datos.mkdir()
    s.arrancar_x()

    s.paso("level 1: 24 words of its keys only, each typed right")
    palabra = empezar(s, datos)
    palabras = []
    for numero in range(1, sesion.PALABRAS_POR_PARTIDA + 1):
        palabras.append(palabra)
        ajenas = set(palabra.lower()) - NIVEL_1
        if ajenas:
            raise sesion.Fallo("word %d, %r, has keys beyond level 1: %s; words so far %s"
                               % (numero, palabra, sorted(ajenas), palabras))
        s.escribir_palabra(palabra)
        if numero < sesion.PALABRAS_POR_PARTIDA:
            palabra = s.esperar_palabra("the word after word %d (%r)" % (numero, palabra))
    s.esperar_dialogo()
    s.esperar("the final message to say level 1 is won", lambda: (
        any("Nivel 1 superado" in n for n in s.nombres(s.aplicacion())),
        "names %s" % s.nombres(s.aplicacion())[-10:]))
    print("level 1's words:", " ".join(palabras))
    s.guardar("nivel-1-superado")
    comun.terminar_con_enter(s)

    s.paso("the export: level 1 played in the course, 24 words, no miss")
    filas = comun.exportar(s.programa, datos, s.tmp / "clase.csv", s.entorno)
    partidas = [(f["jugador"], f["modo"], f["nivel"], f["palabras"], f["% aciertos"])
                for f in filas]
    if partidas != [("Leo", "camino", "1", "24", "100")]:
        raise sesion.Fallo("the export's games are %s" % partidas)

    s.paso("the next start with --modo=camino is on level 2")
    palabra = empezar(s, datos)
    palabras = []
    for numero in range(1, PRIMERAS_DE_NIVEL_2 + 1):
        palabras.append(palabra)
        ajenas = set(palabra.lower()) - NIVEL_1 - NIVEL_2
        if ajenas:
            raise sesion.Fallo("word %d, %r, has keys beyond level 2: %s"
                               % (numero, palabra, sorted(ajenas)))
        if numero < PRIMERAS_DE_NIVEL_2:
            s.escribir_palabra(palabra)
            palabra = s.esperar_palabra("the word after word %d (%r)" % (numero, palabra))
    if not any(set(p.lower()) & NIVEL_2 for p in palabras):
        raise sesion.Fallo("none of level 2's first %d words has %s: %s"
                           % (PRIMERAS_DE_NIVEL_2, sorted(NIVEL_2), palabras))
    print("level 2's first words:", " ".join(palabras))


def main():
    accesible.adoptar_huerfanos()
    return sesion.principal(__doc__, probar, "level 1 won, level 2 next", ("dbus-daemon",),
                            accesible.SesionAccesible)


if __name__ == "__main__":
    sys.exit(main())
