#!/usr/bin/env python3
"""The coach and the keyboard layouts on the real program under a virtual X display.

Spain's layout: real Caps Lock then a letter shows the notice and lights Bloq.; a pause
outlines the key to press next. Latin-American layout (setxkbmap latam, LANG=es_MX):
"+" flashes the key right of the accent key, and the captions right of P and right of Ñ
are not Spain's.

    coach.py PROGRAM OUTPUT_DIR
"""

import os
import pathlib
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sesion import (  # noqa: E402
    ALTO, ANCHO, TECLADO, Fallo, Sesion, ejecutar, faltan_herramientas, rojo)


def tecla(x, y, ancho=40):
    return (TECLADO[0] + x, TECLADO[1] + y, ancho, 40)


TECLA_W = tecla(112, 47)
TECLA_BLOQ = tecla(2, 92, 80)
DERECHA_DE_P = tecla(517, 47)
DERECHA_DE_ACENTO = tecla(562, 47)
DERECHA_DE_ENE = tecla(537, 92)
AVISO = (0, 637, 540, 19)  # the status bar's free panel at the left


def anillo(rect, ancho=3):
    """The strip just outside a key, where the hint's outline goes: above and below it."""
    x, y, an, al = rect
    return [(x, y - ancho, an, ancho), (x, y + al, an, ancho)]


def tinta_aviso(r, g, b):  # RGB 170, 30, 0
    return r > 120 and g < 100 and b < 80


# Spain's captions of the keys that differ, kept from the first session for the second.
LEYENDAS_ESPANA = {}


def arrancar(s, distribucion, idioma):
    s.distribucion = distribucion
    s.arrancar_x()
    s.idioma(idioma)
    s.arrancar_programa()
    s.esperar("the main window",
              lambda: (len(s.ventanas()) == 1, "windows %s" % s.ventanas()), tiempo=30)
    s.ventana = next(iter(s.ventanas()))
    x, y, an, al = s.ventanas()[s.ventana]
    if (an, al) != (ANCHO, ALTO):
        raise Fallo("window %dx%d" % (an, al))
    s.origen = (x, y)
    s.enfocar()


def espana(s):
    s.paso("Spain: start with setxkbmap es")
    arrancar(s, "es", "es_ES.UTF-8")
    img = s.juego()
    for zona in (DERECHA_DE_P, DERECHA_DE_ENE):
        LEYENDAS_ESPANA[zona] = img
    s.elegir_letra_w()

    s.paso("Caps Lock on, then a letter: the notice and Bloq. lit")
    antes = s.juego()
    s.teclas("Caps_Lock", "w")
    con = s.esperar_pantalla(
        "the notice in the status bar",
        lambda img: (img.contar(AVISO, tinta_aviso) > 40,
                     "%d notice pixels" % img.contar(AVISO, tinta_aviso)))
    cambio = con.diferencia(antes, (TECLA_BLOQ[0] - 3, TECLA_BLOQ[1] - 3, 86, 3), 1)
    if cambio < 20:
        raise Fallo("Bloq. not lit: mean change %.1f above it" % cambio)

    s.paso("Caps Lock off, a letter in its case: the notice goes")
    s.teclas("Caps_Lock", "w")
    s.esperar_pantalla("no notice",
                       lambda img: (img.contar(AVISO, tinta_aviso) == 0,
                                    "%d notice pixels" % img.contar(AVISO, tinta_aviso)))

    s.paso("a pause outlines the next key (h of whisky)")
    tecla_h = tecla(312, 92)
    antes = s.juego()
    time.sleep(4.5)

    def contorno(img):
        d = max(img.diferencia(antes, zona, 1) for zona in anillo(tecla_h))
        print("outline round H: mean change %.1f" % d)
        return d > 25, "mean change %.1f round H" % d

    s.esperar_pantalla("an outline round H", contorno, tiempo=4)
    otra = tecla(112, 47)  # W is not the next key: no outline there
    ahora = s.juego()
    d = max(ahora.diferencia(antes, zona, 1) for zona in anillo(otra))
    if d > 5:
        raise Fallo("an outline round W too (mean change %.1f)" % d)


def latinoamerica(s):
    s.paso("Latin America: start with setxkbmap latam and LANG=es_MX.UTF-8")
    arrancar(s, "latam", "es_MX.UTF-8")
    img = s.juego()
    for nombre, zona in (("right of P", DERECHA_DE_P), ("right of Ñ", DERECHA_DE_ENE)):
        d = img.diferencia(LEYENDAS_ESPANA[zona], zona, 1)
        print("caption %s: mean difference %.1f from Spain's" % (nombre, d))
        if d < 3:
            raise Fallo("the caption %s is Spain's (mean difference %.1f)" % (nombre, d))

    s.paso("\"+\" flashes the key right of the accent key")
    for _ in range(5):
        time.sleep(0.6)
        s.teclas("plus")
        vista = s.juego().contar(DERECHA_DE_ACENTO, rojo)
        if vista >= 6:
            break
    else:
        raise Fallo("no red flash on the key right of the accent key (%d red pixels)" % vista)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo")):
        return 1
    programa = os.path.abspath(sys.argv[1])
    salida = pathlib.Path(sys.argv[2])
    for prueba in (espana, latinoamerica):
        if ejecutar(Sesion(programa, salida), prueba, prueba.__name__ + " passed",
                    "fallo_" + prueba.__name__):
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
