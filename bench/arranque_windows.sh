#!/usr/bin/env bash
# Start-up of the Windows build under wine, as a user sees it: teclarina.exe against a bare
# Qt window cross-built the same way (bench_desnuda.exe), both from the program's folder,
# timed through the X server by bench_arranque in interleaved rounds; then the sizes of what
# a school downloads. Needs `make windows` and the dev build's bench_arranque.
#   bench/arranque_windows.sh [--rondas N]
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
windows="$raiz/build/windows"
medidor="$raiz/build/bench/bench_arranque"
desnuda="$windows/obj/bench_desnuda.exe"
for archivo in "$windows/Teclarina/teclarina.exe" "$desnuda" "$medidor"; do
    [ -e "$archivo" ] || {
        echo "Falta $archivo: ejecuta make windows y make build" >&2
        exit 1
    }
done

# Both programs side by side in one copy of the program's folder: the same DLLs, the same
# plugins, the same disk.
carpeta="$(mktemp -d)"
export WINEPREFIX="$windows/wine-bench" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
terminar() {
    wineserver -k 2>/dev/null || true
    rm -rf "$carpeta"
}
trap terminar EXIT
cp -r "$windows/Teclarina" "$carpeta/"
cp "$desnuda" "$carpeta/Teclarina/"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY= wineboot --init >/dev/null 2>&1 || true
    wineserver -w
fi
# One wine server for every launch, as on a desktop where wine already runs.
wineserver -p
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine)"

"$medidor" --solo "$@" \
    --programa "bare window (wine)=$wine $carpeta/Teclarina/bench_desnuda.exe" \
    --programa "teclarina.exe (wine)=$wine $carpeta/Teclarina/teclarina.exe" \
    --programa "silent (wine)=$wine $carpeta/Teclarina/teclarina.exe --sonido=ninguno"

echo
echo "== Sizes"
tamano() { du -sk "$1" | awk '{printf "%.1f MB", $1 / 1024}'; }
echo "teclarina.exe with its DLLs: $(tamano "$windows/Teclarina")"
for archivo in "$windows"/Teclarina-*-instalador.exe "$windows"/Teclarina-*-portable.zip; do
    echo "$(basename "$archivo"): $(tamano "$archivo")"
done
