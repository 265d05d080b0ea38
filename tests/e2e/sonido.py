#!/usr/bin/env python3
"""The game's sounds and voice, heard through a sound server with no sound card.

usage: sonido.py PROGRAM OUTPUT_DIR [voz|sin-servidor|silencio|voz-caida|otra-salida]

A PulseAudio server with one null sink runs in the session; its monitor is recorded with
parec while the game is typed into, and each recording is measured for energy.
- (no case)     a right key, a wrong key and a finished word each sound at "Todos"; at
                "Solo errores" only the wrong key does; at "Ninguno" nothing does (F6).
- voz           with --voz, a new word is spoken, by a Spanish voice the program names.
- sin-servidor  no sound server at all: the game plays a whole game and says once that
                there is no sound.
- silencio      at "Ninguno" without the voice, neither the sound module is loaded nor a
                speech service started; F6 brings sound in, and still no speech service;
                opening the settings starts one.
- voz-caida     with the voice on, the speech service is killed mid-game: the next word is
                still spoken, and keys count meanwhile.
- otra-salida   the output in use (a headset) goes mid-game: the next wrong keys are heard
                on the output that is the default then.
"""
import array
import math
import os
import pathlib
import signal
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
MODULO = "teclarina-sonido"
# Names (as /proc gives them, 15 characters at most) of the speech service's processes: the
# server and its synthesis modules.
SERVICIO_VOZ = ("speech-dispatch", "sd_")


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

    def procesos_voz(self):
        """The speech service's processes of this session (whose runtime folder is ours: other
        sessions on the machine have their own)."""
        propio = b"XDG_RUNTIME_DIR=" + str(self.tmp).encode() + b"\0"
        encontrados = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                nombre = pathlib.Path("/proc", pid, "comm").read_text().strip()
                if nombre.startswith(SERVICIO_VOZ) and \
                        propio in pathlib.Path("/proc", pid, "environ").read_bytes():
                    encontrados.append((int(pid), nombre))
            except OSError:  # gone meanwhile, or not ours to read
                pass
        return encontrados

    def bibliotecas(self):
        """The files the program has mapped."""
        return {linea.split(None, 5)[5] for linea in
                pathlib.Path("/proc", str(self.app.pid), "maps").read_text().splitlines()
                if len(linea.split(None, 5)) == 6}

    def energia(self, accion, despues=1.2, salida="nulo"):
        """The highest RMS over 10 ms of the null sink's monitor while accion() runs and
        `despues` seconds after."""
        destino = self.tmp / "grabacion.raw"
        parec = subprocess.Popen(
            ["parec", "-d", salida + ".monitor", "--format=s16le", "--rate=44100", "--channels=1",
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


def arrancar(s, letra_w=True):
    s.arrancar_x()
    s.arrancar_sonido()
    s.arrancar_programa()
    s.paso("the window appears")
    s.ventana = s.esperar("the main window", lambda: (
        (lambda v: (len(v) == 1, v))(list(s.ventanas()))), 15)[0]
    s.origen = s.geometria(s.ventana)[:2]
    if letra_w:
        s.elegir_letra_w()
    else:
        s.enfocar()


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


def vivo(pid):
    try:
        return pathlib.Path("/proc", str(pid), "stat").read_text().rsplit(")", 1)[1].split()[0] \
            != "Z"
    except OSError:
        return False


def silencio(s):
    arrancar(s, letra_w=False)  # the settings would ask the speech engine
    s.paso("silent play: no sound module, no speech service")
    # Well after the first frame's work, and with keys typed, wrong and right.
    time.sleep(2)
    rms = s.energia(lambda: s.teclas("1", "1", "a", "e"), 0.5)
    if rms > UMBRAL_RMS:
        raise sesion.Fallo("Ninguno sounds: RMS %.0f" % rms)
    cargadas = [b for b in s.bibliotecas() if MODULO in b or "Multimedia" in b
                or "TextToSpeech" in b]
    if cargadas:
        raise sesion.Fallo("silent play loaded %s" % cargadas)
    if s.procesos_voz():
        raise sesion.Fallo("a speech service runs: %s" % s.procesos_voz())
    s.paso("F6: a wrong key is heard")
    s.teclas("F6")  # Todos
    rms = s.energia(lambda: s.teclas("1"))
    if rms < UMBRAL_RMS:
        raise sesion.Fallo("no sound for a wrong key after F6: RMS %.0f" % rms)
    if not any(MODULO in b for b in s.bibliotecas()):
        raise sesion.Fallo("sound heard, yet the module is not among the program's maps")
    s.paso("still no speech service")
    if s.procesos_voz():
        raise sesion.Fallo("F6 started a speech service: %s" % s.procesos_voz())
    s.paso("the settings open: they ask the speech service, which starts")
    s.clic(s.origen, sesion.centro(sesion.ENGRANAJE))
    s.esperar_dialogo()
    s.esperar("a speech service of this session", lambda: (bool(s.procesos_voz()), []), 15)


def voz_caida(s):
    arrancar(s)
    s.paso("the voice speaks")
    s.esperar("the voice's locale in the program's log", lambda: (
        "teclarina.voz: voz: es" in s.salida_programa(), s.salida_programa()[-300:]), 20)
    rms = s.energia(lambda: s.escribir(sesion.PALABRA), 2.5)
    if rms < UMBRAL_RMS:
        raise sesion.Fallo("no speech before the service was killed: RMS %.0f" % rms)
    s.paso("the speech service is killed")
    servicio = s.procesos_voz()
    if not servicio:
        raise sesion.Fallo("no speech service runs in this session")
    for pid, _ in servicio:
        os.kill(pid, signal.SIGKILL)
    s.esperar("the speech service to end", lambda: (
        not any(vivo(pid) for pid, _ in servicio), servicio), 5)
    s.paso("the next word is spoken, and keys count meanwhile")

    def palabra_y_teclas():
        s.escribir(sesion.PALABRA)  # the next word appears, to be spoken
        s.escribir(sesion.PALABRA[:2])
        s.esperar_pantalla("the two letters typed in green", lambda img: (
            img.contar(sesion.ETIQUETA, sesion.verde_marcado) > 0,
            sesion.estado_etiqueta(img)), 2)

    rms = s.energia(palabra_y_teclas, 9)
    if rms < UMBRAL_RMS:
        raise sesion.Fallo("no speech within 9 s of the word once the service died: RMS %.0f"
                           % rms)
    if s.app.poll() is not None:
        raise sesion.Fallo("the program ended")


def otra_salida(s):
    s.arrancar_x()
    s.arrancar_sonido()

    def pactl(*orden):
        return subprocess.run(["pactl", *orden], env=s.entorno, check=True,
                              capture_output=True, text=True).stdout

    # A headset, the default output while the game starts.
    auricular = pactl("load-module", "module-null-sink", "sink_name=auricular").strip()
    pactl("set-default-sink", "auricular")
    s.arrancar_programa()
    s.ventana = s.esperar("the main window", lambda: (
        (lambda v: (len(v) == 1, v))(list(s.ventanas()))), 15)[0]
    s.enfocar()
    s.paso("a wrong key is heard on the headset")
    if s.energia(lambda: s.teclas("1"), salida="auricular") < UMBRAL_RMS:
        raise sesion.Fallo("no sound on the headset")
    s.paso("the headset is unplugged: wrong keys are heard on the speakers")
    pactl("unload-module", auricular)
    s.esperar("the speakers to be the default again", lambda: (
        "Default Sink: nulo" in pactl("info"), pactl("info")), 5)
    for _ in range(2):
        rms = s.energia(lambda: s.teclas("1"))
        if rms < UMBRAL_RMS:
            raise sesion.Fallo("no sound on the speakers once the headset went: RMS %.0f" % rms)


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
    argumentos = {"": ["--sonido=todos"], "voz": ["--voz"], "sin-servidor": [],
                  "silencio": ["--sonido=ninguno"],
                  "voz-caida": ["--sonido=ninguno", "--voz"],
                  "otra-salida": ["--sonido=todos"]}[caso]
    s = SesionSonido(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]), argumentos)
    prueba = {"": niveles, "voz": voz, "sin-servidor": sin_servidor, "silencio": silencio,
              "voz-caida": voz_caida, "otra-salida": otra_salida}[caso]
    return sesion.ejecutar(s, prueba, "sound heard as expected")


if __name__ == "__main__":
    sys.exit(main())
