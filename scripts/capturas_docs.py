#!/usr/bin/env python3
"""Takes the pictures in docs/ of the game on different screens and with the coach.

    scripts/capturas_docs.py [PROGRAM [PICTURE...]]

PICTURE names which to take (netbook, completa, doble, pista, bloq, resumen, latam,
palabras);
all when none is named.

Each picture comes from the real program on a virtual X display (Xvfb), as a child would
see it. Builds nothing: build first (make build).
"""

import os
import pathlib
import subprocess
import sys
import time

RAIZ = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(RAIZ / "tests" / "e2e"))
from juego_completo import Sesion  # noqa: E402
from ventanas_wm import SesionWm  # noqa: E402

DOCS = RAIZ / "docs"


def arrancar(s, pantalla="1280x1024", entorno=None, distribucion="es", idioma=None,
             argumentos=()):
    s.pantalla = pantalla
    s.arrancar_x()
    s.x(["setxkbmap", distribucion])
    s.entorno.update(entorno or {})
    if idioma:
        s.idioma(idioma)
    s.arrancar_programa(*argumentos)
    s.esperar("the main window", lambda: (len(s.ventanas()) >= 1, "none"), tiempo=30)
    s.ventana = next(v for v, g in s.ventanas().items() if g[2:] == (880, 656))
    x, y, _, _ = s.ventanas()[s.ventana]
    s.origen = (x, y)
    s.enfocar()
    time.sleep(1)


def guardar(s, nombre, ventana=None):
    destino = DOCS / nombre
    orden = ["import", "-window", ventana or "root", str(destino)]
    subprocess.run(orden, env=s.entorno, check=True, timeout=30)
    print("saved", destino)


def sesion(programa, funcion, gestor=False):
    """Runs `funcion` on a fresh display; `gestor`: with openbox managing the windows."""
    s = SesionWm(programa, DOCS, None) if gestor else Sesion(programa, DOCS)
    try:
        funcion(s)
    finally:
        s.cerrar()


def main():
    programa = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                               else RAIZ / "build" / "app" / "teclarina")

    def netbook(s):
        arrancar(s, "1024x600")
        guardar(s, "pantalla-1024x600.png")

    def completa(s):
        arrancar(s, "1920x1080")
        s.teclas("F11")
        time.sleep(1.5)
        guardar(s, "pantalla-completa-1920x1080.png")

    def doble(s):
        arrancar(s, "1920x1080", entorno={"QT_SCALE_FACTOR": "2"})
        guardar(s, "escala-2x-1920x1080.png")

    def pista(s):
        arrancar(s)
        s.elegir_letra_w()
        s.escribir("whis")
        time.sleep(3.0 + 0.6)  # the hint, near the top of its first pulse
        guardar(s, "pista.png", s.ventana)

    def bloq(s):
        arrancar(s)
        s.elegir_letra_w()
        s.teclas("Caps_Lock", "w", "h")
        time.sleep(0.7)
        guardar(s, "bloq-mayus.png", s.ventana)
        s.teclas("Caps_Lock")

    def resumen(s):
        arrancar(s)
        s.elegir_letra_w()
        s.escribir("qwhiskky")
        s.escribir("wjhisky" * 1)
        for _ in range(22):
            s.escribir("whisky")
            time.sleep(0.05)
        time.sleep(1.5)
        guardar(s, "resumen.png")

    def latam(s):
        arrancar(s, distribucion="latam", idioma="es_MX.UTF-8")
        guardar(s, "teclado-latinoamerica.png", s.ventana)

    def palabras(s):
        # A teacher's list from Notepad, with words a child cannot type on this keyboard.
        lista = s.tmp / "semana 12.txt"
        lista.write_text("niño, acción; pingüino Ñandú\r\ngarçon R2D2 sol😀 ¿Qué? "
                         "electroencefalograma\r\n", encoding="utf-8")
        arrancar(s, argumentos=("--palabras=%s" % lista,))
        s.esperar("the preview", lambda: (len(s.ventanas()) == 3, "%d" % len(s.ventanas())))
        time.sleep(1)
        # The root, cut to the game: the preview and the dimming are windows of their own.
        x, y, an, al = s.ventanas()[s.ventana]
        destino = DOCS / "mis-palabras.png"
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (an, al, x, y),
                        "+repage", str(destino)], env=s.entorno, check=True, timeout=30)
        print("saved", destino)

    pedidas = sys.argv[2:]
    for funcion in (netbook, completa, doble, pista, bloq, resumen, latam, palabras):
        if not pedidas or funcion.__name__ in pedidas:
            sesion(programa, funcion, gestor=funcion is netbook)


if __name__ == "__main__":
    main()
