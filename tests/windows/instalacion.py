#!/usr/bin/env python3
"""The Windows installer from end to end, under wine, in a fresh prefix of its own.

    instalacion.py --instalador build/windows/Teclarina-1.0-instalador.exe

The prefix's account is "begoña"; a second account, "lucía", is added to the profile list
the way Windows writes it (%SystemDrive%\\Users\\...). Both children have progress in their
%APPDATA%\\teclarina. In turn: a silent install; an upgrade over it, which must drop the
files the older version listed and keep everything else; a move into a folder with spaces
and accents; the installer and the uninstaller refusing while the game's mutex is held; a
silent uninstall that keeps the progress; and a reinstall with an uninstall that, with
/BORRARPROGRESO, removes it from both accounts and nothing beside it.

Exits 0 when all is well, 1 listing what failed, 77 (skipped) when wine, Xvfb, a mingw-w64
compiler or the installer is missing.
"""

import argparse
import math
import ntpath
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_comun  # noqa: E402
from wine_comun import LIMITE, OMITIDA, sin_comillas  # noqa: E402


CLAVE = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Teclarina"
PERFIL_LUCIA = (r"HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\ProfileList"
                r"\S-1-5-21-0-0-0-1001")
POR_DEFECTO = r"C:\Program Files\Teclarina"
CON_ACENTOS = r"C:\Mi Colegio Ñandú\Teclarina"
ACCESOS = (r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Teclarina.lnk",
           r"C:\users\Public\Desktop\Teclarina.lnk")
# Where the shortcuts must not go: the account that happens to run the installer.
ACCESOS_PROPIOS = (r"C:\users\begoña\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"
                   r"\Teclarina.lnk", r"C:\users\begoña\Desktop\Teclarina.lnk")
# Each child's progress, and a neighbour no uninstall may touch.
PROGRESO = (r"C:\users\begoña\AppData\Roaming\teclarina\progreso.sqlite",
            r"C:\users\lucía\AppData\Roaming\teclarina\progreso.sqlite")
VECINO = r"C:\users\begoña\AppData\Roaming\otro-programa\datos.txt"
# Set down by hand: an older version's file the list names, files the list does not name
# (in the program folder and beside it), and a list line that leads out of the folder.
VIEJO = r"viejo\antiguo.dll"
AJENOS = (r"C:\Program Files\Teclarina\notas.txt", r"C:\Program Files\fuera.txt")
LINEA_FUERA = r"..\fuera.txt"
LISTA = "archivos-instalados.txt"

OCUPADO_C = r"""
#include <windows.h>
#include <stdio.h>
/* Holds the game's mutex, as the running game does, until its input closes. */
int main(void) {
    HANDLE m = CreateMutexW(NULL, FALSE, L"Global\\TeclarinaEnMarcha");
    if (!m) return 1;
    puts("listo");
    fflush(stdout);
    while (getchar() != EOF) {}
    return 0;
}
"""


class Omitida(Exception):
    pass


class Wine(wine_comun.Wine):
    """A private wine prefix for begoña on a private X display."""

    def __init__(self, tmp):
        self.xvfb, pantalla = wine_comun.xvfb_privado(tmp)
        if not self.xvfb:
            raise Omitida("Xvfb no ha podido abrir una pantalla")
        try:
            super().__init__(tmp, dict(os.environ, DISPLAY=pantalla, LC_ALL="C.UTF-8"), "begoña")
        except RuntimeError as error:
            self.cerrar()
            raise Fallo(str(error))

    def fondo(self, *argumentos):
        return self.popen(argumentos, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True)

    def cerrar(self):
        super().cerrar()
        self.xvfb.terminate()
        self.xvfb.wait()


class Fallo(Exception):
    pass


