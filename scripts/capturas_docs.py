#!/usr/bin/env python3
"""Takes the pictures in docs/ of the game on different screens and with the coach.

    scripts/capturas_docs.py [PROGRAM [PICTURE...]]

PICTURE names which to take (pantallazo, netbook, completa, doble, pista, bloq, resumen,
latam, foco_netbook, foco_ventana, foco_grande, palabras); all when none is named.
pantallazo is the README's screenshot.png: five words done (five tiles uncovered), the sixth
half typed with a wrong key flashed.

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
from sesion import Sesion  # noqa: E402

DOCS = RAIZ / "docs"


def arrancar(s, pantalla="1280x1024", entorno=None, distribucion="es", idioma=None,
             argumentos=()):
    s.pantalla = pantalla
    s.distribucion = distribucion
    s.arrancar_x()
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
    s = Sesion(programa, DOCS, gestor=gestor)
    try:
        funcion(s)
    finally:
        s.cerrar()


def main():
    programa = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                               else RAIZ / "build" / "app" / "teclarina")

    def pantallazo(s):
        arrancar(s)
        s.elegir_letra_w()
        for _ in range(5):
            s.escribir("whisky")
        s.escribir("whi")
        time.sleep(0.6)  # let the last right key's flash end, so only the wrong key shows
        s.teclas("x")
        time.sleep(0.1)  # the status bar shows the new share of right keys within 50 ms
        guardar(s, "screenshot.png", s.ventana)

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

    def foco(s, pantalla, completa):
        """The settings with the focus on each of its three controls, side by side."""
        arrancar(s, pantalla)
        if completa:
            s.teclas("F11")
            time.sleep(1.5)
        s.teclas("F2")
        time.sleep(1.5)
        # The dialog: the one window neither the game nor the overlay that covers the screen.
        ancho = int(pantalla.split("x")[0])
        dialogo = next(i for i, g in s.ventanas().items() if i != s.ventana and g[2] < ancho)
        partes = []
        for paso in range(3):
            if paso:
                s.teclas("Tab")
                time.sleep(0.4)
            parte = s.tmp / ("foco%d.png" % paso)
            subprocess.run(["import", "-window", dialogo, str(parte)], env=s.entorno,
                           check=True, timeout=30)
            partes.append(str(parte))
        destino = DOCS / ("foco-%s.png" % pantalla)
        subprocess.run(["convert", *partes, "-append", str(destino)], check=True, timeout=30)
        print("saved", destino)

    def foco_netbook(s):
        foco(s, "1024x600", True)

    def foco_ventana(s):
        foco(s, "1280x1024", False)

    def foco_grande(s):
        foco(s, "1920x1080", True)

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
    for funcion in (pantallazo, netbook, completa, doble, pista, bloq, resumen, latam,
                    foco_netbook, foco_ventana, foco_grande, palabras):
        if not pedidas or funcion.__name__ in pedidas:
            sesion(programa, funcion,
                   gestor=funcion in (netbook, foco_netbook, foco_ventana, foco_grande))


if __name__ == "__main__":
    main()
