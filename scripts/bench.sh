#!/usr/bin/env bash
# Runs the benchmarks of a build (default build/, as `make bench` leaves it), each of which
# prints its own figures and their ratios to a bare window:
#   the engine; start-up as a user sees it (bench_arranque); then, inside the process,
#   start-up phases and memory (bench_cuadro), a key press (bench_teclas) and idling
#   (bench_reposo).
#   scripts/bench.sh [BUILD_DIR] [--rondas N] [--teclas N] [--segundos S]
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilacion="$raiz/build"
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
    compilacion="$1"
    shift
fi
rondas=() teclas=() segundos=()
while [ $# -gt 0 ]; do
    case "$1" in
    --rondas) rondas=(--rondas "$2") ;;
    --teclas) teclas=(--teclas "$2") ;;
    --segundos) segundos=(--segundos "$2") ;;
    *)
        echo "usage: $0 [BUILD_DIR] [--rondas N] [--teclas N] [--segundos S]" >&2
        exit 2
        ;;
    esac
    shift 2
done

bench="$compilacion/bench"
for programa in bench_motor bench_arranque bench_cuadro bench_teclas bench_reposo; do
    if [ ! -x "$bench/$programa" ]; then
        echo "No $programa in $bench; build the benchmarks first (make bench)." >&2
        exit 1
    fi
done

echo "== Engine"
"$bench/bench_motor"
echo
echo "== Start-up, from exec, as a user sees it"
# Under a session bus, as on any desktop: without one, Qt's accessibility and the speech
# service behave otherwise. A class of 50 children with 5,000 games, asked who plays and
# started as the child with the most games.
clase="$(mktemp -d)"
trap 'rm -rf "$clase"' EXIT
"$bench/bench_progreso" --clase="$clase"
juego="$compilacion/app/teclarina"
dbus-run-session -- "$bench/bench_arranque" "${rondas[@]}" \
    --programa "silent=$juego --sonido=ninguno" \
    --programa "50 children, asked=$juego --datos=$clase" \
    --programa "50 children, one=$juego --datos=$clase --jugador=Maratón"
echo
echo "== Start-up phases and memory, inside the process (medians)"
"$bench/bench_cuadro" "${rondas[@]}"
echo
echo "== A key press (ratios against QLabel::setText in a bare window)"
"$bench/bench_teclas" "${teclas[@]}"
echo
echo "== Idling"
"$bench/bench_reposo" "${segundos[@]}"
echo
echo "== A key to its sound, through a PulseAudio null sink (upper bound)"
python3 "$raiz/bench/latencia_sonido.py" "$compilacion/app/teclarina" || true
echo
echo "== Idle wake-ups, silent and with sound on"
python3 "$raiz/bench/reposo_sonido.py" "$compilacion/app/teclarina" || true
echo
for otro in bench_listas bench_progreso bench_camino bench_perfiles; do
    if [ -x "$bench/$otro" ]; then
        echo "== $otro"
        "$bench/$otro"
        echo
    fi
done
