#!/usr/bin/env bash
# Runs the benchmarks of a build (default build/, as `make bench` leaves it): the engine's,
# then the window's, which prints its own figures and their ratios to the bare window.
#   scripts/bench.sh [BUILD_DIR] [bench_ventana options: --rondas N --teclas N --segundos S]
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilacion="$raiz/build"
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
    compilacion="$1"
    shift
fi

if [ -x "$compilacion/bench/bench_motor" ]; then
    echo "== Engine"
    "$compilacion/bench/bench_motor"
    echo
fi

if [ -x "$compilacion/bench/bench_listas" ]; then
    echo "== A teacher's list of 10,000 words, read and checked (budget 20 ms)"
    "$compilacion/bench/bench_listas"
    echo
fi

ventana="$compilacion/bench/bench_ventana"
if [ ! -x "$ventana" ]; then
    echo "No window benchmark in $compilacion/bench; build it first (make bench)." >&2
    exit 1
fi
echo "== Window (medians; ratios against a bare Qt Widgets window of the same size)"
"$ventana" "$@"