class Prueba:
    def __init__(self, wine, instalador, version, ocupado):
        self.wine, self.instalador, self.version, self.ocupado = wine, instalador, version, ocupado
        self.fallos = []
        self.contenidos = {}

    def comprobar(self, bien, que):
        if not bien:
            self.fallos.append(que)

    def etapa(self, nombre, funcion):
        funcion()
        if self.fallos:
            raise Fallo(f"{nombre}:\n  " + "\n  ".join(self.fallos))
        print(f"bien: {nombre}", flush=True)

    def existe(self, windows):
        return self.wine.ruta(windows).exists()

    def instalar(self, *argumentos):
        estado = self.wine.ejecutar(str(self.instalador), "/S", *argumentos)
        self.comprobar(estado == 0, f"el instalador ha terminado con el estado {estado}")

    def desinstalar(self, carpeta, *argumentos):
        """Runs the uninstall command the registry gives, as Windows does, and checks that
        the program, its shortcuts and its key are gone."""
        orden = (self.wine.clave(CLAVE) or {}).get("QuietUninstallString", "")
        m = re.fullmatch(r'"([^"]+)" /S', orden)
        if not m:
            raise Fallo(f"no hay una orden de desinstalación silenciosa válida: {orden!r}")
        estado = self.wine.ejecutar(m[1], "/S", *argumentos)
        self.comprobar(estado == 0, f"el desinstalador ha terminado con el estado {estado}")
        for ruta in (*(ntpath.join(carpeta, n) for n in ("teclarina.exe", "platforms", LISTA)),
                     m[1], *ACCESOS):
            self.comprobar(not self.existe(ruta), f"{ruta} sigue ahí")
        self.comprobar(self.wine.clave(CLAVE) is None, f"la clave {CLAVE} sigue ahí")

    # ------------------------------------------------------------------ what is checked

    def instalado(self, carpeta):
        """The program, its shortcuts and its registry key, all pointing at carpeta."""
        lista = self.wine.ruta(ntpath.join(carpeta, LISTA))
        nombres = lista.read_text(encoding="utf-16").splitlines() if lista.exists() else []
        rutas = [ntpath.join(carpeta, n) for n in nombres]
        self.comprobar({"teclarina.exe", r"platforms\qwindows.dll"} <= set(nombres),
                       f"la lista de {carpeta} no nombra el programa y su plugin de Windows")
        for ruta in rutas:
            self.comprobar(self.existe(ruta), f"falta {ruta}")
        for acceso in ACCESOS:
            # A shortcut holds its working folder, the program's, in UTF-16.
            self.comprobar(self.existe(acceso) and carpeta.encode("utf-16-le")
                           in self.wine.ruta(acceso).read_bytes(),
                           f"falta {acceso} o no lleva a {carpeta}")
        for acceso in ACCESOS_PROPIOS:
            self.comprobar(not self.existe(acceso), f"{acceso} es solo de una cuenta")

        clave = self.wine.clave(CLAVE) or {}
        desinstalador = re.fullmatch(r'"(.+\.exe)"', clave.get("UninstallString", ""))
        self.comprobar(desinstalador and self.existe(desinstalador.group(1))
                       and ntpath.dirname(desinstalador.group(1)) == carpeta,
                       f"UninstallString no es un desinstalador entre comillas en {carpeta}: "
                       f"{clave.get('UninstallString')!r}")
        tamano = sum(self.wine.ruta(r).stat().st_size for r in rutas if self.existe(r)) / 1024
        esperado = {
            "DisplayName": "Teclarina",
            "DisplayVersion": self.version,
            "Publisher": "Equipo de Teclarina",
            "DisplayIcon": carpeta + r"\teclarina.exe,0",
            "InstallLocation": carpeta,
            "QuietUninstallString": clave.get("UninstallString", "") + " /S",
            "NoModify": 1,
            "NoRepair": 1,
        }
        for nombre, valor in esperado.items():
            self.comprobar(clave.get(nombre) == valor,
                           f"{nombre} vale {clave.get(nombre)!r} en vez de {valor!r}")
        # In KB, give or take a rounding per file.
        self.comprobar(abs(clave.get("EstimatedSize", 0) - tamano) <= len(nombres) + 1,
                       f"EstimatedSize vale {clave.get('EstimatedSize')!r}, "
                       f"los archivos ocupan {math.ceil(tamano)} KB")

    def progreso(self, debe_quedar):
        for ruta in PROGRESO:
            archivo = self.wine.ruta(ruta)
            if debe_quedar:
                self.comprobar(archivo.exists() and archivo.read_bytes() == self.contenidos[ruta],
                               f"el progreso {ruta} ha cambiado o no está")
            else:
                self.comprobar(not archivo.parent.exists(), f"{ntpath.dirname(ruta)} sigue ahí")
        for ruta in (VECINO, *AJENOS):
            self.comprobar(self.existe(ruta), f"se ha borrado {ruta}, que no es de Teclarina")

    def foto(self, carpeta):
        """What a refused run must leave as it was: files with their times, the key."""
        raiz = self.wine.ruta(carpeta)
        archivos = {str(p.relative_to(raiz)): p.stat().st_mtime_ns for p in raiz.rglob("*")}
        accesos = {a: self.wine.ruta(a).stat().st_mtime_ns for a in ACCESOS if self.existe(a)}
        return archivos, accesos, self.wine.clave(CLAVE)

    # ------------------------------------------------------------------ the stages

    def preparar(self):
        self.comprobar(self.existe(r"C:\users\begoña"), r"wine no ha creado C:\users\begoña")
        estado = self.wine.ejecutar("reg", "add", PERFIL_LUCIA, "/v", "ProfileImagePath", "/t",
                                    "REG_EXPAND_SZ", "/d", r"%SystemDrive%\users\lucía", "/f")
        self.comprobar(estado == 0, "no se ha podido añadir la cuenta de lucía")
        for ruta in (*PROGRESO, VECINO, *AJENOS):
            archivo = self.wine.ruta(ruta)
            archivo.parent.mkdir(parents=True, exist_ok=True)
            self.contenidos[ruta] = os.urandom(4096)
            archivo.write_bytes(self.contenidos[ruta])

    def primera_instalacion(self):
        self.instalar()
        self.instalado(POR_DEFECTO)
        self.progreso(debe_quedar=True)

    def actualizacion(self):
        lista = self.wine.ruta(ntpath.join(POR_DEFECTO, LISTA))
        lista.write_text(lista.read_text(encoding="utf-16")
                         + f"{VIEJO}\r\n{LINEA_FUERA}\r\n", encoding="utf-16")
        viejo = self.wine.ruta(ntpath.join(POR_DEFECTO, VIEJO))
        viejo.parent.mkdir()
        viejo.write_bytes(b"MZ")
        self.instalar()
        self.instalado(POR_DEFECTO)
        self.comprobar(not viejo.parent.exists(),
                       f"{ntpath.join(POR_DEFECTO, VIEJO)}, de la versión anterior, sigue ahí")
        self.progreso(debe_quedar=True)

    def traslado(self):
        self.instalar(*sin_comillas("/D=" + CON_ACENTOS))
        self.instalado(CON_ACENTOS)
        for nombre in ("teclarina.exe", LISTA, r"platforms\qwindows.dll"):
            ruta = ntpath.join(POR_DEFECTO, nombre)
            self.comprobar(not self.existe(ruta), f"{ruta} sigue ahí tras instalar en otro sitio")
        self.progreso(debe_quedar=True)

    def juego_abierto(self):
        desinstalador = re.fullmatch(r'"(.+)"', self.wine.clave(CLAVE)["UninstallString"])[1]
        casos = (
            ("el instalador", (str(self.instalador), "/S")),
            # _?= keeps the uninstaller in place, so that its exit status is seen.
            ("el desinstalador", (desinstalador, "/S", *sin_comillas("_?=" + CON_ACENTOS))),
        )
        juego = self.wine.fondo(str(self.ocupado))
        try:
            if juego.stdout.readline().strip() != "listo":
                raise Fallo("el programa que hace de juego abierto no ha arrancado")
            for nombre, orden in casos:
                antes = self.foto(CON_ACENTOS)
                estado = self.wine.ejecutar(*orden, esperar=False)
                self.comprobar(estado != 0, f"{nombre} ha terminado bien con el juego abierto")
                self.comprobar(self.foto(CON_ACENTOS) == antes,
                               f"{nombre} ha cambiado la instalación con el juego abierto")
        finally:
            juego.stdin.close()
            juego.wait(LIMITE)
        self.wine.esperar()
        # Closed, the same run goes through: the refusal was the game's doing.
        self.instalar()
        self.instalado(CON_ACENTOS)

    def desinstalacion(self):
        self.desinstalar(CON_ACENTOS)
        self.comprobar(not self.existe(CON_ACENTOS), f"{CON_ACENTOS} sigue ahí")
        self.progreso(debe_quedar=True)

    def borrar_progreso(self):
        self.instalar()
        self.instalado(POR_DEFECTO)
        self.desinstalar(POR_DEFECTO, "/BORRARPROGRESO")
        self.progreso(debe_quedar=False)


