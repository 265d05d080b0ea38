#!/usr/bin/env bash
# Plays a little on a virtual display and saves the window as docs/screenshot.png:
# five words done (five tiles uncovered), the sixth half typed with a wrong key flashed.
# Builds nothing: `make screenshot` builds first.
#   scripts/screenshot.sh [PROGRAM] [OUTPUT.png]
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
programa="${1:-$raiz/build/app/teclarina}"
salida="${2:-$raiz/docs/screenshot.png}"

for herramienta in Xvfb xdotool setxkbmap import; do
    command -v "$herramienta" >/dev/null ||
        { echo "$herramienta is missing: run scripts/setup.sh" >&2; exit 1; }
done
[ -x "$programa" ] || { echo "$programa is not built: run make build" >&2; exit 1; }

tmp="$(mktemp -d)"
pid_x="" pid_app=""
limpiar() {
    [ -n "$pid_app" ] && kill "$pid_app" 2>/dev/null || true
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap limpiar EXIT

# Polls a command for up to $1 seconds.
esperar() {
    local limite=$(($(date +%s) + $1)); shift
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$limite" ] || { echo "gave up waiting for: $*" >&2; return 1; }
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/pantalla" 2>"$tmp/xvfb.log" &
pid_x=$!
esperar 15 test -s "$tmp/pantalla"
export DISPLAY=":$(head -n1 "$tmp/pantalla")" QT_QPA_PLATFORM=xcb QT_IM_MODULE=compose \
    LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$tmp"
setxkbmap es

"$programa" >"$tmp/programa.log" 2>&1 &
pid_app=$!
esperar 30 xdotool search --onlyvisible --name Teclarina
ventana="$(xdotool search --onlyvisible --name Teclarina | head -n1)"
eval "$(xdotool getwindowgeometry --shell "$ventana")"
vx=$X vy=$Y

# The settings dialog is the program's 651 x 321 window; prints its top left as "X Y".
dialogo() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid_app"); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" = 651 ] && [ "$HEIGHT" = 321 ]; then
            echo "$X $Y"
            return 0
        fi
    done
    return 1
}

# Gear -> "Letra W" -> Aceptar: every word is then "whisky".
xdotool mousemove $((vx + 849)) $((vy + 28)) click 1
esperar 10 dialogo
read -r dx dy < <(dialogo)
xdotool mousemove $((dx + 277)) $((dy + 71)) click 1
esperar 10 bash -c "[ \$(xdotool search --onlyvisible --pid $pid_app | wc -l) -eq 4 ]"
xdotool key --delay 20 $(printf 'Down %.0s' $(seq 23)) Return
esperar 10 bash -c "[ \$(xdotool search --onlyvisible --pid $pid_app | wc -l) -eq 3 ]"
xdotool mousemove $((dx + 590)) $((dy + 296)) click 1
esperar 10 bash -c '! xdotool search --onlyvisible --pid '"$pid_app"' | grep -vx '"$ventana"
# No window manager here hands the focus back after a dialog.
xdotool windowfocus --sync "$ventana"

for _ in 1 2 3 4 5; do xdotool type --delay 20 whisky; done
xdotool type --delay 20 whi
sleep 0.6 # let the last right key's flash end, so only the wrong key shows
xdotool key x
sleep 0.1 # the status bar shows the new share of right keys within 50 ms
mkdir -p "$(dirname "$salida")"
import -window "$ventana" "$salida"
echo "saved $salida"
