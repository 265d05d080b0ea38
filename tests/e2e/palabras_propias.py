#!/usr/bin/env python3
"""A teacher's own list on the real program under a virtual X display.

`--palabras` with a Windows-1252 file of "niño acción pingüino Ñandú": the preview says
four words were taken, and games draw only those, each typed through a Spanish keymap with
the dead keys for the accents and the diaeresis. Bad files end the program with exit
code 2 and their sentence on standard error, before any window shows.

    palabras_propias.py PROGRAM OUTPUT_DIR
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sesion import (ANCHO, ALTO, BARRA, MAXIMO_BARRA, Fallo,  # noqa: E402
                    enviar_cierre, estado_etiqueta, fin_limpio, largo_barra, principal)

# Each word's keys on Spain's layout (xdotool names): accents through the dead key,
# ü through Shift and the dead key, Ñ through Shift and its own key.
TECLAS = {
    "niño": ["n", "i", "ntilde", "o"],
    "acción": ["a", "c", "c", "i", "dead_acute", "o", "n"],
    "pingüino": ["p", "i", "n", "g", "dead_diaeresis", "u", "i", "n", "o"],
    "Ñandú": ["Ntilde", "a", "n", "d", "dead_acute", "u"],
}
BOTON_OTRA_VEZ = (386 + 71, 284 + 12)


def sin_empezar(img):
    e = estado_etiqueta(img)
    return e["navy"] > 200 and e["green"] == 0 and e["red"] == 0, "label %s" % e


def barra_en(s, palabras_hechas):
    """Waits for the bar after `palabras_hechas` words (it shows one more than done)."""
    esperado = round(BARRA[2] * (palabras_hechas + 1) / MAXIMO_BARRA)
    s.esperar_pantalla("%d blue columns after %d words" % (esperado, palabras_hechas),
                       lambda img: (abs(largo_barra(img) - esperado) <= 2,
                                    "%d" % largo_barra(img)))


def adivinar_palabra(s):
    """Which word is shown: its first letter is the only key that turns it green. A wrong
    key only marks the letter red, so trying each word's first key in turn is harmless."""
    for palabra, teclas in TECLAS.items():
        s.teclas(teclas[0])
        try:
            s.esperar_pantalla("the first letter green", lambda img: (
                estado_etiqueta(img)["green"] >= 30 and estado_etiqueta(img)["red"] == 0,
                "label %s" % estado_etiqueta(img)), tiempo=1.0)
            return palabra
        except Fallo:
            continue
    raise Fallo("none of the list's first letters fits the word shown")


def malos(s):
    s.paso("bad files: exit code 2 and one sentence, before any window")
    carpeta = s.tmp / "malos"
    carpeta.mkdir()
    (carpeta / "vacia.txt").write_bytes(b"")
    (carpeta / "foto.txt").write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
    os.mkfifo(carpeta / "tuberia")
    casos = [
        (carpeta / "vacia.txt", "El archivo «vacia.txt» está vacío."),
        (carpeta / "foto.txt",
         "El archivo «foto.txt» no es de texto: guárdalo como texto (.txt) y ábrelo otra vez."),
        (carpeta / "tuberia", "«tuberia» no es un archivo normal de texto."),
        (carpeta / "no_esta.txt", "No se encuentra el archivo «no_esta.txt»."),
    ]
    for ruta, frase in casos:
        r = subprocess.run([s.programa, "--palabras=%s" % ruta], env=s.entorno,
                           capture_output=True, timeout=20)
        error = r.stderr.decode(errors="replace")
        if r.returncode != 2 or error != "teclarina: %s\n" % frase:
            raise Fallo("%s: exit code %d and %r, expected 2 and %r"
                        % (ruta.name, r.returncode, error, frase))


def jugar(s):
    s.paso("start Xvfb")
    s.arrancar_x()
    malos(s)

    s.paso("start with --palabras and a Windows-1252 file: the preview over the game")
    lista = s.tmp / "semana.txt"
    lista.write_bytes("niño acción pingüino Ñandú\r\n".encode("cp1252"))
    s.arrancar_programa("--palabras=%s" % lista)
    s.esperar("the main window, the overlay and the preview",
              lambda: (len(s.ventanas()) == 3, "windows %s" % sorted(s.ventanas().values())),
              tiempo=30)
    s.ventana = next(v for v, g in s.ventanas().items() if g[2:] == (ANCHO, ALTO))
    s.origen = s.ventanas()[s.ventana][:2]
    s.esperar_dialogo()

    s.paso("Enter uses the list")
    s.teclas("Return")
    s.esperar_sin_dialogo()
    s.enfocar()
    s.esperar_pantalla("a word in navy", sin_empezar, tiempo=10)

    s.paso("games draw only the list's words, typed with dead keys")
    vistas = {}
    for partida in (1, 2):
        for hechas in range(24):
            palabra = adivinar_palabra(s)
            vistas[palabra] = vistas.get(palabra, 0) + 1
            s.teclas(*TECLAS[palabra][1:])
            if hechas < 23:
                barra_en(s, hechas + 1)
                s.esperar_pantalla("the next word in navy", sin_empezar)
        dx, dy, _, _ = s.esperar_dialogo()
        print("game %d: words seen %s" % (partida, vistas), flush=True)
        if len(vistas) == len(TECLAS):
            break
        # Four words, 24 draws: one left out happens about once in 250 games.
        s.clic((dx, dy), BOTON_OTRA_VEZ)
        s.esperar_sin_dialogo()
        s.enfocar()
        s.esperar_pantalla("a new game's word in navy", sin_empezar)
    if len(vistas) != len(TECLAS):
        raise Fallo("all four words played; seen %s" % vistas)

    s.paso("closing ends the program with exit code 0")
    for ventana in list(s.ventanas()):
        if ventana != s.ventana:
            enviar_cierre(s.entorno, ventana)  # the final message: as "Finalizar", the end
    fin_limpio(s)


def main():
    return principal(__doc__, jugar, "the list played, bad files refused")


if __name__ == "__main__":
    sys.exit(main())
