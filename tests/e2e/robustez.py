#!/usr/bin/env python3
"""The real program on a hostile desktop, under a virtual X display.

    robustez.py PROGRAM OUTPUT_DIR CASE

CASE is one of:
  cerrada             another program destroys the main window while no dialog is open, with
      and without a window manager: the program ends within 2 s. Minimised, it goes on.
  idioma              LANG=es_419.UTF-8, a locale this system lacks: the dead key still
      composes (´ then e gives one "é") and the on-screen keyboard is the Latin-American one.
  rafaga              Caps Lock, ´ and e typed on as the final message opens: none of it
      reaches the game, so the next game shows no Caps Lock notice.
  completa-WxH        openbox on a W×H screen: six rounds of F11 twice give back the window
      exactly as it was, title bar on the screen.

OUTPUT_DIR receives the screenshots of a failing step and the program's output.
"""

import os
import pathlib
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sesion  # noqa: E402  (the session, screenshots and checks)
from ventanas_wm import SesionWm, arrancar, esperar_fin, esperar_paneles  # noqa: E402

AVISO = (0, 637, 540, 19)  # the status bar's free panel, where the Caps Lock notice goes
TECLADO = (101, 88)
DERECHA_DE_P = (TECLADO[0] + 517, TECLADO[1] + 47, 40, 40)
DERECHA_DE_ENE = (TECLADO[0] + 537, TECLADO[1] + 92, 40, 40)


def tinta_aviso(r, g, b):  # RGB 170, 30, 0
    return r > 120 and g < 100 and b < 80


class Sesion(SesionWm):
    """A session whose display runs openbox only when asked to, maybe later."""

    def __init__(self, programa, salida, con_openbox):
        super().__init__(programa, salida, None)
        self.con_openbox = con_openbox

    def arrancar_x(self):
        sesion.Sesion.arrancar_x(self)
        if self.con_openbox:
            self.arrancar_openbox()

    def arrancar_openbox(self):
        self.extras.append(self.auxiliar(["openbox", "--sm-disable"]))
        self.esperar("openbox to manage the screen", lambda: (
            self.seleccion_con_dueno(b"WM_S0"), "no owner of WM_S0"), tiempo=15)


def configurar(s, letra, minimo):
    """Settings from the gear: one letter, and the fewest letters a word may have if asked."""
    s.clic(s.origen, sesion.centro(sesion.ENGRANAJE))
    _, (dx, dy, _, _) = s.esperar_dialogo()
    s.teclas(letra)
    if minimo:
        s.teclas("Tab", "Home")
    time.sleep(0.3)
    s.clic((dx, dy), sesion.BOTON_ACEPTAR)
    s.esperar_sin_dialogo()
    s.enfocar()


# ---------------------------------------------------------------------------- cases


def caso_cerrada(s):
    s.paso("start Xvfb, without a window manager, and the program")
    s.arrancar_x()
    arrancar(s)
    s.paso("the main window destroyed by another program: the program ends within 2 s")
    s.x(["xdotool", "windowclose", s.ventana])
    esperar_fin(s, "main window destroyed", 2)

    s.paso("openbox takes the display; the program again, minimised: it goes on")
    s.arrancar_openbox()
    arrancar(s)
    s.x(["xdotool", "windowminimize", "--sync", s.ventana])
    time.sleep(2)
    if s.app.poll() is not None:
        raise sesion.Fallo("minimising ended the program (exit code %d)" % s.app.returncode)
    s.x(["xdotool", "windowactivate", "--sync", s.ventana])
    s.esperar("the window shown again", lambda: (
        s.ventana in s.ventanas(), "windows %s" % s.ventanas()))

    s.paso("left on another desktop, the program goes on")
    s.x(["xdotool", "set_desktop", "1"])
    time.sleep(2)
    if s.app.poll() is not None:
        raise sesion.Fallo("another desktop ended the program (exit code %d)" % s.app.returncode)
    s.x(["xdotool", "set_desktop", "0"])
    s.esperar("the window shown again", lambda: (
        s.ventana in s.ventanas(), "windows %s" % s.ventanas()))

    s.paso("its framed window destroyed: the program ends within 2 s")
    s.x(["xdotool", "windowclose", s.ventana])
    esperar_fin(s, "framed main window destroyed", 2)


def caso_idioma(s):
    instalados = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    if any(nombre.lower().startswith("es_419") for nombre in instalados.split()):
        raise sesion.Fallo("es_419 is installed here: this case needs a locale the system lacks")
    s.arrancar_x()
    leyendas = {}
    for idioma in ("es_ES.UTF-8", "es_419.UTF-8"):
        s.paso("start with LANG=%s and nothing else set" % idioma)
        s.entorno["LANG"] = idioma
        for variable in ("LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"):
            s.entorno.pop(variable, None)
        arrancar(s)
        leyendas[idioma] = s.juego()
        if idioma == "es_ES.UTF-8":
            s.app.terminate()
            s.app.wait(10)
            s.app = None

    s.paso("the keyboard follows LANG: Latin-American captions right of P and of Ñ")
    img = leyendas["es_419.UTF-8"]
    for nombre, zona in (("right of P", DERECHA_DE_P), ("right of Ñ", DERECHA_DE_ENE)):
        d = img.diferencia(leyendas["es_ES.UTF-8"], zona, 1)
        print("caption %s: mean difference %.1f from es_ES's" % (nombre, d))
        if d < 3:
            raise sesion.Fallo("the caption %s is Spain's under es_419 (mean difference %.1f)"
                           % (nombre, d))

    s.paso("\"Letra Q\" with at most 4 letters: the word is \"que\"")
    configurar(s, "q", True)
    inicio = s.juego()
    s.escribir("qu")
    s.esperar_pantalla("\"qu\" typed", lambda img: (
        sesion.estado_etiqueta(img)["green"] > 100 and sesion.estado_etiqueta(img)["red"] == 0,
        "label %s" % sesion.estado_etiqueta(img)))

    s.paso("´ then e is one wrong character \"é\", not a plain e that ends the word")
    s.teclas("dead_acute", "e")
    img = s.esperar_pantalla("the expected e red", lambda img: (
        sesion.estado_etiqueta(img)["red"] >= 20, "label %s" % sesion.estado_etiqueta(img)))
    time.sleep(0.5)  # a plain e behind it would finish the word by now
    if sesion.paneles_cambiados(s.juego(), inicio):
        raise sesion.Fallo("the word ended: the dead key was dropped and a plain e arrived")
    s.teclas("e")
    esperar_paneles(s, inicio, 1)


