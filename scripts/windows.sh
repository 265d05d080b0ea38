#!/usr/bin/env bash
# make windows: teclarina.exe cross-built with mingw-w64 against Qt for Windows
# (scripts/qt-windows.sh), with its installer and a portable copy, in build/windows/:
#   Teclarina-VERSION-instalador.exe   the NSIS installer (for every account, /S for silence)
#   Teclarina-VERSION-portable.zip     unzipped anywhere (a USB stick), it keeps its progress
#                                      in the "datos" folder beside the program
#   scripts/windows.sh                 builds Qt for Windows first when it is not cached
#   scripts/windows.sh --si-hay-qt     only when it is cached; otherwise says so in one line
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
qt="$(scripts/qt-windows.sh --ruta)"
if [ "${1:-}" = "--si-hay-qt" ]; then
    if [ ! -f "$qt/.teclarina-completo" ]; then
        echo "Pruebas de Windows omitidas: Qt para Windows no está en $qt" \
            "(para prepararlas, una vez y en una hora: scripts/qt-windows.sh)."
        exit 0
    fi
fi
scripts/setup.sh windows
scripts/qt-windows.sh

# The build runs two programs of ours (the pictures, the sounds): the host's, from build/.
[ -f build/CMakeCache.txt ] || cmake --preset juego >/dev/null
cmake --build build --target rasterizar generar_sonidos

salida="$raiz/build/windows"
obj="$salida/obj"
cmake -S . -B "$obj" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_TESTING=OFF -DTECLARINA_BENCH=ON -DCMAKE_INSTALL_BINDIR=. \
    -DTECLARINA_RASTERIZAR="$raiz/build/assets/rasterizar" \
    -DTECLARINA_GENERAR_SONIDOS="$raiz/build/assets/sonidos/generar_sonidos" >/dev/null
cmake --build "$obj"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$obj/CMakeCache.txt")"
programa="$salida/Teclarina"
rm -rf "$programa"
cmake --install "$obj" --prefix "$programa" >/dev/null
x86_64-w64-mingw32-strip --strip-unneeded "$programa"/*.exe "$programa"/*.dll

instalador="$salida/Teclarina-$version-instalador.exe"
echo "Haciendo el instalador $instalador"
makensis -V2 -DVERSION="$version" -DORIGEN="$programa" -DSALIDA="$instalador" \
    -DICONO="$obj/data/teclarina.ico" cmake/windows/teclarina.nsi

# The portable copy: the same files, and the empty "datos" folder that keeps its progress.
zip="$salida/Teclarina-$version-portable.zip"
rm -rf "$salida/portable" "$zip"
mkdir -p "$salida/portable"
cp -r "$programa" "$salida/portable/Teclarina"
mkdir "$salida/portable/Teclarina/datos"
(cd "$salida/portable" && zip -qr9 "$zip" Teclarina)

tamano() { du -sh "$1" | cut -f1; }
echo "Windows: el programa con sus DLL $(tamano "$programa"), el instalador $(tamano "$instalador")," \
    "el zip $(tamano "$zip"), en $salida"
