#!/usr/bin/env python3
"""Plays one whole game on the real program under a virtual X display.

It types with xdotool through a Spanish keymap, clicks with the mouse, and judges each
step by the pixels of screenshots of the display.

    juego_completo.py PROGRAM OUTPUT_DIR

OUTPUT_DIR receives the screenshots of a failing step and the program's output.
"""

import ctypes
import os
import re
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITULO = 'Teclarina con "Zumbalina" (Colegio Brisalta Mayo 2016) v1.0'
ANCHO, ALTO = 880, 656
TAM_DIALOGO = (651, 321)

# Regions inside the main window's client area: (left, top, width, height).
ETIQUETA = (0, 0, 880, 87)
TECLADO = (101, 88)  # origin of the on-screen keyboard
TECLA_1 = (TECLADO[0] + 47, TECLADO[1] + 2, 40, 40)
TECLA_K = (TECLADO[0] + 402, TECLADO[1] + 92, 40, 40)
BARRA = (1, 317, 879, 7)
MAXIMO_BARRA = 25
ENGRANAJE = (824 + 25, 3 + 25)
JUEGO_SIN_BARRA_ESTADO = (0, 0, 880, 636)  # everything but the ticking clock
# Dialog controls, relative to the dialog.
COMBO_LETRA = (152 + 125, 56 + 15)
BOTON_ACEPTAR = (546 + 44, 284 + 12)
BOTON_OTRA_VEZ = (386 + 71, 284 + 12)
INDICE_LETRA_W = 23  # "Selección letra aleatoria", "Letra A", ... "Letra W"

GRIS_ATENUADO = (160, 160, 164)
OPACIDAD_ATENUADO = 180 / 255

PALABRA = "whisky"  # the only word that starts with W
PALABRAS_POR_PARTIDA = 24


def rect_panel(n):
    """Tile n (1-24), shrunk by its border so only its face is compared."""
    fila, columna = divmod(n - 1, 8)
    return (110 * columna + 6, (324, 429, 534)[fila] + 6, 98, 93)


class Fallo(Exception):
    pass


# ---------------------------------------------------------------------------- pictures


class Imagen:
    """An RGB screenshot read from ImageMagick's binary PPM."""

    def __init__(self, ppm):
        # Header: "P6", width, height, maximum value, each followed by whitespace.
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not m:
            raise Fallo("unexpected screenshot format from ImageMagick: %r" % ppm[:20])
        self.ancho, self.alto = int(m.group(1)), int(m.group(2))
        self.datos = ppm[m.end(): m.end() + self.ancho * self.alto * 3]
        self.origen = (0, 0)

    def en(self, origen):
        """The same picture, addressed relative to origen (a window's top left)."""
        copia = object.__new__(Imagen)
        copia.__dict__.update(self.__dict__)
        copia.origen = origen
        return copia

    def pixeles(self, rect, paso=1):
        x0, y0, an, al = rect
        x0 += self.origen[0]
        y0 += self.origen[1]
        d, fila = self.datos, self.ancho * 3
        for y in range(y0, y0 + al, paso):
            base = y * fila
            for x in range(x0, x0 + an, paso):
                i = base + 3 * x
                yield d[i], d[i + 1], d[i + 2]

    def contar(self, rect, condicion):
        return sum(1 for p in self.pixeles(rect) if condicion(*p))

    def media(self, rect, paso=1):
        n, s = 0, [0, 0, 0]
        for p in self.pixeles(rect, paso):
            n += 1
            for c in range(3):
                s[c] += p[c]
        return [v / n for v in s]

    def desviacion(self, rect, paso=2):
        m = self.media(rect, paso)
        n, s = 0, 0.0
        for p in self.pixeles(rect, paso):
            n += 1
            s += sum((p[c] - m[c]) ** 2 for c in range(3)) / 3
        return (s / n) ** 0.5

    def diferencia(self, otra, rect, paso=2):
        """Mean absolute difference per channel over rect."""
        n, s = 0, 0
        for a, b in zip(self.pixeles(rect, paso), otra.pixeles(rect, paso)):
            n += 1
            s += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2])
        return s / (3 * n)


def rojo(r, g, b):
    return r > 180 and g < 90 and b < 90


def verde_marcado(r, g, b):  # #008000, the typed part of the word
    return g > 90 and r < 80 and b < 80 and g > 2 * r


