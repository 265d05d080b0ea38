#!/usr/bin/env python3
"""Kills progreso_tortura with SIGKILL at random moments, 50 times, on one database, and
after each kill checks that the file is whole and holds every word and game the tool had
reported saved, and nothing it had not begun to save. Then runs two copies at once and
checks that both finish and everything of both is there.

Usage: tortura.py PROGRESO_TORTURA WORK_DIR"""
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

# Presses of each key in each of the tool's words.
PULSACIONES_POR_PALABRA = {"letraA": 3, "letraS": 2}
MATANZAS = 50


def fallar(mensaje):
    print("FAIL:", mensaje)
    sys.exit(1)


def leer(ruta):
    """integrity_check, words counted by their keys' presses, and the games' markers."""
    if not os.path.exists(ruta):
        return "ok", 0, set()
    con = sqlite3.connect(ruta)
    try:
        integridad = con.execute("PRAGMA integrity_check").fetchone()[0]
        tablas = {f[0] for f in con.execute("SELECT name FROM sqlite_master")}
        if "teclas" not in tablas:
            return integridad, 0, set()
        cuentas = dict(con.execute("SELECT tecla, pulsaciones FROM teclas"))
        # A word is saved whole or not at all: both keys tell the same count.
        porTecla = {cuentas.get(t, 0) / n for t, n in PULSACIONES_POR_PALABRA.items()}
        if len(porTecla) != 1:
            return f"half a word saved: {cuentas}", 0, set()
        palabras = int(porTecla.pop())
        partidas = {f[0] for f in con.execute("SELECT teclas_practicar FROM partidas")}
        return integridad, palabras, partidas
    finally:
        con.close()


def main():
    herramienta, trabajo = sys.argv[1], sys.argv[2]
    carpeta = os.path.join(trabajo, "datos")
    shutil.rmtree(carpeta, ignore_errors=True)
    os.makedirs(carpeta)
    ruta = os.path.join(carpeta, "progreso.sqlite")
    semilla = int(os.environ.get("TORTURA_SEMILLA", time.time_ns() % 1000000))
    print("semilla", semilla)
    azar = random.Random(semilla)

    palabras_antes, partidas_antes = 0, set()
    en_medio = {"palabra": 0, "partida": 0}
    for ronda in range(MATANZAS):
        proceso = subprocess.Popen([herramienta, carpeta, str(ronda)], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        # The first moments include opening and creating the file, later ones a stream of
        # saves: some kills land while a game is being saved.
        time.sleep(azar.uniform(0.0, 0.25))
        proceso.send_signal(signal.SIGKILL)
        salida, error = proceso.communicate(timeout=10)
        if proceso.returncode != -signal.SIGKILL:
            fallar(f"round {ronda}: ended by itself with {proceso.returncode}: {error}")
        lineas = salida.splitlines()
        palabras = sum(1 for l in lineas if l.startswith("palabra "))
        empezadas = {l.split()[1] for l in lineas if l.startswith("empieza ")}
        hechas = {l.split()[1] for l in lineas if l.startswith("partida ")}

        integridad, palabras_ahora, partidas_ahora = leer(ruta)
        if integridad != "ok":
            fallar(f"round {ronda}: integrity_check says {integridad}")
        nuevas = partidas_ahora - partidas_antes
        if not hechas <= nuevas:
            fallar(f"round {ronda}: saved games missing: {sorted(hechas - nuevas)}")
        if not nuevas <= empezadas:
            fallar(f"round {ronda}: games never begun: {sorted(nuevas - empezadas)}")
        # One word may have been committed just before the kill, before its line was written.
        sumadas = palabras_ahora - palabras_antes
        if not palabras <= sumadas <= palabras + 1:
            fallar(f"round {ronda}: {palabras} words reported, {sumadas} in the file")
        en_medio["palabra"] += sumadas - palabras
        en_medio["partida"] += len(nuevas - hechas)
        palabras_antes, partidas_antes = palabras_ahora, partidas_ahora

    apartados = [n for n in os.listdir(carpeta) if "danado" in n]
    if apartados:
        fallar(f"the file was taken for damaged: {apartados}")
    if palabras_antes == 0 or not partidas_antes:
        fallar("the kills never let a word and a game through")
    print(f"{MATANZAS} kills: {palabras_antes} words and {len(partidas_antes)} games kept, "
          f"caught mid-save: {en_medio['palabra']} words, {en_medio['partida']} games")

    # Two copies of the game on one file, both saving as fast as they can.
    copias = [subprocess.Popen([herramienta, carpeta, f"copia{i}", "40"], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True) for i in range(2)]
    for i, copia in enumerate(copias):
        salida, error = copia.communicate(timeout=60)
        if copia.returncode != 0:
            fallar(f"copy {i} ended with {copia.returncode}: {error}")
    integridad, palabras, partidas = leer(ruta)
    if integridad != "ok":
        fallar(f"two copies: integrity_check says {integridad}")
    esperadas = {f"copia{i}-{g}" for i in range(2) for g in range(40)}
    if not esperadas <= partidas or palabras != palabras_antes + 2 * 40 * 4:
        fallar(f"two copies: {len(esperadas - partidas)} games and "
               f"{palabras_antes + 320 - palabras} words missing")
    print("two copies at once: 80 games and 320 words, all kept")


if __name__ == "__main__":
    main()
