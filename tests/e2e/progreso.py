#!/usr/bin/env python3
"""A child's progress kept across starts of the real program, on a virtual X display.

In a fresh data folder, "--jugador=Ana" starts at once as Ana, with no question; she plays
a game of 24 words ("Letra W", so every word is "whisky", read from the word label's
accessible name). "--exportar", with no display, then gives one row: Ana, 24 words; an
export that cannot be done ends with status 2 and says why. Started again without
"--jugador", the game shows its first word and the "¿Quién juega?" dialog over the dimmed
game, with Ana in it; Escape plays as a guest, and a guest's words leave the database as
it was.

    progreso.py PROGRAM OUTPUT_DIR
"""

import os
import sys
import time
from datetime import datetime

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accesible  # noqa: E402
import progreso_comun as comun  # noqa: E402
import sesion  # noqa: E402

TITULO_ELEGIR = "¿Quién juega?"
TAM_ELEGIR = (720, 500)  # design pixels; the window is at scale 1 on this screen


def suma_pulsaciones(ruta):
    return comun.consultar(ruta, "SELECT count(*), coalesce(sum(pulsaciones), 0) FROM teclas")[0]


def probar(s):
    datos = s.tmp / "datos"
    datos.mkdir()
    base = datos / comun.ARCHIVO
    s.arrancar_x()

    s.paso("--jugador=Ana starts the game at once")
    s.arrancar_programa("--datos=%s" % datos, "--jugador=Ana")
    comun.esperar_ventana_principal(s)
    s.esperar_palabra("the first word on the word label", 30)
    time.sleep(1)  # time enough for a dialog that should not come
    if len(s.ventanas()) != 1:
        raise sesion.Fallo("a dialog came although --jugador named the child: windows %s"
                           % sorted(s.ventanas().values()))

    s.paso("a game of 24 words with \"Letra W\"")
    comun.elegir_letra_w(s)
    palabra = s.esperar_palabra("the first word after the settings")
    for numero in range(1, sesion.PALABRAS_POR_PARTIDA + 1):
        if palabra != sesion.PALABRA:
            raise sesion.Fallo("word %d is %r with \"Letra W\"" % (numero, palabra))
        s.escribir_palabra(palabra)
        if numero < sesion.PALABRAS_POR_PARTIDA:
            palabra = s.esperar_palabra("the word after word %d" % numero)
    s.esperar_dialogo()
    if not base.exists():
        raise sesion.Fallo("no %s in the data folder after a finished game: %s"
                           % (comun.ARCHIVO, sorted(p.name for p in datos.iterdir())))
    comun.terminar_con_enter(s)

    s.paso("--exportar with no display: one row, Ana's game of 24 words")
    filas = comun.exportar(s.programa, datos, s.tmp / "clase.csv", s.entorno)
    if len(filas) != 1:
        raise sesion.Fallo("the export holds %d games: %s" % (len(filas), filas))
    fila = filas[0]
    if (fila["jugador"], fila["modo"], fila["palabras"]) != ("Ana", "libre", "24"):
        raise sesion.Fallo("the export's row is %s" % fila)
    try:
        datetime.fromisoformat(fila["fecha"].replace("Z", "+00:00"))
    except ValueError:
        raise sesion.Fallo("the date %r is not ISO 8601" % fila["fecha"])
    if fila["% aciertos"] != "100" or int(fila["palabras por minuto"]) <= 0:
        raise sesion.Fallo("a game typed without a miss exported as %s" % fila)

    s.paso("--exportar that cannot be done: status 2 and one sentence, no file made")
    vacia = s.tmp / "vacia"
    vacia.mkdir()
    for carpeta, destino in ((vacia, s.tmp / "nada.csv"),  # no progress saved there yet
                             (datos, s.tmp / "no-existe" / "clase.csv")):  # nowhere to write
        r = comun.correr_exportar(s.programa, carpeta, destino, s.entorno)
        error = r.stderr.decode(errors="replace").strip()
        if r.returncode != 2 or len(error.splitlines()) != 1 or destino.exists():
            raise sesion.Fallo("--datos=%s --exportar=%s: status %d, file made: %s, said %r"
                               % (carpeta.name, destino, r.returncode, destino.exists(), error))
    if list(vacia.iterdir()):
        raise sesion.Fallo("exporting from an empty folder made %s" % list(vacia.iterdir()))

    s.paso("started again without --jugador: the first word, then \"¿Quién juega?\" over the "
           "dimmed game, with Ana in it")
    s.etiqueta, s.ultimo_nombre = None, None
    s.arrancar_programa("--datos=%s" % datos)
    comun.esperar_ventana_principal(s)
    s.esperar_palabra("the first word under the dialog", 30)
    ancho, alto = (int(v) for v in s.pantalla.split("x"))

    def dialogo_sobre_atenuado():
        tamanos = sorted(g[2:] for g in s.ventanas().values())
        return (len(tamanos) == 3 and TAM_ELEGIR in tamanos and (ancho, alto) in tamanos,
                "windows of sizes %s" % tamanos)

    s.esperar("a %dx%d dialog over a full-screen dimming" % TAM_ELEGIR, dialogo_sobre_atenuado,
              tiempo=15)
    def llamado():
        ventana = s.ventana_llamada(TITULO_ELEGIR)
        return ventana is not None, ventana

    dialogo = s.esperar("the dialog named %r" % TITULO_ELEGIR, llamado)
    s.esperar("Ana among the dialog's names", lambda: (
        any("Ana" in n for n in s.nombres(dialogo)), "names %s" % s.nombres(dialogo)))
    s.guardar("quien-juega")

    s.paso("Escape plays as a guest: the dialog goes, and a guest's words are not saved")
    antes = suma_pulsaciones(base)
    # The dialog takes the focus itself: no window manager runs here to give it.
    eleccion = next(i for i, g in s.ventanas().items() if g[2:] == TAM_ELEGIR)
    s.esperar("the keyboard's focus on the dialog", lambda: (
        s.x(["xdotool", "getwindowfocus"]).strip() == eleccion,
        "focus on window %s" % s.x(["xdotool", "getwindowfocus"]).strip()))
    time.sleep(0.8)  # the dialog answers to keys pressed half a second after it showed
    s.teclas("Escape")
    s.esperar_sin_dialogo()
    s.enfocar()
    palabra = s.palabra_actual()
    for _ in range(2):
        s.escribir_palabra(palabra)
        palabra = s.esperar_palabra("the guest's next word")
    time.sleep(0.5)
    if suma_pulsaciones(base) != antes:
        raise sesion.Fallo("a guest's words were saved: key counts %s, before %s"
                           % (suma_pulsaciones(base), antes))
    if len(comun.exportar(s.programa, datos, s.tmp / "otra.csv", s.entorno)) != 1:
        raise sesion.Fallo("a game appeared after playing as a guest")


def main():
    accesible.adoptar_huerfanos()
    return sesion.principal(__doc__, probar, "Ana's game kept, exported and offered again", ("dbus-daemon",),
                            accesible.SesionAccesible)


if __name__ == "__main__":
    sys.exit(main())