def azul_marino(r, g, b):  # #000080, the part still to type
    return b > 90 and r < 60 and g < 60


def lima(r, g, b):  # a key flashed right
    return g > 200 and r < 80 and b < 80


def azul_barra(r, g, b):
    return b > 150 and r < 130 and b - r > 80


def largo_barra(img):
    """Filled length of the progress bar: blue columns along its middle row."""
    fila = (BARRA[0], BARRA[1] + BARRA[3] // 2, BARRA[2], 1)
    return img.contar(fila, azul_barra)


# ---------------------------------------------------------------------------- the session


class Sesion:
    def __init__(self, programa, salida):
        self.programa = programa
        self.salida = salida
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="teclarina-e2e-"))
        self.xvfb = None
        self.app = None
        self.entorno = None
        self.ventana = None
        self.origen = (0, 0)
        self.paso_actual = "start"
        self.pantalla = "1280x1024"

    # -- processes

    def arrancar_x(self):
        leer, escribir = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escribir), "-screen", "0", self.pantalla + "x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[escribir], stdout=subprocess.DEVNULL,
            stderr=open(self.tmp / "xvfb.log", "wb"), preexec_fn=morir_con_el_padre)
        os.close(escribir)
        numero = b""
        fin = time.monotonic() + 15
        os.set_blocking(leer, False)
        while not numero.endswith(b"\n") and time.monotonic() < fin:
            try:
                trozo = os.read(leer, 16)
                if not trozo:
                    break
                numero += trozo
            except BlockingIOError:
                time.sleep(0.05)
        os.close(leer)
        if not numero.strip().isdigit():
            raise Fallo("Xvfb did not report a display number: %s"
                        % (self.tmp / "xvfb.log").read_text(errors="replace")[-500:])
        self.entorno = dict(os.environ)
        self.entorno.update(DISPLAY=":" + numero.decode().strip(), QT_QPA_PLATFORM="xcb",
                            QT_IM_MODULE="compose", LC_ALL="C.UTF-8", LANG="C.UTF-8",
                            XDG_RUNTIME_DIR=str(self.tmp))
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                         "QT_STYLE_OVERRIDE"):
            self.entorno.pop(variable, None)
        # libxkbcommon-x11 hands strndup() a length past the end of an X reply's string;
        # strict string checks take that for an overflow, in a system library, at start.
        if "ASAN_OPTIONS" in self.entorno:
            self.entorno["ASAN_OPTIONS"] += ":strict_string_checks=0"
        self.x(["setxkbmap", "es"])

    def arrancar_programa(self, *argumentos):
        self.app = subprocess.Popen(
            [self.programa, *argumentos], env=self.entorno, stdin=subprocess.DEVNULL,
            stdout=open(self.tmp / "programa.out", "wb"),
            stderr=open(self.tmp / "programa.err", "wb"), preexec_fn=morir_con_el_padre)

    def cerrar(self):
        for proceso in (self.app, self.xvfb):
            if proceso and proceso.poll() is None:
                proceso.terminate()
                try:
                    proceso.wait(5)
                except subprocess.TimeoutExpired:
                    proceso.kill()
                    proceso.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def salida_programa(self):
        texto = ""
        for nombre in ("programa.out", "programa.err"):
            ruta = self.tmp / nombre
            if ruta.exists():
                texto += ruta.read_text(errors="replace")
        return texto

    # -- X tools

    def x(self, orden, tiempo=20):
        if self.app and self.app.poll() is not None:
            raise Fallo("the program ended early with exit code %d" % self.app.returncode)
        r = subprocess.run(orden, env=self.entorno, capture_output=True, timeout=tiempo)
        if r.returncode != 0:
            raise Fallo("%s failed: %s" % (" ".join(orden), r.stderr.decode(errors="replace")))
        return r.stdout.decode(errors="replace")

    def teclas(self, *nombres):
        self.x(["xdotool", "key", "--delay", "30", *nombres])

    def escribir(self, texto):
        self.x(["xdotool", "type", "--delay", "30", texto])

    def clic(self, origen, punto):
        self.x(["xdotool", "mousemove", str(origen[0] + punto[0]), str(origen[1] + punto[1]),
                "click", "1"])

    def enfocar(self):
        # No window manager runs here to hand the focus back when a dialog closes.
        self.x(["xdotool", "windowfocus", "--sync", self.ventana])

    def captura(self):
        if self.app and self.app.poll() is not None:
            raise Fallo("the program ended early with exit code %d" % self.app.returncode)
        r = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.entorno,
                           capture_output=True, timeout=20)
        if r.returncode != 0:
            raise Fallo("import failed: " + r.stderr.decode(errors="replace"))
        return Imagen(r.stdout)

    def juego(self):
        """A screenshot addressed in the main window's client coordinates."""
        return self.captura().en(self.origen)

    def guardar(self, nombre):
        self.salida.mkdir(parents=True, exist_ok=True)
        destino = self.salida / (nombre + ".png")
        subprocess.run(["import", "-window", "root", str(destino)], env=self.entorno,
                       capture_output=True, timeout=20)
        return destino

    def ventanas(self):
        """The program's visible top-level windows: id -> (x, y, width, height)."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                           env=self.entorno, capture_output=True, timeout=20)
        return {id_: self.geometria(id_) for id_ in r.stdout.decode().split()}

    def geometria(self, ventana):
        """A window's area on the screen: (x, y, width, height). Under a window manager
        that reparents, xdotool counts the frame's offset twice; xwininfo does not."""
        campos = {}
        for linea in self.x(["xwininfo", "-id", ventana]).splitlines():
            if ":" in linea:
                clave, valor = linea.strip().split(":", 1)
                campos[clave] = valor.strip()
        return tuple(int(campos[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                              "Width", "Height"))

    # -- waiting

    def esperar(self, que, condicion, tiempo=8.0):
        """Polls condicion() (which returns (ok, description)) until ok or time runs out."""
        fin = time.monotonic() + tiempo
        while True:
            ok, visto = condicion()
            if ok:
                return visto
            if time.monotonic() > fin:
                raise Fallo("expected %s; seen: %s" % (que, visto))
            time.sleep(0.1)

    def esperar_pantalla(self, que, condicion, tiempo=8.0):
        """Like esperar, with a fresh screenshot of the game handed to condicion each time;
        returns the screenshot that satisfied it."""
        ultima = []

        def con_captura():
            ultima[:] = [self.juego()]
            return condicion(ultima[0])

        self.esperar(que, con_captura, tiempo)
        return ultima[0]

    def esperar_dialogo(self):
        def hay():
            v = self.ventanas()
            dialogos = [g for g in v.values() if g[2:] == TAM_DIALOGO]
            return len(dialogos) == 1 and len(v) == 3, "windows %s" % sorted(v.values())

        self.esperar("a 651x321 dialog over a full-screen overlay (3 windows)", hay)
        return next(g for g in self.ventanas().values() if g[2:] == TAM_DIALOGO)

    def esperar_sin_dialogo(self):
        self.esperar("only the main window left",
                     lambda: (list(self.ventanas()) == [self.ventana],
                              "windows %s" % sorted(self.ventanas().values())))

    def idioma(self, nombre):
        """Starts the program in a language (LANG), as a child's system would set it."""
        self.entorno.update(LANG=nombre, LC_CTYPE="C.UTF-8")
        self.entorno.pop("LC_ALL", None)  # it would hide the language from the program

    def elegir_letra_w(self):
        """Settings from the gear: "Letra W", so that the word is always "whisky"."""
        self.clic(self.origen, ENGRANAJE)
        dx, dy, _, _ = self.esperar_dialogo()
        self.teclas("w")
        self.clic((dx, dy), BOTON_ACEPTAR)
        self.esperar_sin_dialogo()
        self.enfocar()

    def paso(self, nombre):
        self.paso_actual = nombre
        print("--", nombre, flush=True)


def morir_con_el_padre():
    # If ctest kills this script on a timeout, its Xvfb and program must go too.
    libc = ctypes.CDLL(None)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def enviar_cierre(entorno, ventana):
    """Sends WM_DELETE_WINDOW, the close command a window manager would send."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Evento(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("relleno", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    pantalla = x11.XOpenDisplay(entorno["DISPLAY"].encode())
    if not pantalla:
        raise Fallo("cannot open the display to send the close command")
    ev = Evento()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = int(ventana)
    ev.xclient.message_type = x11.XInternAtom(pantalla, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.data[0] = x11.XInternAtom(pantalla, b"WM_DELETE_WINDOW", 0)
    ev.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(pantalla, int(ventana), 0, 0, ctypes.byref(ev))
    x11.XFlush(pantalla)
    x11.XCloseDisplay(pantalla)


# ---------------------------------------------------------------------------- checks


def estado_etiqueta(img):
    return {"red": img.contar(ETIQUETA, rojo), "green": img.contar(ETIQUETA, verde_marcado),
            "navy": img.contar(ETIQUETA, azul_marino)}


def paneles_cambiados(img, inicio):
    """Numbers of the tiles whose face no longer looks as at the start."""
    return [n for n in range(1, 25) if img.diferencia(inicio, rect_panel(n)) > 12]


def jugar(s):
    s.paso("start Xvfb and the program")
    s.arrancar_x()
    s.arrancar_programa()

    def ventana_principal():
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Teclarina"],
                           env=s.entorno, capture_output=True, timeout=20)
        ids = r.stdout.decode().split()
        if s.app.poll() is not None:
            raise Fallo("the program ended at start with exit code %d" % s.app.returncode)
        return len(ids) == 1, "windows %s" % ids

    s.esperar("the main window", ventana_principal, tiempo=30)
    s.ventana = s.x(["xdotool", "search", "--onlyvisible", "--name", "Teclarina"]).split()[0]
    titulo = s.x(["xdotool", "getwindowname", s.ventana]).rstrip("\n")
    if titulo != TITULO:
        raise Fallo("window caption %r, expected %r" % (titulo, TITULO))
    x, y, an, al = s.ventanas()[s.ventana]
    if (an, al) != (ANCHO, ALTO):
        raise Fallo("window %dx%d, expected %dx%d" % (an, al, ANCHO, ALTO))
    s.origen = (x, y)
    s.enfocar()

    s.paso("first word in navy, progress empty, all tiles shown")

    def listo(img):
        e = estado_etiqueta(img)
        return e["navy"] > 200 and e["red"] == 0 and e["green"] == 0, "label %s" % e

    inicio = s.esperar_pantalla("a word in navy only", listo, tiempo=15)
    if largo_barra(inicio) != 0:
        raise Fallo("progress bar at start has %d blue columns, expected 0"
                    % largo_barra(inicio))
    for n in (1, 12, 24):
        m = inicio.media(rect_panel(n), 3)
        if min(m) < 150:
            raise Fallo("tile %d at start is not a pale overlay: mean colour %s" % (n, m))

    s.paso("Tab changes nothing")
    s.teclas("Tab")
    time.sleep(0.6)  # long enough for a flash or a new markup to be painted
    tras_tab = s.juego()
    d = tras_tab.diferencia(inicio, JUEGO_SIN_BARRA_ESTADO, 1)
    if d > 0.05 or estado_etiqueta(tras_tab)["red"]:
        raise Fallo("after Tab the window changed (mean difference %.3f, label %s)"
                    % (d, estado_etiqueta(tras_tab)))

    s.paso("a wrong key: expected character red, key 1 flashed red, then back")
    # Words hold letters only, so "1" is wrong whatever the word. A flash lasts up to
    # 500 ms, so a slow screenshot may miss it; wrong keys change nothing, so press again,
    # each time after the flash timer has stopped so the flash gets its whole period.
    visto = None
    for _ in range(6):
        time.sleep(0.6)
        s.teclas("1")
        img = s.juego()
        visto = (estado_etiqueta(img), img.contar(TECLA_1, rojo))
        if visto[0]["red"] >= 40 and visto[1] >= 15:
            break
    else:
        raise Fallo("red letter in the label and a red caption on key 1; seen label %s, "
                    "%d red pixels on key 1" % visto)
    s.esperar_pantalla("key 1's caption back from red within 2 s",
                       lambda img: (img.contar(TECLA_1, rojo) == 0,
                                    "%d red pixels" % img.contar(TECLA_1, rojo)), tiempo=2)
    if estado_etiqueta(s.juego())["red"] < 40:
        raise Fallo("the missed character stopped being red without a new key")

    s.paso("settings: the overlay dims the game, pick \"Letra W\", accept")
    antes = s.juego()
    s.clic(s.origen, ENGRANAJE)
    dx, dy, _, _ = s.esperar_dialogo()
    # The overlay only dims: each pixel becomes the grey blended over what it covered.
    atenuada = s.juego()
    zona = (0, 0, ANCHO, dy - s.origen[1] - 4)  # the game above the dialog
    a = 1 - OPACIDAD_ATENUADO
    error = n = 0
    for p, q in zip(antes.pixeles(zona, 3), atenuada.pixeles(zona, 3)):
        for c in range(3):
            error += abs(q[c] - (a * p[c] + (1 - a) * GRIS_ATENUADO[c]))
            n += 1
    error /= n
    dev_antes, dev_atenuada = antes.desviacion(zona), atenuada.desviacion(zona)
    if error > 4 or not 0.15 < dev_atenuada / dev_antes < 0.5:
        s.guardar("atenuado")
        raise Fallo("the game behind the dialog dimmed by grey %s at opacity %.0f/255 and "
                    "still faintly visible; seen mean error %.1f from that blend, contrast "
                    "%.1f -> %.1f" % (GRIS_ATENUADO, OPACIDAD_ATENUADO * 255, error,
                                      dev_antes, dev_atenuada))
    s.clic((dx, dy), COMBO_LETRA)
    s.esperar("the letter list open (a 4th window)", lambda: (len(s.ventanas()) == 4,
                                                             "%d windows" % len(s.ventanas())))
    s.teclas(*["Down"] * INDICE_LETRA_W, "Return")
    s.esperar("the letter list closed", lambda: (len(s.ventanas()) == 3,
                                                 "%d windows" % len(s.ventanas())))
    s.clic((dx, dy), BOTON_ACEPTAR)
    s.esperar_sin_dialogo()
    s.enfocar()
    img = s.esperar_pantalla("the dimming gone and a new word in navy",
                             lambda img: (img.diferencia(inicio, rect_panel(1)) < 3
                                          and estado_etiqueta(img)["red"] == 0,
                                          "tile 1 differs by %.1f, label %s"
                                          % (img.diferencia(inicio, rect_panel(1)),
                                             estado_etiqueta(img))))
    if paneles_cambiados(img, inicio) or largo_barra(img):
        raise Fallo("a new game after the settings; seen tiles %s uncovered, bar %d"
                    % (paneles_cambiados(img, inicio), largo_barra(img)))

    s.paso("type \"whisk\", then a dead acute and y: one wrong character \"ý\"")
    s.escribir(PALABRA[:-1])
    s.esperar_pantalla("\"whisk\" green and no red", lambda img: (
        estado_etiqueta(img)["green"] > 200 and estado_etiqueta(img)["navy"] > 20
        and estado_etiqueta(img)["red"] == 0, "label %s" % estado_etiqueta(img)))
    s.teclas("dead_acute", "y")
    # A plain "y" (or "´" then "y") would finish the word and fill the bar a little.
    img = s.esperar_pantalla("the \"y\" red after the accented key", lambda img: (
        estado_etiqueta(img)["red"] >= 40, "label %s" % estado_etiqueta(img)))
    if largo_barra(img):
        raise Fallo("the dead key and y finished the word: they did not arrive as one \"ý\"")

    s.paso("a plain y finishes the word: bar at 2 of 25, exactly one tile uncovered")
    s.teclas("y")
    esperado = round(BARRA[2] * 2 / MAXIMO_BARRA)
    img = s.esperar_pantalla("%d blue columns in the bar" % esperado, lambda img: (
        abs(largo_barra(img) - esperado) <= 2, "%d" % largo_barra(img)))
    if len(paneles_cambiados(img, inicio)) != 1:
        raise Fallo("exactly one tile uncovered; seen %s" % paneles_cambiados(img, inicio))
    if estado_etiqueta(img)["green"] or estado_etiqueta(img)["red"]:
        raise Fallo("the next word in navy; seen label %s" % estado_etiqueta(img))
    uno = paneles_cambiados(img, inicio)[0]
    cubierto = img.media(rect_panel(uno), 3)
    if inicio.desviacion(rect_panel(uno)) * 1.3 > img.desviacion(rect_panel(uno)):
        raise Fallo("tile %d's place shows the picture more vividly than the tile did; "
                    "seen contrast %.1f before, %.1f after (mean %s)"
                    % (uno, inicio.desviacion(rect_panel(uno)),
                       img.desviacion(rect_panel(uno)), cubierto))

    s.paso("words 2 to 23: a right key flashes lime, each word uncovers one tile")
    lima_vista = False
    for palabra in range(2, PALABRAS_POR_PARTIDA):
        if not lima_vista and palabra <= 7:
            s.escribir(PALABRA[:-2])
            time.sleep(0.6)  # the flash timer stops: the "k" flash gets a whole period
            s.escribir(PALABRA[-2])
            lima_vista = s.juego().contar(TECLA_K, lima) >= 15
            s.escribir(PALABRA[-1])
        else:
            s.escribir(PALABRA)
    if not lima_vista:
        raise Fallo("key K flashed lime right after a right \"k\", in any of 6 words")
    esperado = round(BARRA[2] * 24 / MAXIMO_BARRA)
    img = s.esperar_pantalla("%d blue columns in the bar" % esperado, lambda img: (
        abs(largo_barra(img) - esperado) <= 2, "%d" % largo_barra(img)))
    quedan = sorted(set(range(1, 25)) - set(paneles_cambiados(img, inicio)))
    if len(quedan) != 1:
        raise Fallo("after 23 words one tile left; seen tiles %s still shown" % quedan)

    s.paso("word 24 and a Space typed on at once: the final message stays")
    # A child typing on out of habit: the Space must not answer the message just opened.
    s.escribir(PALABRA + " ")
    dx, dy, _, _ = s.esperar_dialogo()
    time.sleep(1)  # time enough for a Space that got through to close it
    if s.app.poll() is not None:
        raise Fallo("the Space typed after the last letter ended the program (exit code %d)"
                    % s.app.returncode)
    s.esperar_dialogo()

    s.paso("\"Empezar otra vez\" starts again")
    s.clic((dx, dy), BOTON_OTRA_VEZ)
    s.esperar_sin_dialogo()
    s.enfocar()
    img = s.esperar_pantalla("all tiles back, the bar empty and a word in navy", lambda img: (
        not paneles_cambiados(img, inicio) and largo_barra(img) == 0
        and estado_etiqueta(img)["green"] == 0 and estado_etiqueta(img)["navy"] > 200,
        "tiles %s uncovered, bar %d, label %s" % (paneles_cambiados(img, inicio),
                                                  largo_barra(img), estado_etiqueta(img))))

    s.paso("the same selection goes on: \"whisky\" again")
    s.escribir(PALABRA)
    esperado = round(BARRA[2] * 2 / MAXIMO_BARRA)
    s.esperar_pantalla("%d blue columns in the bar" % esperado, lambda img: (
        abs(largo_barra(img) - esperado) <= 2, "%d" % largo_barra(img)))

    s.paso("closing the window ends the program with exit code 0")
    enviar_cierre(s.entorno, s.ventana)
    try:
        codigo = s.app.wait(30)
    except subprocess.TimeoutExpired:
        raise Fallo("the program still runs 30 s after its window was closed")
    salida = s.salida_programa()
    if codigo != 0:
        raise Fallo("exit code %d, expected 0" % codigo)
    for indicio in ("Sanitizer", "runtime error:"):
        if indicio in salida:
            raise Fallo("the program reported %r" % indicio)


def faltan_herramientas(herramientas):
    """Says which of the tools a test needs are missing; True when any is."""
    faltan = [h for h in herramientas if not shutil.which(h)]
    if faltan:
        print("FAIL: missing tools %s; scripts/setup.sh installs them" % faltan)
    return bool(faltan)


def ejecutar(s, prueba, logrado, captura="fallo"):
    """Runs prueba(s) and closes the session. On a failure it prints the step and why, and
    keeps a screenshot and the program's output in the session's output folder. Returns
    the exit status for the test."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    inicio = time.monotonic()
    try:
        prueba(s)
    except (Fallo, subprocess.TimeoutExpired) as e:
        print("FAIL at step \"%s\": %s" % (s.paso_actual, e))
        if s.entorno:
            try:
                print("screenshot:", s.guardar(captura))
            except Exception as otro:  # the display itself may be gone
                print("no screenshot:", otro)
        salida = s.salida_programa()
        if salida:
            s.salida.mkdir(parents=True, exist_ok=True)
            (s.salida / "programa.log").write_text(salida)
            print("program output (tail):\n" + salida[-3000:])
        return 1
    finally:
        s.cerrar()
    print("%s in %.1f s" % (logrado, time.monotonic() - inicio))
    return 0


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo")):
        return 1
    s = Sesion(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]))
    return ejecutar(s, jugar, "whole game played")


if __name__ == "__main__":
    sys.exit(main())
