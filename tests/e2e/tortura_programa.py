#!/usr/bin/env python3
"""The real program killed with SIGKILL at random moments, 50 times, on one data folder, on
a virtual X display: while it opens the database, while a word is typed, and as a game's
last word ends it (the game being saved). After each kill the database passes
"PRAGMA integrity_check", every game whose final message was seen on screen is there, no
game is there that was never finished, and words are saved whole (each "whisky" adds six
right key presses).

Each start plays as "--jugador=Tor" with "Letra W" (every word "whisky").

    tortura_programa.py PROGRAM OUTPUT_DIR

The random start is printed; TORTURA_SEMILLA repeats a run.
"""

import os
import pathlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import progreso_comun as comun  # noqa: E402
import sesion  # noqa: E402

MATANZAS = 50
TECLAS_POR_PALABRA = len(sesion.PALABRA)
# How the kills are shared out: while the program starts, while a word is typed, and as the
# game's last word ends it.
TIPOS = {"arranque": 1, "palabra": 2, "guardado": 2}


def leer(datos):
    """integrity_check, games and right key presses of a copy of the database (with its journal),
    so that the program's next start still finds the file as the kill left it."""
    if not (datos / comun.ARCHIVO).exists():
        return "ok", 0, 0
    with tempfile.TemporaryDirectory(prefix="teclarina-copia-") as copia:
        for archivo in datos.iterdir():
            if archivo.name.startswith(comun.ARCHIVO):
                shutil.copy(archivo, copia)
        con = sqlite3.connect(os.path.join(copia, comun.ARCHIVO))
        try:
            integridad = con.execute("PRAGMA integrity_check").fetchone()[0]
            tablas = {f[0] for f in con.execute("SELECT name FROM sqlite_master")}
            if not {"partidas", "teclas"} <= tablas:
                return integridad, 0, 0  # killed while the tables were being made
            partidas = con.execute("SELECT count(*) FROM partidas").fetchone()[0]
            pulsaciones = con.execute(
                "SELECT coalesce(sum(pulsaciones - fallos), 0) FROM teclas").fetchone()[0]
            return integridad, partidas, pulsaciones
        finally:
            con.close()


def hay_mensaje_final(s):
    return any(g[2:] == sesion.TAM_DIALOGO for g in s.ventanas().values())


def ronda(s, datos, azar, tipo):
    """Starts the program, plays as the kind of kill asks and kills it. Returns whether the
    final message was on screen before the kill, and how many whole words were typed."""
    s.arrancar_programa("--datos=%s" % datos, "--jugador=Tor")
    if tipo == "arranque":
        time.sleep(azar.uniform(0.0, 1.5))
        s.app.send_signal(signal.SIGKILL)
        return False, 0
    comun.esperar_ventana_principal(s)
    comun.elegir_letra_w(s)
    visto = False
    if tipo == "palabra":
        palabras = azar.randrange(0, sesion.PALABRAS_POR_PARTIDA)
        texto = sesion.PALABRA * palabras + sesion.PALABRA[:azar.randrange(1, 6)]
        escritura = subprocess.Popen(["xdotool", "type", "--delay", "12", texto], env=s.entorno)
        time.sleep(azar.uniform(0.0, len(texto) * 0.014))
        s.app.send_signal(signal.SIGKILL)
        escritura.terminate()
        escritura.wait(10)
        # Stopped between a key's press and its release, it leaves the key held down, which
        # the server would repeat into the next start.
        subprocess.run(["xdotool", "keyup", *sorted(set(sesion.PALABRA))], env=s.entorno,
                       check=True, timeout=20)
    else:
        palabras = sesion.PALABRAS_POR_PARTIDA
        s.x(["xdotool", "type", "--delay", "12", sesion.PALABRA * palabras], tiempo=60)
        # Right after the last key the game is being saved: a kill then comes unwatched.
        # Later ones wait for the message, which shows once it is saved.
        if azar.random() < 0.5:
            time.sleep(azar.uniform(0.0, 0.03))
        else:
            fin = time.monotonic() + azar.uniform(0.03, 1.0)
            while not visto and time.monotonic() < fin:
                visto = hay_mensaje_final(s)
            time.sleep(max(0.0, fin - time.monotonic()))
        s.app.send_signal(signal.SIGKILL)
    s.app.wait(10)
    return visto, palabras


def probar(s):
    datos = s.tmp / "datos"
    datos.mkdir()
    semilla = int(os.environ.get("TORTURA_SEMILLA", time.time_ns() % 1000000))
    print("semilla", semilla, flush=True)
    azar = random.Random(semilla)
    s.arrancar_x()

    partidas, pulsaciones = 0, 0
    por_tipo = {"arranque": 0, "palabra": 0, "guardado": 0}
    mensajes = 0
    for numero in range(MATANZAS):
        # The first start creates the file: it is killed on the way.
        tipo = "arranque" if numero == 0 else azar.choices(list(TIPOS), list(TIPOS.values()))[0]
        s.paso("kill %d: %s" % (numero + 1, tipo))
        visto, palabras = ronda(s, datos, azar, tipo)
        por_tipo[tipo] += 1
        mensajes += visto
        # The file as the kill left it, kept for a failure to be looked into.
        shutil.rmtree(s.salida / "datos", ignore_errors=True)
        shutil.copytree(datos, s.salida / "datos")
        integridad, partidas_ahora, pulsaciones_ahora = leer(datos)
        if integridad != "ok":
            raise sesion.Fallo("integrity_check says %r" % integridad)
        nuevas = partidas_ahora - partidas
        if visto and nuevas != 1:
            raise sesion.Fallo("the final message was on screen, and %d games were added"
                               % nuevas)
        if not 0 <= nuevas <= (1 if palabras == sesion.PALABRAS_POR_PARTIDA else 0):
            raise sesion.Fallo("%d games added after %d words typed" % (nuevas, palabras))
        sumadas = pulsaciones_ahora - pulsaciones
        if sumadas % TECLAS_POR_PALABRA or not 0 <= sumadas <= TECLAS_POR_PALABRA * palabras:
            raise sesion.Fallo("%d right key presses added after %d words of %d keys typed"
                               % (sumadas, palabras, TECLAS_POR_PALABRA))
        partidas, pulsaciones = partidas_ahora, pulsaciones_ahora

    apartados = [p.name for p in datos.iterdir() if not p.name.startswith(comun.ARCHIVO)]
    if apartados:
        raise sesion.Fallo("files set aside as damaged or foreign: %s" % apartados)
    if mensajes < 3 or pulsaciones == 0:
        raise sesion.Fallo("too few games and words got through to judge: %d final messages, "
                           "%d key presses" % (mensajes, pulsaciones))
    print("kills %s; %d games kept, %d of them seen finished; %d words kept"
          % (por_tipo, partidas, mensajes, pulsaciones // TECLAS_POR_PALABRA))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if sesion.faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo")):
        return 1
    s = sesion.Sesion(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]))
    return sesion.ejecutar(s, probar, "%d kills survived" % MATANZAS)


if __name__ == "__main__":
    sys.exit(main())
