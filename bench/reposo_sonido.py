#!/usr/bin/env python3
"""Idle wake-ups with sound on: context switches per second of the idle program, by thread,
and of its PulseAudio server (a null sink), at "Ninguno" (no sound module) and at "Todos"
(the module loaded, its paused stream held open on the output).

usage: reposo_sonido.py PROGRAM [SECONDS]

Counts /proc/PID/task/*/status voluntary_ctxt_switches over SECONDS (10 unless told), with
no key pressed, once the coach's hint has stopped pulsing: what is left is idling itself.
"""
import os
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import sesion  # noqa: E402
import sonido  # noqa: E402


def cambios(pid):
    """Voluntary context switches so far of each thread of pid: {tid: (name, count)}."""
    hilos = {}
    for tarea in pathlib.Path("/proc", str(pid), "task").iterdir():
        try:
            nombre = (tarea / "comm").read_text().strip()
            for linea in (tarea / "status").read_text().splitlines():
                if linea.startswith("voluntary_ctxt_switches:"):
                    hilos[tarea.name] = (nombre, int(linea.split()[1]))
        except OSError:  # a thread that ended meanwhile
            pass
    return hilos


def medir(programa, nivel, segundos):
    s = sonido.SesionSonido(programa, pathlib.Path("/tmp"), ["--sonido=" + nivel])
    try:
        sonido.arrancar(s, letra_w=False)
        # Past the first frame's work and the hint, which starts pulsing after 3 s without a
        # key and stops 12 s later.
        time.sleep(17)
        antes, servidor = cambios(s.app.pid), cambios(s.pulse.pid)
        time.sleep(segundos)
        despues, servidor2 = cambios(s.app.pid), cambios(s.pulse.pid)
    finally:
        s.cerrar()

    def ritmo(a, b, hilo):
        return (b[hilo][1] - a.get(hilo, ("", 0))[1]) / segundos

    por_hilo = ", ".join("%s %.1f" % (despues[h][0], ritmo(antes, despues, h))
                         for h in sorted(despues, key=int))
    total = sum(ritmo(antes, despues, h) for h in despues)
    del_servidor = sum(ritmo(servidor, servidor2, h) for h in servidor2)
    print("%-8s program %.1f/s (main thread %.1f/s; %s); sound server %.1f/s"
          % (nivel, total, ritmo(antes, despues, str(s.app.pid)), por_hilo, del_servidor))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    if sesion.faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "pulseaudio", "pactl")):
        return 1
    segundos = float(sys.argv[2]) if len(sys.argv) == 3 else 10
    for nivel in ("ninguno", "todos"):
        medir(os.path.abspath(sys.argv[1]), nivel, segundos)
    return 0


if __name__ == "__main__":
    sys.exit(main())
