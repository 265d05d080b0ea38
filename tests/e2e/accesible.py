"""The program's accessible objects, read as a screen reader reads them: a session bus of its
own carries the accessibility bus, the program is told to publish its objects there, and
the script asks for them through AT-SPI (python3-gi with gir1.2-atspi-2.0).

A session made with SesionAccesible reads the word to type from the word label's name,
"Escribe: <word>", which changes with each new word ("Escribe otra vez: <word>" when the
same word comes twice in a row), and finds windows and their items by name.
"""

import ctypes
import os
import re

import sesion
from lector_pantalla import recoger_huerfanos

PALABRA_ETIQUETA = re.compile(r"^Escribe(?: otra vez)?: (.+)$")

# Keys that type a character on a Spanish keyboard: the letter's own key, or a dead key and
# the vowel.
TECLAS = {"ñ": ["ntilde"], "ü": ["dead_diaeresis", "u"], " ": ["space"]}
for _vocal, _acentuada in zip("aeiou", "áéíóú"):
    TECLAS[_acentuada] = ["dead_acute", _vocal]
    TECLAS[_acentuada.upper()] = ["dead_acute", "shift+" + _vocal]
TECLAS["Ñ"] = ["shift+ntilde"]


def teclas_de(palabra):
    teclas = []
    for letra in palabra:
        if letra in TECLAS:
            teclas += TECLAS[letra]
        elif letra.isupper():
            teclas.append("shift+" + letra.lower())
        else:
            teclas.append(letra)
    return teclas


def adoptar_huerfanos():
    """The bus starts helpers of its own (the accessibility bus and its registry), which
    this process adopts when their parents end, so that none outlives the test; cerrar()
    ends and reaps them."""
    ctypes.CDLL(None).prctl(36, 1)  # PR_SET_CHILD_SUBREAPER


class SesionAccesible(sesion.Sesion):
    """A session whose display has a session bus, and whose program publishes its
    accessible objects on it."""

    def __init__(self, programa, salida, **opciones):
        super().__init__(programa, salida, **opciones)
        self.atspi = None
        self.etiqueta = None  # the word label, once found
        self.ultimo_nombre = None

    def arrancar_x(self):
        super().arrancar_x()
        self.arrancar_bus()
        self.entorno["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # AT-SPI finds the accessibility bus through the session bus and the display of
        # this process's environment, read when it starts.
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY"):
            os.environ[variable] = self.entorno[variable]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        Atspi.init()
        self.atspi = Atspi

    def cerrar(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(5)
            except Exception:
                self.app.kill()
                self.app.wait()
        super().cerrar()
        recoger_huerfanos()

    # -- the tree

    def aplicacion(self):
        escritorio = self.atspi.get_desktop(0)
        for i in range(escritorio.get_child_count()):
            app = escritorio.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.app.pid:
                    return app
            except Exception:  # an application that went away meanwhile
                continue
        return None

    def buscar(self, raiz, condicion, profundidad=12):
        """The first object under raiz (depth first) for which condicion(object) holds."""
        if raiz is None or profundidad < 0:
            return None
        try:
            if condicion(raiz):
                return raiz
            hijos = [raiz.get_child_at_index(i) for i in range(raiz.get_child_count())]
        except Exception:  # an object that went away while it was read
            return None
        for hijo in hijos:
            hallado = self.buscar(hijo, condicion, profundidad - 1)
            if hallado is not None:
                return hallado
        return None

    def nombres(self, raiz, profundidad=12):
        """Every name under raiz, for a failure's message or a check on a whole window."""
        vistos = []

        def anotar(objeto):
            objeto.clear_cache()
            if objeto.get_name():
                vistos.append(objeto.get_name())
            return False

        self.buscar(raiz, anotar, profundidad)
        return vistos

    def ventana_llamada(self, nombre):
        """The program's top-level window with this accessible name, or None."""
        app = self.aplicacion()
        if app is None:
            return None
        for i in range(app.get_child_count()):
            hija = app.get_child_at_index(i)
            if hija is not None:
                hija.clear_cache()
                if hija.get_name() == nombre:
                    return hija
        return None

    def nombre_etiqueta(self):
        if self.etiqueta is None:
            app = self.aplicacion()
            self.etiqueta = self.buscar(app, lambda o: (
                o.get_role() == self.atspi.Role.LABEL
                and PALABRA_ETIQUETA.match(o.get_name() or "") is not None))
            if self.etiqueta is None:
                return None
        self.etiqueta.clear_cache()
        return self.etiqueta.get_name()

    def esperar_palabra(self, que, tiempo=15.0):
        """Waits for the word label to name a word other than the one last read; returns
        the word."""
        def nueva():
            nombre = self.nombre_etiqueta()
            m = PALABRA_ETIQUETA.match(nombre or "")
            return (m is not None and nombre != self.ultimo_nombre), "label named %r" % nombre

        self.esperar(que, nueva, tiempo)
        self.ultimo_nombre = self.nombre_etiqueta()
        return PALABRA_ETIQUETA.match(self.ultimo_nombre).group(1)

    def palabra_actual(self):
        m = PALABRA_ETIQUETA.match(self.nombre_etiqueta() or "")
        if m is None:
            raise sesion.Fallo("the word label is named %r" % self.nombre_etiqueta())
        return m.group(1)

    def escribir_palabra(self, palabra):
        self.teclas(*teclas_de(palabra))
