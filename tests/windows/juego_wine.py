#!/usr/bin/env python3
"""The Windows build played as a child plays it, under wine on a virtual X display.

    juego_wine.py INSTALLER OUTPUT_DIR

In a fresh wine prefix whose account is "begoña": a silent install; the game started from
where it was installed, as Ana, with a one-word list ("cañón": an ñ, and the ó through the
dead key of Spain's layout); the window maps with its title; the list's preview is taken
with Enter; 24 words typed through X; Enter on the final message ends the program with
status 0. Then `--exportar` writes a CSV holding Ana's game, the progress file lies in
%APPDATA%, and a data folder on a drive wine calls a network drive keeps the rollback
journal where a local one has WAL. The uninstaller waits while the game runs, and the portable
zip keeps its progress beside the program.

Exits 77 (skipped) when wine or the installer is missing.
"""

import csv
import io
import os
import pathlib
import shutil
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sesion import (PALABRAS_POR_PARTIDA, TAM_DIALOGO, TITULO, Fallo, Sesion, ejecutar,  # noqa: E402
                    faltan_herramientas)
from wine_comun import OMITIDA, Wine, sin_comillas  # noqa: E402

PALABRA = "cañón"
TECLAS = ["c", "a", "ntilde", "dead_acute", "o", "n"]
INSTALADO = r"C:\Program Files\Teclarina\teclarina.exe"


