#!/usr/bin/env python3
"""Starts the program on Wayland, under weston with no screen, and checks that it draws.

    humo_wayland.py PROGRAM OUTPUT_DIR

weston runs its headless backend with the pixman renderer, so that its screen has pixels,
and with --debug, which lets weston-screenshooter capture that screen. The program runs
with QT_QPA_PLATFORM=wayland and no X display to fall back on. The capture must show the
word label's navy (0, 0, 128) text, one line high. The program is then sent SIGTERM and
must end by it within a few seconds, not crash or hang; weston must end cleanly too.

OUTPUT_DIR receives the last capture and the logs.
"""

import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from sesion import (  # noqa: E402
    ETIQUETA, Fallo, Imagen, faltan_herramientas, morir_con_el_padre)

NAVY = b"\x00\x00\x80"
MINIMO_NAVY = 300  # pixels: a word, not a stray dot


def esperar(condicion, segundos, que):
    limite = time.monotonic() + segundos
    while True:
        resultado = condicion()
        if resultado:
            return resultado
        if time.monotonic() > limite:
            raise Fallo("gave up waiting for " + que)
        time.sleep(0.2)


def franjas_navy(png):
    """The bands of consecutive rows of a PNG that hold navy pixels, as (pixels, rows)."""
    imagen = Imagen(subprocess.run(["convert", str(png), "-depth", "8", "ppm:-"], check=True,
                                   capture_output=True).stdout)
    ancho, alto, datos = imagen.ancho, imagen.alto, imagen.datos
    franjas, actual = [], None
    for y in range(alto):
        fila = datos[y * ancho * 3:(y + 1) * ancho * 3]
        cuenta = sum(1 for x in range(0, len(fila), 3) if fila[x:x + 3] == NAVY) \
            if NAVY in fila else 0
        if cuenta:
            actual = [actual[0] + cuenta, actual[1] + 1] if actual else [cuenta, 1]
        elif actual:
            franjas.append(tuple(actual))
            actual = None
    if actual:
        franjas.append(tuple(actual))
    return franjas


def main():
    programa, salida = sys.argv[1], pathlib.Path(sys.argv[2])
    if faltan_herramientas(("weston", "weston-screenshooter", "convert")):
        raise Fallo("tools missing")
    shutil.rmtree(salida, ignore_errors=True)
    salida.mkdir(parents=True)
    tmp = pathlib.Path(tempfile.mkdtemp(prefix="humo-wayland-"))
    os.chmod(tmp, 0o700)
    socket = "teclarina-humo"
    entorno = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    entorno.update(XDG_RUNTIME_DIR=str(tmp), LC_ALL="C.UTF-8")

    weston = app = None
    try:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
             "--height=1024", "--socket=" + socket, "--idle-time=0", "--no-config", "--debug",
             "--log=" + str(salida / "weston.log")],
            env=entorno, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT,
            preexec_fn=morir_con_el_padre)
        esperar(lambda: (tmp / socket).exists() or weston.poll() is not None, 20, "weston")
        if weston.poll() is not None:
            raise Fallo("weston did not start; see weston.log")

        entorno.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        with open(salida / "programa.log", "wb") as registro:
            app = subprocess.Popen([programa], env=entorno, stdout=registro,
                                   stderr=subprocess.STDOUT, preexec_fn=morir_con_el_padre)

        def capturar():
            if app.poll() is not None:
                raise Fallo("the program ended with %d" % app.returncode)
            for vieja in tmp.glob("wayland-screenshot*.png"):
                vieja.unlink()
            subprocess.run(["weston-screenshooter"], env=entorno, cwd=tmp, timeout=20,
                           check=True, capture_output=True)
            capturas = sorted(tmp.glob("wayland-screenshot*.png"))
            if not capturas:
                raise Fallo("weston-screenshooter saved nothing")
            shutil.copy(capturas[-1], salida / "captura.png")
            franjas = franjas_navy(capturas[-1])
            return max(franjas) if franjas and max(franjas)[0] >= MINIMO_NAVY else None

        # The word: the largest band of navy, no higher than its label.
        cuenta, filas = esperar(capturar, 30, "the word in navy on weston's screen")
        print("the word: %d navy pixels in %d rows" % (cuenta, filas))
        if filas > ETIQUETA[3]:
            raise Fallo("the navy band is %d rows high, more than the word label" % filas)

        app.send_signal(signal.SIGTERM)
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            raise Fallo("the program did not end within 10 s of SIGTERM")
        if app.returncode != -signal.SIGTERM:
            raise Fallo("the program ended with %d, not by SIGTERM" % app.returncode)
        weston.send_signal(signal.SIGTERM)
        if weston.wait(10) != 0:
            raise Fallo("weston ended with %d" % weston.returncode)
        print("drawn on Wayland and ended")
    finally:
        for proceso in (app, weston):
            if proceso is not None and proceso.poll() is None:
                proceso.kill()
                proceso.wait()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except Fallo as e:
        print("FAILED:", e, file=sys.stderr)
        sys.exit(1)
