#!/usr/bin/env python3
"""The real program played with the Orca screen reader running, on a virtual X display.

A session bus carries the accessibility bus; Orca runs with a debug log, which shows each
thing it speaks as a "SPEECH OUTPUT" line (with or without a speech synthesiser). The test
plays as a blind child would: it types each word that Orca says, "Escribe: casa", and
waits for Orca to say the next one. Orca reads the final message with its figures and the
key missed; Alt+E starts another game. F2 opens the settings, where Orca reads the letter
list with its value and the letter picked; with "Letra W" every word is "whisky", and Orca
still says each one. At the end of that game Enter ends the program, although Orca passes
the keys on without their time.

    lector_pantalla.py PROGRAM OUTPUT_DIR

OUTPUT_DIR receives the screenshots of a failing step, the program's output and Orca's log.
"""

import ctypes
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sesion  # noqa: E402  (the session, screenshots and checks)

PALABRAS_POR_PARTIDA = 24
# A line of the log: the text, then the voice it was given to ({...} or None).
DICHO = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\}|None)?\r?$", re.M)
# The word, with the role of what says it: the keyboard when it gets the focus, the
# keyboard's item (a label) when a new word comes.
PALABRA_DICHA = re.compile(r"^Escribe(?: otra vez)?: (\S+?)(?: panel| label)?\.?$")

# Keys that type a character on a Spanish keyboard: the letter's own key, or a dead key and
# the vowel.
TECLAS = {"ñ": ["ntilde"], "ü": ["dead_diaeresis", "u"]}
for _vocal, _acentuada in zip("aeiou", "áéíóú"):
    TECLAS[_acentuada] = ["dead_acute", _vocal]


def copiar(maestro, destino):
    with open(destino, "ab") as f:
        while True:
            try:
                trozo = os.read(maestro, 65536)
            except OSError:  # the terminal closed
                break
            if not trozo:
                break
            f.write(trozo)
            f.flush()
    os.close(maestro)


def hijos():
    propios = []
    for entrada in os.listdir("/proc"):
        if entrada.isdigit():
            try:
                estado = pathlib.Path("/proc", entrada, "stat").read_text()
            except OSError:
                continue
            if int(estado.rsplit(")", 1)[1].split()[1]) == os.getpid():
                propios.append(int(entrada))
    return propios


def recoger_huerfanos():
    """The buses start helpers of their own (the accessibility bus, its registry), which
    this process adopts when their parents end: they end and are reaped here."""
    for pid in hijos():
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    fin = time.monotonic() + 5
    while time.monotonic() < fin:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.05)
    for pid in hijos():
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)


