#!/usr/bin/env python3
"""Plays one whole game on the real program under a virtual X display.

It types with xdotool through a Spanish keymap, clicks with the mouse, and judges each
step by the pixels of screenshots of the display.

    juego_completo.py PROGRAM OUTPUT_DIR

OUTPUT_DIR receives the screenshots of a failing step and the program's output.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sesion import (  # noqa: E402
    ALTO, ANCHO, BARRA, BOTON_ACEPTAR, BOTON_OTRA_VEZ, COMBO_LETRA, ENGRANAJE, Fallo,
    GRIS_ATENUADO, INDICE_LETRA_W, JUEGO_SIN_BARRA_ESTADO, MAXIMO_BARRA,
    OPACIDAD_ATENUADO, PALABRA, PALABRAS_POR_PARTIDA, TECLA_1, TECLA_K, TITULO,
    centro, enviar_cierre, estado_etiqueta, fin_limpio, largo_barra, lima, paneles_cambiados,
    principal, rect_panel, rojo)


def jugar(s):
    s.paso("start Xvfb and the program")
    s.arrancar_x()
    s.arrancar_programa()

    def ventana_principal():
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Teclarina"],
                           env=s.entorno, capture_output=True, timeout=20)
        ids = r.stdout.decode().split()
        if s.app.poll() is not None:
            raise Fallo("the program ended at start with exit code %d" % s.app.returncode)
        return len(ids) == 1, "windows %s" % ids

    s.esperar("the main window", ventana_principal, tiempo=30)
    s.ventana = s.x(["xdotool", "search", "--onlyvisible", "--name", "Teclarina"]).split()[0]
    titulo = s.x(["xdotool", "getwindowname", s.ventana]).rstrip("\n")
    if titulo != TITULO:
        raise Fallo("window caption %r, expected %r" % (titulo, TITULO))
    x, y, an, al = s.ventanas()[s.ventana]
    if (an, al) != (ANCHO, ALTO):
        raise Fallo("window %dx%d, expected %dx%d" % (an, al, ANCHO, ALTO))
    s.origen = (x, y)
    s.enfocar()

    s.paso("first word in navy, progress empty, all tiles shown")

    def listo(img):
        e = estado_etiqueta(img)
        return e["navy"] > 200 and e["red"] == 0 and e["green"] == 0, "label %s" % e

    inicio = s.esperar_pantalla("a word in navy only", listo, tiempo=15)
    if largo_barra(inicio) != 0:
        raise Fallo("progress bar at start has %d blue columns, expected 0"
                    % largo_barra(inicio))
    for n in (1, 12, 24):
        m = inicio.media(rect_panel(n), 3)
        if min(m) < 150:
            raise Fallo("tile %d at start is not a pale overlay: mean colour %s" % (n, m))

    s.paso("Tab changes nothing")
    s.teclas("Tab")
    time.sleep(0.6)  # long enough for a flash or a new markup to be painted
    tras_tab = s.juego()
    d = tras_tab.diferencia(inicio, JUEGO_SIN_BARRA_ESTADO, 1)
    if d > 0.05 or estado_etiqueta(tras_tab)["red"]:
        raise Fallo("after Tab the window changed (mean difference %.3f, label %s)"
                    % (d, estado_etiqueta(tras_tab)))

    s.paso("a wrong key: expected character red, key 1 flashed red, then back")
    # Words hold letters only, so "1" is wrong whatever the word. A flash lasts up to
    # 500 ms, so a slow screenshot may miss it; wrong keys change nothing, so press again,
    # each time after the flash timer has stopped so the flash gets its whole period.
    visto = None
    for _ in range(6):
        time.sleep(0.6)
        s.teclas("1")
        img = s.juego()
        visto = (estado_etiqueta(img), img.contar(TECLA_1, rojo))
        if visto[0]["red"] >= 40 and visto[1] >= 15:
            break
    else:
        raise Fallo("red letter in the label and a red caption on key 1; seen label %s, "
                    "%d red pixels on key 1" % visto)
    s.esperar_pantalla("key 1's caption back from red within 2 s",
                       lambda img: (img.contar(TECLA_1, rojo) == 0,
                                    "%d red pixels" % img.contar(TECLA_1, rojo)), tiempo=2)
    if estado_etiqueta(s.juego())["red"] < 40:
        raise Fallo("the missed character stopped being red without a new key")

    s.paso("settings: the overlay dims the game, pick \"Letra W\", accept")
    antes = s.juego()
    s.clic(s.origen, centro(ENGRANAJE))
    dx, dy, _, _ = s.esperar_dialogo()
    # The overlay only dims: each pixel becomes the grey blended over what it covered.
    atenuada = s.juego()
    zona = (0, 0, ANCHO, dy - s.origen[1] - 4)  # the game above the dialog
    a = 1 - OPACIDAD_ATENUADO
    error = n = 0
    for p, q in zip(antes.pixeles(zona, 3), atenuada.pixeles(zona, 3)):
        for c in range(3):
            error += abs(q[c] - (a * p[c] + (1 - a) * GRIS_ATENUADO[c]))
            n += 1
    error /= n
    dev_antes, dev_atenuada = antes.desviacion(zona), atenuada.desviacion(zona)
    if error > 4 or not 0.15 < dev_atenuada / dev_antes < 0.5:
        s.guardar("atenuado")
        raise Fallo("the game behind the dialog dimmed by grey %s at opacity %.0f/255 and "
                    "still faintly visible; seen mean error %.1f from that blend, contrast "
                    "%.1f -> %.1f" % (GRIS_ATENUADO, OPACIDAD_ATENUADO * 255, error,
                                      dev_antes, dev_atenuada))
    s.clic((dx, dy), COMBO_LETRA)
    s.esperar("the letter list open (a 4th window)", lambda: (len(s.ventanas()) == 4,
                                                             "%d windows" % len(s.ventanas())))
    s.teclas(*["Down"] * INDICE_LETRA_W, "Return")
    s.esperar("the letter list closed", lambda: (len(s.ventanas()) == 3,
                                                 "%d windows" % len(s.ventanas())))
    s.clic((dx, dy), BOTON_ACEPTAR)
    s.esperar_sin_dialogo()
    s.enfocar()
    img = s.esperar_pantalla("the dimming gone and a new word in navy",
                             lambda img: (img.diferencia(inicio, rect_panel(1)) < 3
                                          and estado_etiqueta(img)["red"] == 0,
                                          "tile 1 differs by %.1f, label %s"
                                          % (img.diferencia(inicio, rect_panel(1)),
                                             estado_etiqueta(img))))
    if paneles_cambiados(img, inicio) or largo_barra(img):
        raise Fallo("a new game after the settings; seen tiles %s uncovered, bar %d"
                    % (paneles_cambiados(img, inicio), largo_barra(img)))

    s.paso("type \"whisk\", then a dead acute and y: one wrong character \"ý\"")
    s.escribir(PALABRA[:-1])
    s.esperar_pantalla("\"whisk\" green and no red", lambda img: (
        estado_etiqueta(img)["green"] > 200 and estado_etiqueta(img)["navy"] > 20
        and estado_etiqueta(img)["red"] == 0, "label %s" % estado_etiqueta(img)))
    s.teclas("dead_acute", "y")
    # A plain "y" (or "´" then "y") would finish the word and fill the bar a little.
    img = s.esperar_pantalla("the \"y\" red after the accented key", lambda img: (
        estado_etiqueta(img)["red"] >= 40, "label %s" % estado_etiqueta(img)))
    if largo_barra(img):
        raise Fallo("the dead key and y finished the word: they did not arrive as one \"ý\"")

    s.paso("a plain y finishes the word: bar at 2 of 25, exactly one tile uncovered")
    s.teclas("y")
    esperado = round(BARRA[2] * 2 / MAXIMO_BARRA)
    img = s.esperar_pantalla("%d blue columns in the bar" % esperado, lambda img: (
        abs(largo_barra(img) - esperado) <= 2, "%d" % largo_barra(img)))
    if len(paneles_cambiados(img, inicio)) != 1:
        raise Fallo("exactly one tile uncovered; seen %s" % paneles_cambiados(img, inicio))
    if estado_etiqueta(img)["green"] or estado_etiqueta(img)["red"]:
        raise Fallo("the next word in navy; seen label %s" % estado_etiqueta(img))
    uno = paneles_cambiados(img, inicio)[0]
    cubierto = img.media(rect_panel(uno), 3)
    if inicio.desviacion(rect_panel(uno)) * 1.3 > img.desviacion(rect_panel(uno)):
        raise Fallo("tile %d's place shows the picture more vividly than the tile did; "
                    "seen contrast %.1f before, %.1f after (mean %s)"
                    % (uno, inicio.desviacion(rect_panel(uno)),
                       img.desviacion(rect_panel(uno)), cubierto))

    s.paso("words 2 to 23: a right key flashes lime, each word uncovers one tile")
    lima_vista = False
    for palabra in range(2, PALABRAS_POR_PARTIDA):
        if not lima_vista and palabra <= 7:
            s.escribir(PALABRA[:-2])
            time.sleep(0.6)  # the flash timer stops: the "k" flash gets a whole period
            s.escribir(PALABRA[-2])
            lima_vista = s.juego().contar(TECLA_K, lima) >= 15
            s.escribir(PALABRA[-1])
        else:
            s.escribir(PALABRA)
    if not lima_vista:
        raise Fallo("key K flashed lime right after a right \"k\", in any of 6 words")
    esperado = round(BARRA[2] * 24 / MAXIMO_BARRA)
    img = s.esperar_pantalla("%d blue columns in the bar" % esperado, lambda img: (
        abs(largo_barra(img) - esperado) <= 2, "%d" % largo_barra(img)))
    quedan = sorted(set(range(1, 25)) - set(paneles_cambiados(img, inicio)))
    if len(quedan) != 1:
        raise Fallo("after 23 words one tile left; seen tiles %s still shown" % quedan)

    s.paso("word 24 and a Space typed on at once: the final message stays")
    # A child typing on out of habit: the Space must not answer the message just opened.
    s.escribir(PALABRA + " ")
    dx, dy, _, _ = s.esperar_dialogo()
    time.sleep(1)  # time enough for a Space that got through to close it
    if s.app.poll() is not None:
        raise Fallo("the Space typed after the last letter ended the program (exit code %d)"
                    % s.app.returncode)
    s.esperar_dialogo()

    s.paso("\"Empezar otra vez\" starts again")
    s.clic((dx, dy), BOTON_OTRA_VEZ)
    s.esperar_sin_dialogo()
    s.enfocar()
    img = s.esperar_pantalla("all tiles back, the bar empty and a word in navy", lambda img: (
        not paneles_cambiados(img, inicio) and largo_barra(img) == 0
        and estado_etiqueta(img)["green"] == 0 and estado_etiqueta(img)["navy"] > 200,
        "tiles %s uncovered, bar %d, label %s" % (paneles_cambiados(img, inicio),
                                                  largo_barra(img), estado_etiqueta(img))))

    s.paso("the same selection goes on: \"whisky\" again")
    s.escribir(PALABRA)
    esperado = round(BARRA[2] * 2 / MAXIMO_BARRA)
    s.esperar_pantalla("%d blue columns in the bar" % esperado, lambda img: (
        abs(largo_barra(img) - esperado) <= 2, "%d" % largo_barra(img)))

    s.paso("closing the window ends the program with exit code 0")
    enviar_cierre(s.entorno, s.ventana)
    fin_limpio(s)


def main():
    return principal(__doc__, jugar, "whole game played")


if __name__ == "__main__":
    sys.exit(main())
