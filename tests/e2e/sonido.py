#!/usr/bin/env python3
"""The game's sounds and voice, heard through a sound server with no sound card.

usage: sonido.py PROGRAM OUTPUT_DIR [voz|sin-servidor]

A PulseAudio server with one null sink runs in the session; its monitor is recorded with
parec while the game is typed into, and each recording is measured for energy.
- (no case)     a right key, a wrong key and a finished word each sound at "Todos"; at
                "Solo errores" only the wrong key does; at "Ninguno" nothing does (F6).
- voz           with --voz, a new word is spoken, by a Spanish voice the program names.
- sin-servidor  no sound server at all: the game plays a whole game and says once that
                there is no sound.
"""
import array
import math
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sesion  # noqa: E402

# The loudest 10 ms of a recording: the null sink's silence is 0, the softest effect (a
# tick of 35 ms) reaches a few hundred.
UMBRAL_RMS = 60
VENTANA = 441
AVISO = (0, 637, 300, 19)  # the notice's panel at the status bar's left


class SesionSonido(sesion.Sesion):
    def __init__(self, programa, salida, argumentos):
        super().__init__(programa, salida)
        self.argumentos = argumentos
        self.pulse = None

    def arrancar_sonido(self):
        self.pulse = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
             "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=nulo",
             "--log-target=stderr"],
            env=self.entorno, stdout=subprocess.DEVNULL,
            stderr=open(self.tmp / "pulse.log", "wb"), preexec_fn=sesion.morir_con_el_padre)
        self.esperar("the sound server", lambda: (
            subprocess.run(["pactl", "info"], env=self.entorno,
                           capture_output=True).returncode == 0, "no answer from pactl"), 15)

    def arrancar_programa(self):
        self.app = subprocess.Popen(
            [self.programa, *self.argumentos], env=self.entorno, stdin=subprocess.DEVNULL,
            stdout=open(self.tmp / "programa.out", "wb"),
            stderr=open(self.tmp / "programa.err", "wb"), preexec_fn=sesion.morir_con_el_padre)

    def cerrar(self):
        if self.pulse and self.pulse.poll() is None:
            self.pulse.terminate()
            self.pulse.wait(5)
        subprocess.run(["pkill", "-f", "speech-dispatcher.*" + str(self.tmp)],
                       capture_output=True)
        super().cerrar()

    def energia(self, accion, despues=1.2):
        """The highest RMS over 10 ms of the null sink's monitor while accion() runs and
        `despues` seconds after."""
        destino = self.tmp / "grabacion.raw"
        parec = subprocess.Popen(
            ["parec", "-d", "nulo.monitor", "--format=s16le", "--rate=44100", "--channels=1",
             "--latency-msec=10"], env=self.entorno, stdout=open(destino, "wb"),
            stderr=subprocess.DEVNULL)
        # The stream is up before anything is typed.
        self.esperar("the recording to start", lambda: (
            destino.stat().st_size > 0, "parec has written nothing"), 10)
        accion()
        time.sleep(despues)
        parec.terminate()
        parec.wait(5)
        muestras = array.array("h", destino.read_bytes()[: (destino.stat().st_size // 2) * 2])
        if not muestras:
            raise sesion.Fallo("nothing recorded from the null sink")
        return max(math.sqrt(sum(m * m for m in muestras[i:i + VENTANA]) / VENTANA)
                   for i in range(0, max(len(muestras) - VENTANA, 1), VENTANA))


def arrancar(s):
    s.arrancar_x()
    s.arrancar_sonido()
    s.arrancar_programa()
    s.paso("the window appears")
    s.ventana = s.esperar("the main window", lambda: (
        (lambda v: (len(v) == 1, v))(list(s.ventanas()))), 15)[0]
    s.origen = s.geometria(s.ventana)[:2]
    s.elegir_letra_w()


def niveles(s):
    arrancar(s)
    casos = [
        ("Todos: a right key", lambda: s.teclas("w"), True),
        ("Todos: a wrong key", lambda: s.teclas("x"), True),
        ("Todos: a finished word", lambda: s.escribir("hisky"), True),
    ]
    for nombre, accion, suena in casos:
        s.paso(nombre)
        rms = s.energia(accion)
        if (rms > UMBRAL_RMS) != suena:
            raise sesion.Fallo("%s: RMS %.0f, expected %s" % (nombre, rms,
                                                          "sound" if suena else "silence"))
    s.teclas("F6")  # Solo errores
    for nombre, accion, suena in [("Solo errores: a right key", lambda: s.teclas("w"), False),
                                  ("Solo errores: a wrong key", lambda: s.teclas("x"), True)]:
        s.paso(nombre)
        rms = s.energia(accion)
        if (rms > UMBRAL_RMS) != suena:
            raise sesion.Fallo("%s: RMS %.0f" % (nombre, rms))
    s.teclas("F6")  # Ninguno
    s.paso("Ninguno: wrong and right keys and a finished word")
    rms = s.energia(lambda: (s.teclas("x"), s.escribir("hisky")), 1.0)
    if rms > UMBRAL_RMS:
        raise sesion.Fallo("Ninguno still sounds: RMS %.0f" % rms)


def voz(s):
    arrancar(s)
    s.paso("the voice names its Spanish locale")
    registro = s.esperar("the voice's locale in the program's log", lambda: (
        "teclarina.voz: voz: es" in s.salida_programa(), s.salida_programa()[-300:]), 20)
    s.teclas("F6", "F6")  # Ninguno: only the voice is left to hear
    s.paso("a new word is spoken")
    rms = s.energia(lambda: s.escribir("whisky"), 2.5)
    if rms < UMBRAL_RMS:
        raise sesion.Fallo("no speech for the new word: RMS %.0f (%s)" % (rms, registro))
    s.paso("F7 says it again")
    rms = s.energia(lambda: s.teclas("F7"), 2.5)
    if rms < UMBRAL_RMS:
        raise sesion.Fallo("F7 said nothing: RMS %.0f" % rms)


def sin_servidor(s):
    s.arrancar_x()
    s.arrancar_programa()
    s.ventana = s.esperar("the main window", lambda: (
        (lambda v: (len(v) == 1, v))(list(s.ventanas()))), 15)[0]
    s.origen = s.geometria(s.ventana)[:2]
    s.elegir_letra_w()
    s.paso("a whole game without a sound server")
    for _ in range(sesion.PALABRAS_POR_PARTIDA - 1):
        s.escribir(sesion.PALABRA)
    s.escribir(sesion.PALABRA[:-1])
    time.sleep(0.3)
    s.paso("the notice is in the status bar")
    s.esperar_pantalla("the notice's red text at the left of the status bar", lambda img: (
        img.contar(AVISO, lambda r, g, b: r > 120 and g < 100 and b < 80) > 20,
        "no red text"))
    s.escribir(sesion.PALABRA[-1])
    s.esperar_dialogo()
    if s.app.poll() is not None:
        raise sesion.Fallo("the program ended")


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    caso = sys.argv[3] if len(sys.argv) == 4 else ""
    if sesion.faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo",
                               "pulseaudio", "parec", "pactl")):
        return 1
    argumentos = {"": ["--sonido=todos"], "voz": ["--voz"], "sin-servidor": []}[caso]
    s = SesionSonido(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]), argumentos)
    prueba = {"": niveles, "voz": voz, "sin-servidor": sin_servidor}[caso]
    return sesion.ejecutar(s, prueba, "sound heard as expected")


if __name__ == "__main__":
    sys.exit(main())