class SesionOrca(sesion.Sesion):
    """A session whose display has a session bus and Orca running before the program."""

    def __init__(self, programa, salida):
        super().__init__(programa, salida)
        self.orca = None
        self.terminal = None
        self.registro = self.tmp / "orca.log"
        self.leido = 0  # how much of Orca's log has been looked at
        self.pendientes = []  # what Orca said, read from the log but not yet looked at

    def arrancar_x(self):
        super().arrancar_x()
        # Orca and GLib keep settings under HOME: a fresh one, so nothing outside counts.
        inicio = self.arrancar_bus()
        # No synthesiser: Orca logs what it would say all the same. (One started here,
        # with no sound card, holds Orca up on the first word; and Orca would start one of
        # its own that outlives the test.)
        self.entorno.update(SPEECHD_ADDRESS="unix_socket:%s" % (self.tmp / "sin-voz.sock"),
                            SPEECHD_CMD="/bin/false")
        # Orca writes its log through a buffer, flushed by lines only on a terminal: a
        # pseudo-terminal copied to the log file shows each line as Orca writes it.
        maestro, self.terminal = os.openpty()
        tty.setraw(self.terminal)
        threading.Thread(target=copiar, args=(maestro, self.registro), daemon=True).start()
        self.orca = self.auxiliar(["orca", "--replace",
                                   "--debug-file=%s" % os.ttyname(self.terminal),
                                   "-u", str(inicio / "orca")], "orca")
        # Orca says so once it listens; its first start can take a while.
        self.esperar_dicho("Orca to start", lambda t: t.startswith("Screen reader on"),
                           tiempo=90)

    def auxiliar(self, orden, nombre):
        return subprocess.Popen(orden, env=self.entorno, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL,
                                stderr=open(self.tmp / (nombre + ".err"), "wb"),
                                preexec_fn=sesion.morir_con_el_padre)

    def cerrar(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            self.app.wait(5)
        for proceso in (self.orca, *self.extras):
            if proceso and proceso.poll() is None:
                proceso.terminate()
                try:
                    proceso.wait(10)
                except subprocess.TimeoutExpired:
                    proceso.kill()
                    proceso.wait()
        if self.terminal is not None:
            os.close(self.terminal)  # the copy ends
        super().cerrar()
        recoger_huerfanos()

    # -- what Orca says

    def dichos_nuevos(self):
        """What Orca has spoken since the log was last read."""
        if self.orca.poll() is not None:
            raise sesion.Fallo("Orca ended with exit code %d" % self.orca.returncode)
        if not self.registro.exists():
            return []
        with open(self.registro, "rb") as f:
            f.seek(self.leido)
            texto = f.read()
        # Only whole lines: the rest is read next time.
        fin = texto.rfind(b"\n") + 1
        self.leido += fin
        return DICHO.findall(texto[:fin].decode(errors="replace"))

    def esperar_dicho(self, que, condicion, tiempo=20.0):
        """Waits for Orca to speak a text for which condicion(text) holds; returns it."""
        oido = []

        def hay():
            self.pendientes += self.dichos_nuevos()
            while self.pendientes:
                texto = self.pendientes.pop(0)
                oido.append(texto)
                if condicion(texto):
                    return True, texto
            return False, "spoken since the last step: %s" % oido[-8:]

        return self.esperar(que, hay, tiempo)

    def ventanas(self):
        """As the session's, leaving out a window that goes while it is being looked at."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                           env=self.entorno, capture_output=True, timeout=20)
        vistas = {}
        for id_ in r.stdout.decode().split():
            try:
                vistas[id_] = self.geometria(id_)
            except sesion.Fallo:
                pass
        return vistas

    def esperar_palabra(self, que, tiempo=20.0):
        dicho = self.esperar_dicho(que, PALABRA_DICHA.match, tiempo)
        return PALABRA_DICHA.match(dicho).group(1)

    def escribir_palabra(self, palabra):
        teclas = []
        for letra in palabra:
            teclas += TECLAS.get(letra, [letra])
        self.teclas(*teclas)


def arrancar(s):
    s.paso("start Xvfb, the session bus and Orca")
    s.arrancar_x()
    s.paso("start the program: Orca says the first word")
    s.arrancar_programa()
    s.esperar("the main window", lambda: (len(s.ventanas()) == 1, "windows %s" % s.ventanas()),
              tiempo=30)
    s.ventana = next(iter(s.ventanas()))
    s.origen = s.ventanas()[s.ventana][:2]
    s.enfocar()
    return s.esperar_palabra("Orca to say \"Escribe: <word>\" when the window opens", 30)


def jugar_partida(s, palabra, comprobadas, fallo=None):
    """Types the game's words as Orca says them, the first `comprobadas` as steps of their
    own; `fallo`, a wrong key typed once before the fifth word."""
    for numero in range(1, PALABRAS_POR_PARTIDA):
        if numero == 5 and fallo:
            s.teclas(fallo)
        if numero <= comprobadas:
            s.paso("word %d, %r, typed: Orca says the next" % (numero, palabra))
        s.escribir_palabra(palabra)
        palabra = s.esperar_palabra("Orca to say the word after word %d (%r)"
                                    % (numero, palabra))
    s.escribir_palabra(palabra)
    return palabra


def fin_de_partida(s, repaso):
    """The message: Orca reads it, with the figures and, when keys were missed, the keys to
    practise."""
    dialogo = s.esperar_dialogo()
    dicho = s.esperar_dicho("Orca to read the message's summary",
                            lambda t: "palabras por minuto" in t)
    if repaso not in dicho:
        raise sesion.Fallo("Orca read the message without %r: %r" % (repaso, dicho))
    time.sleep(0.8)  # the dialog answers to keys pressed half a second after it showed
    return dialogo


def probar(s):
    palabra = arrancar(s)
    jugar_partida(s, palabra, comprobadas=3, fallo="1")

    s.paso("the message, read with the key missed; Alt+E starts a new game")
    fin_de_partida(s, "Para practicar: ")
    s.teclas("alt+e")
    s.esperar_sin_dialogo()
    s.enfocar()
    s.esperar_palabra("Orca to say the new game's first word")
    s.esperar_pantalla("an empty bar and a word in navy", lambda img: (
        sesion.largo_barra(img) == 0 and sesion.estado_etiqueta(img)["navy"] > 200,
        "bar %d, label %s" % (sesion.largo_barra(img), sesion.estado_etiqueta(img))))

    s.paso("F2 opens the settings: Orca reads the dialog, the letter list and its value")
    s.teclas("F2")
    dx, dy, _, _ = s.esperar_dialogo()
    s.esperar_dicho("the dialog's name", lambda t: t.startswith("Configuración dialog"))
    s.esperar_dicho("the letter list", lambda t: t == "Selección letra combo box.")
    s.esperar_dicho("the list's value", lambda t: t == "Selección letra aleatoria.")
    s.teclas("w")
    s.esperar_dicho("the letter chosen", lambda t: t == "Letra W.")
    s.teclas("Tab")
    s.esperar_dicho("the slider and its value",
                    lambda t: t == "Nº Máximo de letras de Palabra slider 16.")
    s.teclas("Tab")
    s.esperar_dicho("the check box", lambda t: t.startswith("No mostrar las tildes check box"))
    s.clic((dx, dy), sesion.BOTON_ACEPTAR)
    s.esperar_sin_dialogo()
    s.enfocar()

    s.paso("a game of \"whisky\" only: Orca says each one, then Enter ends the program")
    palabra = s.esperar_palabra("Orca to say the first word after the settings")
    if palabra != sesion.PALABRA:
        raise sesion.Fallo("after choosing \"Letra W\" Orca said %r" % palabra)
    jugar_partida(s, palabra, comprobadas=0)
    fin_de_partida(s, "palabras por minuto")
    s.teclas("Return")
    try:
        codigo = s.app.wait(10)
    except subprocess.TimeoutExpired:
        raise sesion.Fallo("Enter on the message did not end the program within 10 s")
    if codigo != 0:
        raise sesion.Fallo("exit code %d, expected 0" % codigo)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if sesion.faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo", "orca",
                               "dbus-daemon")):
        return 1
    # Daemons whose parents end are adopted by this process rather than by init, so that
    # none outlives the test.
    ctypes.CDLL(None).prctl(36, 1)  # PR_SET_CHILD_SUBREAPER
    s = SesionOrca(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]))

    def probar_guardando_registro(s):
        try:
            probar(s)
        finally:
            if s.registro.exists():
                s.salida.mkdir(parents=True, exist_ok=True)
                shutil.copy(s.registro, s.salida / "orca.log")
                print("Orca's log:", s.salida / "orca.log")

    return sesion.ejecutar(s, probar_guardando_registro, "played with Orca")


if __name__ == "__main__":
    sys.exit(main())
