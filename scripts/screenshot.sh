#!/usr/bin/env bash
# Plays a little on a virtual display and saves the window as docs/screenshot.png:
# five words done (five tiles uncovered), the sixth half typed with a wrong key flashed.
# Builds nothing: `make screenshot` builds first.
#   scripts/screenshot.sh [PROGRAM]
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
programa="${1:-$raiz/build/app/teclarina}"
[ -x "$programa" ] || { echo "$programa is not built: run make build" >&2; exit 1; }
exec python3 "$raiz/scripts/capturas_docs.py" "$programa" pantallazo
