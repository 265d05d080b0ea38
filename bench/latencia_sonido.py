#!/usr/bin/env python3
"""Key to sound: how long after a key reaches the X server its sound starts, through a
PulseAudio null sink recorded with parec.

usage: latencia_sonido.py PROGRAM [KEYS]

Each wrong key ("1", in no word) is sent with XTest from this process, so no process
starts between the timestamp and the key. The null
sink's monitor is read in 5 ms blocks; a block's samples are dated back from the moment it
arrived. The figure includes the recording's own latency, so it is an upper bound.
"""
import array
import ctypes
import os
import pathlib
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import sesion  # noqa: E402
from sonido import SesionSonido  # noqa: E402

TASA = 44100
UMBRAL = 300  # a sample this loud is sound; the null sink's silence is 0


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    teclas = int(sys.argv[2]) if len(sys.argv) == 3 else 30
    s = SesionSonido(os.path.abspath(sys.argv[1]), pathlib.Path("/tmp"), ["--sonido=todos"])
    try:
        s.arrancar_x()
        s.arrancar_sonido()
        s.arrancar_programa()
        s.ventana = s.esperar("the main window", lambda: (
            (lambda v: (len(v) == 1, v))(list(s.ventanas()))), 15)[0]
        s.enfocar()
        time.sleep(2)  # sound opens after the first frame
        parec = subprocess.Popen(
            ["parec", "-d", "nulo.monitor", "--format=s16le", "--rate=%d" % TASA,
             "--channels=1", "--latency-msec=5"], env=s.entorno, stdout=subprocess.PIPE)
        llegadas = []  # (monotonic time a block arrived, index after its last sample)
        muestras = array.array("h")
        fin = threading.Event()

        def leer():
            while not fin.is_set():
                bloque = parec.stdout.read1(441 * 2)
                if not bloque:
                    break
                muestras.frombytes(bloque[: len(bloque) // 2 * 2])
                llegadas.append((time.monotonic(), len(muestras)))

        hilo = threading.Thread(target=leer, daemon=True)
        hilo.start()
        time.sleep(0.5)
        x11 = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        pantalla = x11.XOpenDisplay(s.entorno["DISPLAY"].encode())
        codigo = x11.XKeysymToKeycode(pantalla, x11.XStringToKeysym(b"1"))
        pulsadas = []
        for _ in range(teclas):
            pulsadas.append(time.monotonic())
            xtst.XTestFakeKeyEvent(pantalla, codigo, 1, 0)
            x11.XFlush(pantalla)
            xtst.XTestFakeKeyEvent(pantalla, codigo, 0, 0)
            x11.XFlush(pantalla)
            time.sleep(0.45)
        x11.XCloseDisplay(pantalla)
        time.sleep(0.5)
        fin.set()
        parec.terminate()
        hilo.join(2)

        def cuando(indice):
            # The first block that holds sample `indice`, dated back to that sample.
            for llegada, hasta in llegadas:
                if hasta > indice:
                    return llegada - (hasta - 1 - indice) / TASA
            return None

        # Onsets: a loud sample after at least 50 ms of silence.
        inicios = []
        silencio = TASA
        for i, m in enumerate(muestras):
            if abs(m) > UMBRAL:
                if silencio >= TASA // 20:
                    inicios.append(cuando(i))
                silencio = 0
            else:
                silencio += 1
        retardos = []  # in the order the keys were sent; None for a key not heard
        for t in pulsadas:
            siguiente = next((x for x in inicios if x is not None and x >= t), None)
            retardos.append((siguiente - t) * 1000
                            if siguiente is not None and siguiente - t < 0.4 else None)
        oidos = sorted(r for r in retardos if r is not None)
        if not oidos:
            print("no sound heard", file=sys.stderr)
            return 1
        # The first key apart: a sound server that has to wake shows there.
        print("key -> sound start, %d of %d keys heard (ms): min %.1f, median %.1f, "
              "p90 %.1f, max %.1f; first key %s" % (
                  len(oidos), teclas, oidos[0], statistics.median(oidos),
                  oidos[int(0.9 * (len(oidos) - 1))], oidos[-1],
                  "not heard" if retardos[0] is None else "%.1f" % retardos[0]))
        return 0
    finally:
        s.cerrar()


if __name__ == "__main__":
    sys.exit(main())
