"""What the end-to-end scripts share: the game's window as they see it (its regions and
colours), screenshots, and the session that runs the program on a private X display with
a keyboard layout, optionally under a window manager and a compositor, and stops it all.

The scripts import it from their own folder (tests/e2e).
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

# ---------------------------------------------------------------------------- the window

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
ENGRANAJE = (824, 3, 51, 51)  # the gear, clicked at its centre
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


def centro(rect):
    """The middle of a region, where a click on it goes."""
    x, y, an, al = rect
    return (x + an // 2, y + al // 2)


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
    """The program on a private Xvfb with a keyboard layout (`distribucion`, for setxkbmap),
    optionally under openbox (`gestor`) and a compositor (`compositor`, its command line),
    all stopped by cerrar()."""

    def __init__(self, programa, salida, pantalla="1280x1024", distribucion="es", gestor=False,
                 compositor=None):
        self.programa = programa
        self.salida = salida
        self.distribucion = distribucion
        self.gestor = gestor or bool(compositor)
        self.compositor = compositor
        self.extras = []
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="teclarina-e2e-"))
        self.xvfb = None
        self.app = None
        self.entorno = None
        self.ventana = None
        self.origen = (0, 0)
        self.paso_actual = "start"
        self.pantalla = pantalla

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
        self.x(["setxkbmap", self.distribucion])
        if self.gestor:
            # A window manager owns the selection WM_S0, a compositing manager _NET_WM_CM_S0.
            self.extras.append(self.auxiliar(["openbox", "--sm-disable"]))
            self.esperar("openbox to manage the screen", lambda: (
                self.seleccion_con_dueno(b"WM_S0"), "no owner of WM_S0"), tiempo=15)
        if self.compositor:
            self.extras.append(self.auxiliar(self.compositor))
            self.esperar("%s to take the screen" % self.compositor[0], lambda: (
                self.seleccion_con_dueno(b"_NET_WM_CM_S0"), "no owner of _NET_WM_CM_S0"),
                tiempo=15)

    def arrancar_bus(self):
        """A fresh HOME (programs of the desktop keep settings there) and a session bus of
        this display's own, stopped by cerrar(); returns the HOME."""
        inicio = self.tmp / "inicio"
        inicio.mkdir()
        self.entorno.update(HOME=str(inicio), XDG_CONFIG_HOME=str(inicio / ".config"),
                            XDG_DATA_HOME=str(inicio / ".local/share"),
                            GSETTINGS_BACKEND="memory")
        direccion = "unix:path=%s" % (self.tmp / "bus")
        self.extras.append(Sesion.auxiliar(self, ["dbus-daemon", "--session", "--nofork",
                                                  "--nopidfile", "--address=" + direccion]))
        self.entorno["DBUS_SESSION_BUS_ADDRESS"] = direccion
        self.esperar("the session bus", lambda: ((self.tmp / "bus").exists(), "no socket"),
                     tiempo=15)
        return inicio

    def auxiliar(self, orden):
        return subprocess.Popen(orden, env=self.entorno, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL,
                                stderr=open(self.tmp / (orden[0] + ".log"), "wb"),
                                preexec_fn=morir_con_el_padre)

    def seleccion_con_dueno(self, seleccion):
        proceso = self.extras[-1]
        if proceso.poll() is not None:
            raise Fallo("%s ended at start: %s" % (
                proceso.args[0],
                (self.tmp / (proceso.args[0] + ".log")).read_text(errors="replace")[-500:]))
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        pantalla = x11.XOpenDisplay(self.entorno["DISPLAY"].encode())
        if not pantalla:
            raise Fallo("cannot open the display")
        dueno = x11.XGetSelectionOwner(pantalla, x11.XInternAtom(pantalla, seleccion, 0))
        x11.XCloseDisplay(pantalla)
        return dueno != 0

    def arrancar_programa(self, *argumentos):
        self.app = subprocess.Popen(
            [self.programa, *argumentos], env=self.entorno, stdin=subprocess.DEVNULL,
            stdout=open(self.tmp / "programa.out", "wb"),
            stderr=open(self.tmp / "programa.err", "wb"), preexec_fn=morir_con_el_padre)

    def cerrar(self):
        for proceso in [*self.extras, self.app, self.xvfb]:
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
        self.clic(self.origen, centro(ENGRANAJE))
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



def fin_limpio(s, tiempo=30):
    """Waits for the program to end, and checks that it ended well: exit code 0 and no
    sanitizer report."""
    try:
        codigo = s.app.wait(tiempo)
    except subprocess.TimeoutExpired:
        raise Fallo("the program still runs %g s after it was told to end" % tiempo)
    salida = s.salida_programa()
    if codigo != 0:
        raise Fallo("exit code %d, expected 0" % codigo)
    for indicio in ("Sanitizer", "runtime error:"):
        if indicio in salida:
            raise Fallo("the program reported %r" % indicio)


def principal(doc, prueba, logrado, herramientas=(), crear=Sesion):
    """The command line every script shares: PROGRAM OUTPUT_DIR, then the test run on a
    session made by `crear`, with `herramientas` needed besides the X tools."""
    if len(sys.argv) != 3:
        print(doc, file=sys.stderr)
        return 2
    if faltan_herramientas(("Xvfb", "xdotool", "setxkbmap", "import", "xwininfo",
                            *herramientas)):
        return 1
    s = crear(os.path.abspath(sys.argv[1]), pathlib.Path(sys.argv[2]))
    return ejecutar(s, prueba, logrado)
