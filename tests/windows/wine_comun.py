"""A private wine prefix for the Windows tests: made fresh for one account, on the X display
of the environment it is given, with its own wine server, stopped by cerrar()."""

import os
import pathlib
import re
import shutil
import subprocess

OMITIDA = 77  # ctest's "skipped"
LIMITE = 300  # seconds before a wine program is taken to hang


def programa_wine():
    return next((p for p in ("/usr/lib/wine/wine64", shutil.which("wine64"), shutil.which("wine"))
                 if p and os.access(p, os.X_OK)), None)


def sin_comillas(opcion):
    """NSIS takes the rest of the line after /D= or _?=, unquoted, as the folder. Wine quotes
    an argument with spaces when it makes the Windows command line, so the words go apart
    and wine joins them with single spaces."""
    return opcion.split(" ")


def xvfb_privado(tmp):
    """An Xvfb of its own: (process, DISPLAY), or (None, None) when it did not start."""
    lectura, escritura = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escritura), "-nolisten", "tcp",
                             "-screen", "0", "1024x768x24"], pass_fds=(escritura,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(escritura)
    with os.fdopen(lectura) as fd:
        pantalla = fd.readline().strip()
    return (xvfb, ":" + pantalla) if pantalla else (None, None)


class Wine:
    def __init__(self, tmp, entorno, usuario):
        tmp = pathlib.Path(tmp)
        self.prefijo = tmp / "wine"
        self.programa = programa_wine()
        casa = tmp / "casa-wine"
        casa.mkdir()
        self.entorno = {k: v for k, v in entorno.items()
                        if not k.startswith(("WINE", "XDG_", "WAYLAND", "QT_"))}
        # Wine names the prefix's account after USER when it makes the prefix. No Mono or
        # Gecko offers, no debug chatter, and no menu entries on the host for our shortcuts.
        self.entorno.update(WINEPREFIX=str(self.prefijo), USER=usuario, LOGNAME=usuario,
                            HOME=str(casa), WINEDEBUG="-all",
                            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        # Without 32-bit wine, wineboot complains about its half and the 64-bit prefix is made
        # all the same: what counts is that the prefix is there.
        r = subprocess.run([self.programa, "wineboot", "--init"], env=self.entorno,
                           capture_output=True, timeout=LIMITE)
        self.esperar()
        if not (self.prefijo / "system.reg").is_file():
            raise RuntimeError("wine could not make its prefix: %s" % r.stderr[-2000:])
        if not (self.prefijo / "drive_c" / "users" / usuario).is_dir():
            raise RuntimeError("the prefix has no account %r" % usuario)

    def esperar(self):
        """Until every program of the prefix has ended (NSIS uninstallers go on from a copy
        in %TEMP%)."""
        subprocess.run(["wineserver", "-w"], env=self.entorno, timeout=LIMITE, check=True)

    def popen(self, orden, **opciones):
        opciones.setdefault("stdin", subprocess.DEVNULL)
        return subprocess.Popen([self.programa, *map(str, orden)], env=self.entorno, **opciones)

    def run(self, orden):
        return subprocess.run([self.programa, *map(str, orden)], env=self.entorno,
                              capture_output=True, text=True, errors="replace", timeout=LIMITE)

    def ejecutar(self, *orden, esperar=True):
        """Runs a Windows program and returns its exit status, with esperar once every
        program it started has ended too."""
        estado = self.run(orden).returncode
        if esperar:
            self.esperar()
        return estado

    def instalar(self, instalador, *opciones):
        estado = self.ejecutar(instalador, "/S", *opciones)
        if estado != 0:
            raise RuntimeError("the installer ended with %d" % estado)

    def ruta(self, windows):
        """Where a Windows path of drive C: lies on this machine."""
        unidad, resto = windows.split(":", 1)
        if unidad.lower() != "c":
            raise ValueError("only drive C: lies in the prefix: %s" % windows)
        return self.prefijo.joinpath("drive_c", *[p for p in resto.split("\\") if p])

    @staticmethod
    def windows(ruta):
        """A path of this machine as wine's programs name it, through drive Z:."""
        return "Z:" + str(pathlib.Path(ruta).resolve()).replace("/", "\\")

    def unidad(self, letra, carpeta, tipo):
        """Drive `letra`: names `carpeta`, of the type Windows reports ("network", "hd",
        "cdrom", "floppy")."""
        (self.prefijo / "dosdevices" / (letra + ":")).symlink_to(carpeta)
        if self.ejecutar("reg", "add", r"HKLM\Software\Wine\Drives", "/v", letra + ":", "/d",
                         tipo, "/f"):
            raise RuntimeError("reg add %s: failed" % letra)

    def clave(self, clave):
        """The values of a registry key as reg export writes them (in UTF-16: reg query
        answers in the console's old code page), or None without it."""
        archivo = self.ruta(r"C:\clave.reg")
        archivo.unlink(missing_ok=True)
        if self.ejecutar("reg", "export", clave, r"C:\clave.reg", "/y", esperar=False):
            return None
        valores = {}
        for linea in archivo.read_text(encoding="utf-16").splitlines():
            m = re.fullmatch(r'"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))',
                             linea)
            if m:
                nombre, texto, numero = (re.sub(r"\\(.)", r"\1", g) if g else g
                                         for g in m.groups())
                valores[nombre] = int(numero, 16) if numero else texto
        return valores

    def cerrar(self):
        subprocess.run(["wineserver", "-k"], env=self.entorno, capture_output=True, timeout=60)
