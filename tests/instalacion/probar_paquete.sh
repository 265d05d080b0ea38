#!/usr/bin/env bash
# Builds the .deb of a build directory with CPack and checks it as a school's technician
# would meet it: lintian, the files inside, the desktop entry and metainfo validated where
# the package puts them, and the unpacked program started on a virtual X display, where its
# window must show up with the icon.
#   probar_paquete.sh BUILD_DIR
set -euo pipefail

compilacion="$(cd "$1" && pwd)"
id=io.github.teclarina.Teclarina
tmp="$(mktemp -d)"
export XDG_RUNTIME_DIR="$tmp"
pid_x="" pid_app=""
limpiar() {
    [ -n "$pid_app" ] && kill "$pid_app" 2>/dev/null || true
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap limpiar EXIT

fallo() {
    echo "FAILED: $*" >&2
    exit 1
}

# Polls a command for up to $1 seconds.
esperar() {
    local limite=$(($(date +%s) + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$limite" ] || return 1
        sleep 0.1
    done
}

echo "== cpack -G DEB"
cpack --config "$compilacion/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fallo "cpack"; }
debs=("$tmp"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fallo "cpack made no single .deb"
deb="${debs[0]}"
echo "$(basename "$deb")"

echo "== dpkg-deb --field"
dpkg-deb --field "$deb" Package Version Section Maintainer Depends Recommends
for campo in Section Maintainer Depends Description; do
    [ -n "$(dpkg-deb --field "$deb" "$campo")" ] || fallo "no $campo field"
done
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fallo "section is not games"
# The Qt libraries come from shlibdeps, the fonts from us.
for dependencia in libqt6widgets6 libqt6svg6 libc6 fonts-liberation2; do
    dpkg-deb --field "$deb" Depends | grep -q "$dependencia" || fallo "Depends lacks $dependencia"
done

echo "== dpkg-deb -c"
dpkg-deb -c "$deb" | awk '{print $1, $6}'
dpkg-deb -x "$deb" "$tmp/raiz"
raiz="$tmp/raiz"
for archivo in usr/games/teclarina \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    usr/share/man/man6/teclarina.6.gz usr/share/man/es/man6/teclarina.6.gz \
    usr/share/doc/teclarina/copyright usr/share/doc/teclarina/changelog.gz; do
    [ -s "$raiz/$archivo" ] || fallo "the package lacks /$archivo"
done
for lado in 16 24 32 48 64 128 256; do
    [ -s "$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png" ] ||
        fallo "the package lacks the ${lado} px icon"
done

echo "== lintian"
lintian --display-info --fail-on error,warning "$deb" || fallo "lintian"

echo "== desktop-file-validate"
desktop-file-validate "$raiz/usr/share/applications/$id.desktop" || fallo "desktop-file-validate"
echo "== appstreamcli validate --no-net"
# It fails on errors and on warnings.
appstreamcli validate --no-net "$raiz/usr/share/metainfo/$id.metainfo.xml" ||
    fallo "appstreamcli"

echo "== the manual pages"
for pagina in usr/share/man/man6/teclarina.6.gz usr/share/man/es/man6/teclarina.6.gz; do
    avisos="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$raiz/$pagina" 2>&1 >/dev/null)"
    [ -z "$avisos" ] || fallo "$pagina: $avisos"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$raiz/$pagina" | grep -q -- "--teclado=" ||
        fallo "$pagina does not describe --teclado"
done

echo "== the unpacked program"
"$raiz/usr/games/teclarina" --version | grep -qx "Teclarina [0-9.]*" || fallo "--version"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/pantalla" 2>"$tmp/xvfb.log" &
pid_x=$!
esperar 15 test -s "$tmp/pantalla" || fallo "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/pantalla")" QT_QPA_PLATFORM=xcb
"$raiz/usr/games/teclarina" >"$tmp/programa.log" 2>&1 &
pid_app=$!
esperar 30 xdotool search --onlyvisible --name '^Teclarina ' ||
    { cat "$tmp/programa.log"; fallo "no window"; }
ventana="$(xdotool search --onlyvisible --name '^Teclarina ' | head -n1)"
xdotool getwindowname "$ventana"
# The window carries the icon at the sizes window managers draw, and no larger one: every
# size goes to the X server with the window before it shows.
iconos="$(xprop -len 1000000000 -id "$ventana" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
echo "$iconos"
for lado in 128 256; do
    ! grep -q "Icon ($lado x $lado)" <<<"$iconos" || fallo "the window carries a $lado px icon"
done
for lado in 16 24 32 48 64; do
    grep -q "Icon ($lado x $lado)" <<<"$iconos" || fallo "the window has no $lado px icon"
done
kill -0 "$pid_app" || fallo "the program ended by itself"
echo "package checked"