def compilar_ocupado(tmp):
    compilador = next((c for c in ("x86_64-w64-mingw32-gcc-posix", "x86_64-w64-mingw32-gcc")
                       if shutil.which(c)), None)
    if not compilador:
        raise Omitida("falta el compilador x86_64-w64-mingw32-gcc (paquete gcc-mingw-w64)")
    fuente, programa = tmp / "ocupado.c", tmp / "ocupado.exe"
    fuente.write_text(OCUPADO_C)
    subprocess.run([compilador, "-O2", "-o", str(programa), str(fuente)], check=True)
    return programa


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumentos.add_argument("--instalador", required=True, type=pathlib.Path)
    instalador = argumentos.parse_args().instalador.resolve()
    if not instalador.is_file():
        raise Omitida(f"no está el instalador {instalador}")
    version = re.fullmatch(r"Teclarina-(.+)-instalador\.exe", instalador.name)
    if not version:
        raise Fallo(f"el nombre {instalador.name} no dice la versión "
                    "(Teclarina-VERSIÓN-instalador.exe)")
    for herramienta in ("wineboot", "wineserver", "Xvfb"):
        if not shutil.which(herramienta):
            raise Omitida(f"falta {herramienta} (scripts/setup.sh windows lo instala)")
    if not any(shutil.which(w) for w in ("wine64", "wine")):
        raise Omitida("falta wine (scripts/setup.sh windows lo instala)")

    with tempfile.TemporaryDirectory(prefix="teclarina-instalacion-") as nombre:
        tmp = pathlib.Path(nombre)
        ocupado = compilar_ocupado(tmp)
        wine = Wine(tmp)
        try:
            prueba = Prueba(wine, instalador, version[1], ocupado)
            for etapa in (("preparar el prefijo", prueba.preparar),
                          ("instalación silenciosa", prueba.primera_instalacion),
                          ("actualización encima", prueba.actualizacion),
                          ("instalación en " + CON_ACENTOS, prueba.traslado),
                          ("rechazo con el juego abierto", prueba.juego_abierto),
                          ("desinstalación que conserva el progreso", prueba.desinstalacion),
                          ("desinstalación con /BORRARPROGRESO", prueba.borrar_progreso)):
                prueba.etapa(*etapa)
        finally:
            wine.cerrar()


if __name__ == "__main__":
    try:
        main()
    except Omitida as motivo:
        print(f"Prueba omitida: {motivo}.")
        sys.exit(OMITIDA)
    except Fallo as fallo:
        print(f"FALLO: {fallo}")
        sys.exit(1)
    except subprocess.TimeoutExpired as colgado:
        print(f"FALLO: no ha terminado en {LIMITE} s: {' '.join(map(str, colgado.cmd))}")
        sys.exit(1)
