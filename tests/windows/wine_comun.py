"""A private wine prefix for the Windows tests: made fresh for one account, on the X display
of the environment it is given, with its own wine server, stopped by terminar()."""

import os
import pathlib
import shutil
import subprocess

OMITIDA = 77  # ctest's "skipped"
LIMITE = 300  # seconds before a wine program is taken to hang


def programa_wine():
    return next((p for p in ("/usr/lib/wine/wine64", shutil.which("wine64"), shutil.which("wine"))
                 if p and os.access(p, os.X_OK)), None)


class Wine:
    def __init__(self, tmp, entorno, usuario):
        self.prefijo = pathlib.Path(tmp) / "wine"
        self.programa = programa_wine()
        # Wine names the prefix's account after USER when it makes the prefix; no Mono or
        # Gecko offers, no debug chatter.
        self.entorno = dict(entorno, WINEPREFIX=str(self.prefijo), USER=usuario,
                            LOGNAME=usuario, WINEDEBUG="-all",
                            WINEDLLOVERRIDES="mscoree,mshtml=")
        r = subprocess.run([self.programa, "wineboot", "--init"], env=self.entorno,
                           capture_output=True, timeout=LIMITE)
        self.esperar()
        if not (self.prefijo / "system.reg").is_file():
            raise RuntimeError("wine could not make its prefix: %s" % r.stderr[-2000:])
        if not (self.prefijo / "drive_c" / "users" / usuario).is_dir():
            raise RuntimeError("the prefix has no account %r" % usuario)

    def esperar(self):
        """Until every program of the prefix has ended, as after an installer."""
        subprocess.run(["wineserver", "-w"], env=self.entorno, timeout=LIMITE)

    def popen(self, orden, **opciones):
        return subprocess.Popen([self.programa, *orden], env=self.entorno,
                                stdin=subprocess.DEVNULL, **opciones)

    def run(self, orden):
        return subprocess.run([self.programa, *orden], env=self.entorno, capture_output=True,
                              text=True, errors="replace", timeout=LIMITE)

    def instalar(self, instalador, *opciones):
        r = self.run([str(instalador), "/S", *opciones])
        self.esperar()
        if r.returncode != 0:
            raise RuntimeError("the installer ended with %d" % r.returncode)

    def unix(self, ruta):
        """Where a Windows path of drive C: lies on this machine."""
        unidad, resto = ruta.split(":", 1)
        if unidad.lower() != "c":
            raise ValueError("only drive C: lies in the prefix: %s" % ruta)
        return self.prefijo / "drive_c" / pathlib.PureWindowsPath(resto.lstrip("\\")).as_posix()

    @staticmethod
    def windows(ruta):
        """A path of this machine as wine's programs name it, through drive Z:."""
        return "Z:" + str(pathlib.Path(ruta).resolve()).replace("/", "\\")

    def unidad(self, letra, carpeta, tipo):
        """Drive `letra`: names `carpeta`, of the type Windows reports ("network", "hd",
        "cdrom", "floppy")."""
        (self.prefijo / "dosdevices" / (letra + ":")).symlink_to(carpeta)
        r = self.run(["reg", "add", r"HKLM\Software\Wine\Drives", "/v", letra + ":", "/d", tipo,
                      "/f"])
        if r.returncode != 0:
            raise RuntimeError("reg add failed: %s" % r.stderr)

    def terminar(self):
        subprocess.run(["wineserver", "-k"], env=self.entorno, capture_output=True, timeout=60)
