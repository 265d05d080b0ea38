#!/usr/bin/env bash
# Cross-compiles the engine and its tests for Windows with mingw-w64 and runs them under
# wine, through ctest. The build stays in BUILD_DIR between runs, so later runs only
# rebuild what changed; wine's prefix lives there too.
#   probar_motor_windows.sh SOURCE_DIR BUILD_DIR ICON.ico VERSION
set -euo pipefail

fuente="$1" compilacion="$2" icono="$3" version="$4"
for herramienta in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres wineboot wineserver; do
    command -v "$herramienta" >/dev/null ||
        { echo "$herramienta is missing: run scripts/setup.sh pruebas" >&2; exit 1; }
done

# A private, quiet wine: no display, no debug chatter, no offer to install Mono or Gecko.
export WINEPREFIX="$compilacion/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
terminar() { wineserver -k 2>/dev/null || true; }
trap terminar EXIT

cmake -S "$fuente/tests/windows" -B "$compilacion" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$fuente/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DTECLARINA_ICO="$icono" -DTECLARINA_VERSION="$version" >/dev/null
cmake --build "$compilacion" --parallel 2
file "$compilacion"/pruebas_motor/pruebas_motor.exe

# A new prefix is made once. Without 32-bit wine, wineboot complains about the 32-bit half
# and fails, while the 64-bit prefix the tests need is made all the same.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >"$compilacion/wineboot.log" 2>&1 || true
    wineserver -w
    [ -f "$WINEPREFIX/system.reg" ] ||
        { cat "$compilacion/wineboot.log"; echo "wine could not make its prefix" >&2; exit 1; }
fi
# One wine server for the whole run, with wine's own background programs started now: ctest
# waits for the output of a test to close, and a program that a test started would keep it
# open long after the test ended.
wineserver -p >/dev/null 2>&1
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine
"$wine" cmd /c exit >/dev/null 2>&1 </dev/null
ctest --test-dir "$compilacion" --output-on-failure