def caso_rafaga(s):
    s.paso("start Xvfb with openbox and the program; \"Letra W\"")
    s.arrancar_x()
    arrancar(s)
    configurar(s, "w", False)
    inicio = s.juego()
    for _ in range(sesion.PALABRAS_POR_PARTIDA - 1):
        s.escribir(sesion.PALABRA)
    esperar_paneles(s, inicio, 23)

    s.paso("the last word, then Caps Lock, ´, e and Caps Lock again as the message opens")
    # The window manager is held still from the last "y" on, so the message opening stays in
    # the instant before it has the keyboard, however fast it would otherwise take it.
    openbox = s.extras[0]
    openbox.send_signal(signal.SIGSTOP)
    try:
        s.escribir(sesion.PALABRA)
        time.sleep(0.5)
        s.x(["xdotool", "key", "--delay", "30", "Caps_Lock", "dead_acute", "e", "Caps_Lock"])
        time.sleep(0.5)
    finally:
        openbox.send_signal(signal.SIGCONT)
    _, (dx, dy, _, _) = s.esperar_dialogo()
    time.sleep(0.5)

    s.paso("\"Empezar otra vez\": no Caps Lock notice in the new game")
    s.clic((dx, dy), sesion.BOTON_OTRA_VEZ)
    s.esperar_sin_dialogo()
    s.enfocar()
    s.esperar_pantalla("all tiles back", lambda img: (
        not sesion.paneles_cambiados(img, inicio), "tiles %s uncovered"
        % sesion.paneles_cambiados(img, inicio)))
    time.sleep(0.3)
    img = s.juego()
    # Any other notice (no sound device, say) was there before the burst too.
    if (img.contar(AVISO, tinta_aviso) > inicio.contar(AVISO, tinta_aviso)
            or img.diferencia(inicio, AVISO) > 1):
        s.guardar("aviso")
        raise sesion.Fallo("the Caps Lock notice shows in the new game: a key typed as the "
                       "message opened reached the game")
    s.paso("the new game counts keys from its start: \"whisky\" uncovers one tile")
    s.escribir(sesion.PALABRA)
    esperar_paneles(s, inicio, 1)


def caso_completa(s):
    s.paso("start Xvfb at %s with openbox, then the program" % s.pantalla)
    s.arrancar_x()
    arrancar(s)
    ancho, alto = (int(v) for v in s.pantalla.split("x"))

    def marco():
        texto = s.x(["xprop", "-id", s.ventana, "_NET_FRAME_EXTENTS"])
        return tuple(int(v) for v in texto.split("=", 1)[1].split(",")) if "=" in texto \
            else None

    def asentada():
        """The window's geometry once it has stopped moving for half a second."""
        vistas = []

        def quieta():
            vistas.append(s.geometria(s.ventana))
            quietas = vistas[-6:]
            return len(quietas) == 6 and len(set(quietas)) == 1, "geometries %s" % quietas

        s.esperar("the window to settle", quieta, tiempo=10)
        return vistas[-1]

    s.esperar("the window framed", lambda: (marco() is not None, "no frame extents"))
    inicial = asentada()
    izq, der, arr, aba = marco()
    print("start: client %s, frame %s" % (inicial, (izq, der, arr, aba)))
    if inicial[1] - arr < 0 or inicial[0] - izq < 0:
        raise sesion.Fallo("the title bar starts off the screen: client %s, frame %s"
                       % (inicial, (izq, der, arr, aba)))
    for ronda in range(1, 7):
        s.paso("round %d: F11 fills the screen, F11 again gives the window back" % ronda)
        s.teclas("F11")
        s.esperar("full screen", lambda: (
            s.geometria(s.ventana) == (0, 0, ancho, alto), "%s" % (s.geometria(s.ventana),)))
        s.teclas("F11")
        vuelta = asentada()
        if vuelta != inicial or marco() != (izq, der, arr, aba):
            s.guardar("ronda%d" % ronda)
            raise sesion.Fallo("round %d: the window came back as %s with frame %s; it was %s "
                           "with frame %s" % (ronda, vuelta, marco(), inicial,
                                              (izq, der, arr, aba)))


CASOS = {"cerrada": (caso_cerrada, False), "idioma": (caso_idioma, False),
         "rafaga": (caso_rafaga, True)}


def main():
    caso = sys.argv[3] if len(sys.argv) == 4 else None
    if caso and caso.startswith("completa-"):
        prueba, con_openbox = caso_completa, True
    elif caso in CASOS:
        prueba, con_openbox = CASOS[caso]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    if sesion.faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo", "xprop",
                               "openbox")):
        return 1
    s = Sesion(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]) / caso, con_openbox)
    if prueba is caso_completa:
        s.pantalla = caso.split("-", 1)[1]
    return sesion.ejecutar(s, prueba, "%s passed" % caso)


if __name__ == "__main__":
    sys.exit(main())
