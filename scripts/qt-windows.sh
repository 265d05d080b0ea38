#!/usr/bin/env bash
# Qt for Windows, cross-built here from Debian's own sources of Qt 6.4.2 with mingw-w64, as
# shared libraries, with only what the game uses: Core, Gui, Widgets, Network (which
# Multimedia needs), Sql with its SQLite driver, and Multimedia with its Windows backend.
# Debian's Qt 6.4.2 supplies the host tools (moc, rcc, uic).
#
#   scripts/qt-windows.sh            builds it once into the cache and packs it
#   scripts/qt-windows.sh --ruta     prints where it is (or would be)
#
# The cache lives outside the clone: $TECLARINA_QT_WINDOWS, or
# ~/.cache/teclarina/qt-6.4.2-mingw-w64. A complete cache is left alone. A packed copy at
# ../shared/qt-windows/qt-6.4.2-mingw-w64.tar.xz beside the clone is unpacked instead of
# building. The build takes about an hour on two cores; it never runs in CI.
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
version=6.4.2
nombre="qt-${version}-mingw-w64"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/teclarina"
destino="${TECLARINA_QT_WINDOWS:-$cache/$nombre}"
paquete="$cache/$nombre.tar.xz"
compartido="$raiz/../shared/qt-windows/$nombre.tar.xz"
marca="$destino/.teclarina-completo"

if [ "${1:-}" = "--ruta" ]; then
    echo "$destino"
    exit 0
fi
if [ -f "$marca" ]; then
    echo "Qt para Windows ya está en $destino"
    exit 0
fi

inicio=$(date +%s)
desempaquetar() {
    echo "Desempaquetando $1 en $destino"
    rm -rf "$destino"
    mkdir -p "$destino"
    tar -xJf "$1" -C "$destino"
    [ -f "$marca" ] || {
        echo "El paquete $1 no contiene un Qt completo: bórralo y vuelve a ejecutar esto." >&2
        exit 1
    }
}
if [ -f "$compartido" ]; then
    desempaquetar "$compartido"
    exit 0
fi
if [ -f "$paquete" ]; then
    desempaquetar "$paquete"
    exit 0
fi

"$raiz/scripts/setup.sh" windows

# The sources, through a deb-src entry of our own: the system's apt sources stay as they are.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat >"$apt_dir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opciones=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
fuentes="$cache/fuentes"
mkdir -p "$fuentes"
cd "$fuentes"
if ! ls qt6-base_${version}*.dsc qt6-multimedia_${version}*.dsc sqlite3_*.dsc >/dev/null 2>&1; then
    echo "Descargando las fuentes de Qt ${version} y de SQLite (Debian 12)"
    apt-get "${apt_opciones[@]}" update -qq
    apt-get "${apt_opciones[@]}" source --download-only qt6-base qt6-multimedia sqlite3
fi
[ -d qtbase ] || dpkg-source -x qt6-base_${version}*.dsc qtbase >/dev/null
[ -d qtmultimedia ] || dpkg-source -x qt6-multimedia_${version}*.dsc qtmultimedia >/dev/null

# Debian leaves SQLite out of qtbase; its own source makes the one-file amalgamation Qt's
# driver compiles in.
if [ ! -f qtbase/src/3rdparty/sqlite/sqlite3.c ]; then
    [ -d sqlite ] || {
        mkdir sqlite
        tar -xJf sqlite3_*.orig.tar.xz -C sqlite --strip-components=1
    }
    (mkdir -p sqlite/bld && cd sqlite/bld && ../configure --disable-tcl >/dev/null &&
        make -s sqlite3.c >/dev/null)
    mkdir -p qtbase/src/3rdparty/sqlite
    cp sqlite/bld/sqlite3.c sqlite/bld/sqlite3.h qtbase/src/3rdparty/sqlite/
fi

# Multimedia compiles its video shaders with Qt Shader Tools; the game plays only sound, so
# without those tools the shaders are left out rather than building them for Windows too.
marca_sombreadores="qtmultimedia/src/multimedia/.sin-sombreadores"
if [ ! -f "$marca_sombreadores" ]; then
    sed -i 's/^find_package(Qt6 COMPONENTS ShaderTools)$/find_package(Qt6 OPTIONAL_COMPONENTS ShaderTools)\
if(NOT COMMAND qt_internal_add_shaders)\
    function(qt_internal_add_shaders)\
    endfunction()\
endif()/' qtmultimedia/src/multimedia/CMakeLists.txt
    sed -i '/Q_INIT_RESOURCE(shaders);/d' qtmultimedia/src/multimedia/video/qvideoframeformat.cpp
    touch "$marca_sombreadores"
