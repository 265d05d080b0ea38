"""What the tests of the children's progress share: the program started on a data folder, its
main window found among the windows, "Letra W" chosen with F2, the teacher's export read
back, and the database looked at with Python's sqlite3."""

import csv
import io
import os
import sqlite3
import subprocess
import time

import sesion

CABECERA = ["jugador", "fecha", "modo", "nivel", "palabras", "segundos", "palabras por minuto",
            "% aciertos", "teclas para practicar"]
BOM = "\ufeff".encode()
ARCHIVO = "progreso.sqlite"


def esperar_ventana_principal(s, tiempo=30):
    """Waits for the main window (the largest window that does not cover the screen, so a
    dialog over the dimmed game may be there too) and remembers it."""
    ancho, alto = (int(v) for v in s.pantalla.split("x"))

    def hay():
        v = {i: g for i, g in s.ventanas().items() if g[2:] != (ancho, alto)}
        if not v:
            return False, "no window"
        mayor = max(v, key=lambda i: v[i][2] * v[i][3])
        return v[mayor][2:] == (sesion.ANCHO, sesion.ALTO), "windows %s" % sorted(v.values())

    s.esperar("the main window, %dx%d" % (sesion.ANCHO, sesion.ALTO), hay, tiempo)
    v = s.ventanas()
    s.ventana = next(i for i, g in v.items() if g[2:] == (sesion.ANCHO, sesion.ALTO))
    s.origen = v[s.ventana][:2]


def elegir_letra_w(s):
    """F2, "w" and "Aceptar": every word is then "whisky"."""
    s.enfocar()
    s.teclas("F2")
    dx, dy, _, _ = s.esperar_dialogo()
    s.teclas("w")
    time.sleep(0.2)
    s.clic((dx, dy), sesion.BOTON_ACEPTAR)
    s.esperar_sin_dialogo()
    s.enfocar()


def terminar_con_enter(s):
    """Enter on the final message ends the program, with exit code 0."""
    time.sleep(0.8)  # the message answers to keys pressed half a second after it showed
    s.teclas("Return")
    try:
        codigo = s.app.wait(15)
    except subprocess.TimeoutExpired:
        raise sesion.Fallo("Enter on the final message did not end the program within 15 s")
    if codigo != 0:
        raise sesion.Fallo("exit code %d, expected 0" % codigo)


def correr_exportar(programa, datos, destino, entorno=None):
    """Runs --exportar with no display at all."""
    sin_pantalla = dict(entorno or os.environ)
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        sin_pantalla.pop(variable, None)
    return subprocess.run([programa, "--datos=%s" % datos, "--exportar=%s" % destino],
                          env=sin_pantalla, capture_output=True, timeout=60,
                          stdin=subprocess.DEVNULL)


def exportar(programa, datos, destino, entorno=None):
    """Runs --exportar with no display at all; returns the rows as dictionaries."""
    r = correr_exportar(programa, datos, destino, entorno)
    if r.returncode != 0:
        raise sesion.Fallo("--exportar ended with %d: %s" % (
            r.returncode, r.stderr.decode(errors="replace")[-500:]))
    crudo = destino.read_bytes()
    if not crudo.startswith(BOM):
        raise sesion.Fallo("the export does not start with a UTF-8 BOM: %r" % crudo[:10])
    filas = list(csv.reader(io.StringIO(crudo[len(BOM):].decode("utf-8")), delimiter=";"))
    if not filas or filas[0] != CABECERA:
        raise sesion.Fallo("the export's header is %r" % (filas[:1],))
    return [dict(zip(CABECERA, f)) for f in filas[1:] if f]


def consultar(ruta, sql):
    """Rows of a query on the database, opened read-only beside a running program."""
    con = sqlite3.connect("file:%s?mode=ro" % ruta, uri=True, timeout=10)
    try:
        return con.execute(sql).fetchall()
    finally:
        con.close()
