#!/usr/bin/env python3
"""The real program's dialogs under a window manager, on a virtual X display.

    ventanas_wm.py PROGRAM OUTPUT_DIR CASE

CASE is one of:
  atenuado-openbox    openbox alone: nothing blends windows
  atenuado-picom      openbox with the picom compositor
  atenuado-xcompmgr   openbox with the xcompmgr compositor
      Both dialogs (the settings and the final message) must dim the game: the overlay lies
      above the game window and below the dialog, so the game's pixels are the grey blended
      over them and the dialog's are not.
  destruida           another program destroys a dialog's window, or the main window while
      a dialog is open: the dialog's loop ends, the overlay goes, and the game goes on (the
      settings applied) or the program ends (the final message, or the main window gone).

OUTPUT_DIR receives the screenshots of a failing step and the program's output.
"""

import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sesion  # noqa: E402  (the session, screenshots and checks)

COMPOSITORES = {
    "atenuado-openbox": None,
    "atenuado-picom": ["picom", "--backend", "xrender"],
    "atenuado-xcompmgr": ["xcompmgr"],
    "destruida": None,
}

# Inside either dialog, below its picture and text and left of its buttons: the light end of
# its background, nearly white unless something grey lies over it.
FONDO_DIALOGO = (250, 228, 380, 16)  # free in both dialogs, under the texts


class SesionWm(sesion.Sesion):
    """A session whose display runs openbox, and maybe a compositor, before the program;
    the windows it reparents are told apart by their size."""

    def __init__(self, programa, salida, compositor):
        super().__init__(programa, salida, gestor=True, compositor=compositor)

    # -- the program's windows, told apart by their size

    def dialogo(self):
        v = self.ventanas()
        return next(((i, g) for i, g in v.items() if g[2:] == sesion.TAM_DIALOGO), (None, None))

    def esperar_dialogo(self):
        def hay():
            i, g = self.dialogo()
            return i is not None and self.capa() is not None, "windows %s" % sorted(
                self.ventanas().values())

        self.esperar("a 651x321 dialog and the overlay", hay)
        return self.dialogo()

    def capa(self):
        """The overlay: the window that covers the screen."""
        return next((i for i, g in self.ventanas().items()
                     if g[2] >= 1280 and g[3] >= 1000), None)

    def esperar_sin_dialogo(self):
        self.esperar("neither dialog nor overlay left", lambda: (
            self.dialogo()[0] is None and self.capa() is None,
            "windows %s" % sorted(self.ventanas().values())))


def arrancar(s):
    """Starts the program on the running display and waits for its first word."""
    s.arrancar_programa()

    def ventana_principal():
        if s.app.poll() is not None:
            raise sesion.Fallo("the program ended at start with exit code %d" % s.app.returncode)
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Teclarina"],
                           env=s.entorno, capture_output=True, timeout=20)
        return len(r.stdout.split()) == 1, "windows %s" % r.stdout.split()

    s.esperar("the main window", ventana_principal, tiempo=30)
    s.ventana = s.x(["xdotool", "search", "--onlyvisible", "--name", "Teclarina"]).split()[0]
    x, y, _, _ = s.ventanas()[s.ventana]
    s.origen = (x, y)
    s.enfocar()
    s.esperar_pantalla("a word in navy", lambda img: (
        sesion.estado_etiqueta(img)["navy"] > 200, "label %s" % sesion.estado_etiqueta(img)), tiempo=15)


def comprobar_atenuado(s, antes, que):
    """The game above the dialog is `antes` dimmed by the grey; the dialog is not dimmed."""
    _, (dx, dy, _, _) = s.esperar_dialogo()
    time.sleep(0.5)  # let a compositor show the last frame
    atenuada = s.juego()
    zona = (0, 0, sesion.ANCHO, dy - s.origen[1] - 4)
    a = 1 - sesion.OPACIDAD_ATENUADO
    error = n = 0
    for p, q in zip(antes.pixeles(zona, 3), atenuada.pixeles(zona, 3)):
        for c in range(3):
            error += abs(q[c] - (a * p[c] + (1 - a) * sesion.GRIS_ATENUADO[c]))
            n += 1
    error /= n
    fondo = atenuada.en((dx, dy)).media(FONDO_DIALOGO, 2)
    if error > 4 or min(fondo) < 225:
        s.guardar("atenuado")
        raise sesion.Fallo("%s: the game dimmed by grey %s at opacity %.0f/255 and the dialog "
                       "bright; seen mean error %.1f from that blend over the game, dialog "
                       "background %s" % (que, sesion.GRIS_ATENUADO, sesion.OPACIDAD_ATENUADO * 255,
                                          error, [round(v) for v in fondo]))
    return dx, dy


