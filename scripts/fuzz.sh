#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset: clang, ASan, UBSan) and runs each for the
# given number of seconds. The corpus grows in build-fuzz/corpus/ from one run to the next,
# seeded by the real files in tests/; a fault leaves its input in build-fuzz/fallos/ and
# fails the run.
#   scripts/fuzz.sh [SECONDS]        (default 60, each target)
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"

export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

declare -A semillas=([fuzz_lector]=tests/listas/corpus [fuzz_motor]=tests/engine/corpus_motor)
declare -A largos=([fuzz_lector]=65536 [fuzz_motor]=4096)
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/fallos
for objetivo in fuzz_lector fuzz_motor; do
    corpus="build-fuzz/corpus/$objetivo"
    mkdir -p "$corpus"
    registro="build-fuzz/$objetivo.log"
    echo "$objetivo: ${segundos} s"
    if ! "build-fuzz/fuzz/$objetivo" "$corpus" "${semillas[$objetivo]}" \
        -max_total_time="$segundos" -max_len="${largos[$objetivo]}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/fallos/ \
        >"$registro" 2>&1; then
        tail -n 40 "$registro"
        echo "$objetivo found a fault; its input is in build-fuzz/fallos/" >&2
        exit 1
    fi
    # The last status line (executions, edges covered, features, corpus) and the rates.
    grep -E '^#[0-9]+[[:space:]]+DONE' "$registro" | tail -n 1
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$registro"
done