class SesionWine(Sesion):
    """A Sesion whose program is the installed teclarina.exe, run by wine."""

    def __init__(self, instalador, salida):
        super().__init__(None, salida)
        self.instalador = instalador
        self.wine = None

    def arrancar_x(self):
        super().arrancar_x()
        try:
            self.wine = Wine(self.tmp, self.entorno, usuario="begoña")
        except RuntimeError as error:
            raise Fallo(str(error))

    def instalar(self):
        try:
            self.wine.instalar(self.instalador)
        except RuntimeError as error:
            raise Fallo(str(error))

    def arrancar_programa(self, *argumentos):
        self.app = self.wine.popen([INSTALADO, *argumentos],
                                   stdout=open(self.tmp / "programa.out", "wb"),
                                   stderr=open(self.tmp / "programa.err", "wb"))

    def ventanas(self):
        """As Sesion's, but a window wine destroys while it is looked at is left out."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                           env=self.entorno, capture_output=True, timeout=20)
        vistas = {}
        for ventana in r.stdout.decode().split():
            try:
                vistas[ventana] = self.geometria(ventana)
            except Fallo:
                continue
        return vistas

    def cerrar(self):
        if self.wine:
            self.wine.cerrar()
        super().cerrar()


def cabecera_sqlite(ruta):
    """SQLite's file format numbers at bytes 18 and 19: 2 for WAL, 1 for the rollback
    journal."""
    with open(ruta, "rb") as f:
        return f.read(20)[18]


def jugar(s):
    s.paso("a fresh prefix for begoña and a silent install")
    s.arrancar_x()
    s.instalar()
    if not s.wine.ruta(INSTALADO).is_file():
        raise Fallo("no %s after a silent install" % INSTALADO)

    s.paso("the game as Ana with a one-word list: the window maps with its title")
    lista = s.tmp / "lista.txt"
    lista.write_text(PALABRA + "\n", encoding="utf-8")
    s.arrancar_programa("--jugador=Ana", "--palabras=" + s.wine.windows(lista))

    def principal_y_vista_previa():
        v = s.ventanas()
        return len(v) >= 2, "windows %s" % sorted(v.values())

    s.esperar("the main window and the list's preview", principal_y_vista_previa, tiempo=90)
    titulos = {s.x(["xdotool", "getwindowname", v]).rstrip("\n"): v for v in s.ventanas()}
    if TITULO not in titulos:
        raise Fallo("no window titled %r among %s" % (TITULO, sorted(titulos)))
    s.ventana = titulos[TITULO]
    s.guardar("ventana")

    s.paso("Enter takes the list")
    s.teclas("Return")
    s.esperar("only the main window", lambda: (list(s.ventanas()) == [s.ventana],
                                               "windows %s" % sorted(s.ventanas().values())),
              tiempo=20)
    s.enfocar()

    s.paso("24 words typed through X, with ñ and the dead key")
    for hechas in range(PALABRAS_POR_PARTIDA):
        s.teclas(*TECLAS)
        time.sleep(0.3)
        if hechas == 5:
            s.guardar("jugando")
    s.esperar("the final message over the dimmed game",
              lambda: (any(g[2:] == TAM_DIALOGO for g in s.ventanas().values()),
                       "windows %s" % sorted(s.ventanas().values())), tiempo=20)
    time.sleep(1)  # wine hands the new dialog the keyboard once it is shown
    s.guardar("final")

    s.paso("Enter on the final message ends the program with status 0")
    s.teclas("Return")
    try:
        codigo = s.app.wait(60)
    except subprocess.TimeoutExpired:
        raise Fallo("the program still runs 60 s after Enter on the final message")
    if codigo != 0:
        raise Fallo("exit code %d, expected 0" % codigo)

    s.paso("--exportar writes Ana's game; the progress lies in begoña's %APPDATA%")
    progreso = s.wine.ruta(r"C:\users\begoña\AppData\Roaming\teclarina\progreso.sqlite")
    if not progreso.is_file():
        raise Fallo("no progress file at %s" % progreso)
    exportado = s.tmp / "clase.csv"
    r = s.wine.run([INSTALADO, "--exportar=" + s.wine.windows(exportado)])
    if r.returncode != 0:
        raise Fallo("--exportar ended with %d: %s" % (r.returncode, r.stderr))
    texto = exportado.read_bytes().decode("utf-8")
    if not texto.startswith("\ufeff"):
        raise Fallo("the export has no BOM")
    filas = list(csv.DictReader(io.StringIO(texto[1:]), delimiter=";"))
    de_ana = [f for f in filas if f["jugador"] == "Ana"]
    if len(de_ana) != 1 or de_ana[0]["palabras"] != str(PALABRAS_POR_PARTIDA):
        raise Fallo("expected one game of Ana's with %d words, exported %s"
                    % (PALABRAS_POR_PARTIDA, filas))
    with sqlite3.connect(progreso) as bd:
        nombres = [n for (n,) in bd.execute("SELECT nombre FROM perfiles")]
    if nombres != ["Ana"]:
        raise Fallo("profiles in the file: %s" % nombres)

    s.paso("the running game holds off the uninstaller")
    s.arrancar_programa("--sonido=ninguno")
    s.esperar("the game's window", lambda: (len(s.ventanas()) == 1, "windows %s"
                                            % sorted(s.ventanas().values())), tiempo=60)
    # _?= keeps the uninstaller in place, so that its exit status is seen.
    desinstalar = [r"C:\Program Files\Teclarina\Desinstalar.exe", "/S",
                   *sin_comillas(r"_?=C:\Program Files\Teclarina")]
    if s.wine.run(desinstalar).returncode == 0 or not s.wine.ruta(INSTALADO).is_file():
        raise Fallo("the uninstaller went ahead while the game was running")
    s.app.terminate()
    s.app.wait(30)

    s.paso("the portable copy keeps its progress in the datos folder beside it")
    portatil = s.tmp / "memoria"
    zip_portatil = s.instalador.with_name(s.instalador.name.replace("-instalador.exe",
                                                                    "-portable.zip"))
    shutil.unpack_archive(zip_portatil, portatil)
    programa = portatil / "Teclarina" / "teclarina.exe"
    s.app = s.wine.popen([s.wine.windows(programa), "--jugador=Pepe", "--sonido=ninguno"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    archivo = portatil / "Teclarina" / "datos" / "progreso.sqlite"
    s.esperar("the progress file beside the program",
              lambda: (archivo.is_file(), "none in %s" % archivo.parent), tiempo=60)
    s.app.terminate()
    s.app.wait(30)

    s.paso("a network drive keeps the rollback journal, a local one WAL")
    red = s.tmp / "servidor"
    red.mkdir()
    s.wine.unidad("n", red, "network")
    for carpeta, archivo, esperado in (
            (r"C:\aula", s.wine.ruta(r"C:\aula\progreso.sqlite"), 2),
            (r"N:\aula", red / "aula" / "progreso.sqlite", 1)):
        s.arrancar_programa("--datos=" + carpeta, "--jugador=Luis", "--sonido=ninguno")
        s.esperar("the progress file in %s" % carpeta,
                  lambda: (archivo.is_file() and archivo.stat().st_size > 100, "none yet"),
                  tiempo=60)
        time.sleep(1)  # the store's first transaction, done after the first frame
        s.app.terminate()
        s.app.wait(30)
        if cabecera_sqlite(archivo) != esperado:
            raise Fallo("%s: journal format %d, expected %d (2 WAL, 1 rollback)"
                        % (carpeta, cabecera_sqlite(archivo), esperado))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    instalador = pathlib.Path(sys.argv[1])
    if not instalador.is_file():
        print("Omitida: no hay instalador en %s (make windows)" % instalador)
        return OMITIDA
    if faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo", "wine")):
        return OMITIDA
    s = SesionWine(instalador.resolve(), pathlib.Path(sys.argv[2]))
    return ejecutar(s, jugar, "the Windows build installed, played and exported under wine")


if __name__ == "__main__":
    sys.exit(main())