def caso_atenuado(s):
    s.paso("start Xvfb, openbox%s and the program"
           % (" and " + s.compositor[0] if s.compositor else ""))
    s.arrancar_x()
    arrancar(s)

    s.paso("the settings dim the game and not the dialog")
    antes = s.juego()
    s.clic(s.origen, sesion.centro(sesion.ENGRANAJE))
    dx, dy = comprobar_atenuado(s, antes, "settings")
    s.teclas("w")  # the focus starts on the letter list: "Letra W"
    s.clic((dx, dy), sesion.BOTON_ACEPTAR)
    s.esperar_sin_dialogo()
    s.enfocar()
    inicio = esperar_claro(s, antes)

    s.paso("the final message dims the game and not the dialog")
    for _ in range(sesion.PALABRAS_POR_PARTIDA - 1):
        s.escribir(sesion.PALABRA)
    antes = esperar_paneles(s, inicio, 23)
    # A Space typed on out of habit does not answer the message just opened.
    s.escribir(sesion.PALABRA + " ")
    # The last tile goes as the dialog opens: compare only the game above the tiles.
    comprobar_atenuado(s, antes, "final message")
    time.sleep(0.5)
    if s.app.poll() is not None:
        raise sesion.Fallo("the Space typed after the last letter ended the program")

    s.paso("a Space pressed once the message has been seen ends the program")
    s.teclas("space")
    esperar_fin(s, "Space on the final message")


def esperar_claro(s, antes):
    """Waits for every tile to look exactly as in `antes` again: no overlay left over the
    game, not even in a corner the window has yet to repaint (without a compositor, what a
    window that goes away covered keeps its dimmed pixels until the game repaints them)."""
    def claro(img):
        restos = [n for n in range(1, 25) if img.diferencia(antes, sesion.rect_panel(n)) > 2]
        return not restos, "tiles %s differ" % restos

    return s.esperar_pantalla("the game bright again", claro)


def esperar_paneles(s, inicio, n):
    """Waits for n tiles uncovered since `inicio`, one per finished word. (Tiles rather than
    the progress bar: under openbox the bar is not always repainted at once.)"""
    return s.esperar_pantalla("%d tiles uncovered" % n, lambda img: (
        len(sesion.paneles_cambiados(img, inicio)) == n,
        "%d" % len(sesion.paneles_cambiados(img, inicio))))


def cerrar_ventana(s, ventana):
    """Destroys a window as another program could (xdotool windowclose: XDestroyWindow)."""
    s.x(["xdotool", "windowclose", ventana])


def esperar_fin(s, que, tiempo=15):
    try:
        codigo = s.app.wait(tiempo)
    except subprocess.TimeoutExpired:
        s.guardar("sigue")
        raise sesion.Fallo("%s: the program still runs %g s later" % (que, tiempo))
    if codigo != 0:
        raise sesion.Fallo("%s: exit code %d, expected 0" % (que, codigo))
    salida = s.salida_programa()
    for indicio in ("Sanitizer", "runtime error:"):
        if indicio in salida:
            raise sesion.Fallo("the program reported %r" % indicio)


def caso_destruida(s):
    s.paso("start Xvfb, openbox and the program")
    s.arrancar_x()
    arrancar(s)
    inicio = s.juego()

    s.paso("the settings' window destroyed: the overlay goes and \"Letra W\" applies")
    s.clic(s.origen, sesion.centro(sesion.ENGRANAJE))
    dialogo, _ = s.esperar_dialogo()
    s.teclas("w")
    time.sleep(0.3)
    cerrar_ventana(s, dialogo)
    s.esperar_sin_dialogo()
    s.enfocar()
    esperar_claro(s, inicio)
    # Only "whisky" starts with W: typing it finishes a word if the setting applied, and
    # shows that the keys reach the game again.
    inicio = s.juego()
    s.escribir(sesion.PALABRA)
    esperar_paneles(s, inicio, 1)

    s.paso("the final message's window destroyed: the program ends")
    for _ in range(sesion.PALABRAS_POR_PARTIDA - 1):
        s.escribir(sesion.PALABRA)
    dialogo, _ = s.esperar_dialogo()
    cerrar_ventana(s, dialogo)
    esperar_fin(s, "final message destroyed")

    s.paso("the main window destroyed under the settings: the program ends")
    arrancar(s)
    s.clic(s.origen, sesion.centro(sesion.ENGRANAJE))
    s.esperar_dialogo()
    cerrar_ventana(s, s.ventana)
    esperar_fin(s, "main window destroyed")


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in COMPOSITORES:
        print(__doc__, file=sys.stderr)
        return 2
    caso = sys.argv[3]
    compositor = COMPOSITORES[caso]
    herramientas = ["Xvfb", "xdotool", "setxkbmap", "import", "openbox"]
    if sesion.faltan_herramientas(herramientas + (compositor or [])[:1]):
        return 1
    s = SesionWm(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]) / caso, compositor)
    return sesion.ejecutar(s, caso_destruida if caso == "destruida" else caso_atenuado,
                       "%s passed" % caso)


if __name__ == "__main__":
    sys.exit(main())
