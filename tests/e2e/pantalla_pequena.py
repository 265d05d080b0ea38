#!/usr/bin/env python3
"""The real program on a 1024x600 netbook screen with a window manager (openbox).

The window at its design size does not fit there, so it must shrink as a whole: frame and
client area on the screen, the word, the gear and the clock visible, and a whole word
typed through the settings chosen from the keyboard (F2) still counted.

    pantalla_pequena.py PROGRAM OUTPUT_DIR
"""

import os
import pathlib
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sesion import (  # noqa: E402
    ALTO, ANCHO, BARRA, BOTON_ACEPTAR, ENGRANAJE, ETIQUETA, Fallo, Sesion, azul_barra,
    azul_marino, ejecutar, faltan_herramientas)

PANTALLA = (1024, 600)
# The clock in the status bar (client coordinates at factor 1): (left, top, width, height).
RELOJ = (800, 637, 80, 19)


def escalar(rect, f):
    return tuple(int(round(v * f)) for v in rect)


def gris_engranaje(r, g, b):
    return abs(r - g) < 12 and abs(g - b) < 12 and 60 < r < 170


def tinta_reloj(r, g, b):  # RGB 31, 57, 115 over the bar's light gradient
    return b > r + 40 and r < 120


def extension_marco(s, ventana):
    """Frame extents (left, right, top, bottom) that the window manager put round it."""
    texto = s.x(["xprop", "-id", ventana, "_NET_FRAME_EXTENTS"])
    if "=" not in texto:
        return None
    return tuple(int(v) for v in texto.split("=", 1)[1].split(","))


def probar(s):
    s.paso("start Xvfb at 1024x600 with openbox, then the program")
    s.arrancar_x()
    s.arrancar_programa()

    def ventana_principal():
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Zumbalina"],
                           env=s.entorno, capture_output=True, timeout=20)
        ids = r.stdout.decode().split()
        if s.app.poll() is not None:
            raise Fallo("the program ended at start with exit code %d" % s.app.returncode)
        return len(ids) == 1 and extension_marco(s, ids[0]) is not None, "windows %s" % ids

    s.esperar("the main window, framed", ventana_principal, tiempo=30)
    s.ventana = s.x(["xdotool", "search", "--onlyvisible", "--name", "Zumbalina"]).split()[0]

    s.paso("frame and client area fully on the screen, shrunk uniformly")

    def en_pantalla():
        x, y, an, al = s.geometria(s.ventana)
        izq, der, arr, aba = extension_marco(s, s.ventana)
        marco = (x - izq, y - arr, an + izq + der, al + arr + aba)
        dentro = (marco[0] >= 0 and marco[1] >= 0 and marco[0] + marco[2] <= PANTALLA[0]
                  and marco[1] + marco[3] <= PANTALLA[1])
        uniforme = abs(an / ANCHO - al / ALTO) < 0.003 and an < ANCHO
        return dentro and uniforme and arr > 0, "client %s frame %s" % ((x, y, an, al), marco)

    s.esperar("the framed window inside 1024x600, title bar included", en_pantalla)
    x, y, an, al = s.geometria(s.ventana)
    s.origen = (x, y)
    f = an / ANCHO
    print("factor %.4f, client %dx%d at %d,%d" % (f, an, al, x, y))
    s.enfocar()

    s.paso("the word, the gear and the clock show")

    def visibles(img):
        navy = img.contar(escalar(ETIQUETA, f), azul_marino)
        gris = img.contar(escalar(ENGRANAJE, f), lambda *p: gris_engranaje(*p))
        reloj = img.contar(escalar(RELOJ, f), lambda *p: tinta_reloj(*p))
        return navy > 150 and gris > 300 and reloj > 20, \
            "navy %d, gear grey %d, clock ink %d" % (navy, gris, reloj)

    s.esperar_pantalla("word, gear and clock", visibles, tiempo=15)

    s.paso("F2 opens the settings; \"w\" picks Letra W; Aceptar")
    s.teclas("F2")

    def dialogo():
        v = {k: g for k, g in s.ventanas().items() if k != s.ventana}
        dialogos = [g for g in v.values() if g[2] < PANTALLA[0] and g[3] < PANTALLA[1]]
        return len(dialogos) == 1, "windows %s" % sorted(v.values())

    s.esperar("the settings dialog", dialogo)
    d = s.geometria(next(k for k, g in s.ventanas().items()
                          if k != s.ventana and g[2] < PANTALLA[0] and g[3] < PANTALLA[1]))
    if d[0] < 0 or d[1] < 0 or d[0] + d[2] > PANTALLA[0] or d[1] + d[3] > PANTALLA[1]:
        raise Fallo("the dialog %s is not fully on the screen" % (d,))
    fd = d[2] / 651
    if abs(fd - f) > 0.01:
        raise Fallo("the dialog is at factor %.3f, the window at %.3f" % (fd, f))
    s.teclas("w")
    s.clic(d[:2], (int(BOTON_ACEPTAR[0] * fd), int(BOTON_ACEPTAR[1] * fd)))
    s.esperar("only the main window left",
              lambda: (list(s.ventanas()) == [s.ventana], "windows %s" % s.ventanas()))
    s.enfocar()

    s.paso("a whole word typed moves the progress bar")
    # Its middle row only: the picture below starts within the bar's last pixel row.
    barra = escalar((BARRA[0], BARRA[1] + 3, BARRA[2], 1), f)
    if s.juego().contar(barra, azul_barra) != 0:
        raise Fallo("the progress bar is not empty after the settings")
    s.escribir("whisky")
    # Progress 2 of 25 fills 2/25 of the bar's width.
    esperado = barra[2] * 2 / 25
    s.esperar_pantalla("the bar at 2 of 25",
                       lambda img: (abs(img.contar(barra, azul_barra) - esperado) <= 2,
                                    "%d blue pixels, expected %.0f"
                                    % (img.contar(barra, azul_barra), esperado)))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "openbox", "xprop",
                            "xwininfo")):
        return 1
    s = Sesion(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]),
               pantalla="%dx%d" % PANTALLA, gestor=True)
    return ejecutar(s, probar, "netbook screen passed")


if __name__ == "__main__":
    sys.exit(main())