fi
# Its Windows plugin plays and records media files, and needs Qt Concurrent; the game's
# sound goes through QAudioSink and the audio devices, which the library itself holds.
marca_complemento="qtmultimedia/src/plugins/multimedia/.sin-reproductor"
if [ ! -f "$marca_complemento" ]; then
    sed -i 's/^if (QT_FEATURE_wmf)$/if (QT_FEATURE_wmf AND TARGET Qt::Concurrent)/' \
        qtmultimedia/src/plugins/multimedia/CMakeLists.txt
    touch "$marca_complemento"
fi

# Built without OpenGL (the game paints in software), the Windows plugin still asks for
# OpenGL's dynamic loading in two places, which Qt 6.4 only builds with OpenGL on.
marca_gl="qtbase/src/plugins/platforms/windows/.sin-opengl"
if [ ! -f "$marca_gl" ]; then
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(opengl) \&\& QT_CONFIG(dynamicgl)/' \
        qtbase/src/plugins/platforms/windows/qwindowswindow.cpp
    touch "$marca_gl"
fi

# Multimedia looks for Windows Media Foundation's libraries by their Windows names (Mf,
# Mfplat...); mingw-w64's are in lower case, which a Linux file system tells apart.
marca_wmf="qtmultimedia/cmake/.minusculas"
if [ ! -f "$marca_wmf" ]; then
    sed -i -E 's/^(find_library\(WMF_[A-Z]+_LIBRARY )([A-Za-z]+)/\1\L\2/' \
        qtmultimedia/cmake/FindWMF.cmake
    touch "$marca_wmf"
fi

cadena="$raiz/cmake/mingw-w64-x86_64.cmake"
comunes=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$cadena" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$destino" -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DCMAKE_CROSSCOMPILING_EMULATOR=)

echo "Configurando qtbase para Windows"
cmake -S qtbase -B build-qtbase "${comunes[@]}" -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
    -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_gif=OFF -DFEATURE_ico=ON \
    >build-qtbase.log
echo "Compilando qtbase (unos 1.000 pasos; el progreso, en $fuentes/build-qtbase.log)"
cmake --build build-qtbase >>build-qtbase.log
cmake --install build-qtbase >>build-qtbase.log

# Its Windows sources spell some headers otherwise than they are named (Mferror.h, QUrl.h),
# which Windows forgives and Linux does not: each such name gets a link to its header, from
# mingw-w64's or Qt's own.
mayusculas="$fuentes/cabeceras-windows"
mkdir -p "$mayusculas"
carpetas_cabeceras=(/usr/share/mingw-w64/include "$destino"/include/Qt*)
(cd "$fuentes" && grep -rhoE '#\s*include\s*[<"][^>"]+[>"]' qtmultimedia/src) | sed -E 's/.*[<"]([^>"]+)[>"]/\1/' |
    sort -u | while read -r cabecera; do
        minuscula="$(echo "$cabecera" | tr '[:upper:]' '[:lower:]')"
        [ "$minuscula" != "$cabecera" ] || continue
        for carpeta in "${carpetas_cabeceras[@]}"; do
            [ ! -e "$carpeta/$cabecera" ] || break
            if [ -e "$carpeta/$minuscula" ]; then
                ln -sfn "$carpeta/$minuscula" "$mayusculas/$cabecera"
                break
            fi
        done
    done

echo "Configurando y compilando qtmultimedia"
cmake -S qtmultimedia -B build-qtmultimedia "${comunes[@]}" -DCMAKE_PREFIX_PATH="$destino" \
    -DCMAKE_FIND_ROOT_PATH="$destino" -DCMAKE_CXX_FLAGS="-isystem $mayusculas" \
    -DFEATURE_ffmpeg=OFF -DFEATURE_spatialaudio=OFF -DFEATURE_spatialaudio_quick3d=OFF \
    >build-qtmultimedia.log
cmake --build build-qtmultimedia >>build-qtmultimedia.log
cmake --install build-qtmultimedia >>build-qtmultimedia.log

touch "$marca"
segundos=$(($(date +%s) - inicio))
echo "Qt para Windows compilado en $((segundos / 60)) min $((segundos % 60)) s:" \
    "$(du -sh "$destino" | cut -f1) en $destino"
echo "Empaquetando $paquete"
tar -cJf "$paquete.tmp" -C "$destino" .
mv "$paquete.tmp" "$paquete"
echo "Paquete: $(du -h "$paquete" | cut -f1)"
