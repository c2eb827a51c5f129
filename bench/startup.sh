#!/usr/bin/env bash
# Start-up cost of `escape --headless --frames 1` as a whole process: median wall time and the largest
# peak resident memory over several runs, each with a fresh data folder (a first launch).
# Usage: bench/startup.sh [path/to/escape]   (ESCAPE_STARTUP_RUNS, default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/measure-runs.sh
ESCAPE="${1:-build/default/escape}"
RUNS="${ESCAPE_STARTUP_RUNS:-20}"
if [ ! -x "$ESCAPE" ]; then
  echo "startup: no executable at $ESCAPE (build first: cmake --build --preset default)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

measure_runs startup "$RUNS" "$work" "$ESCAPE" --headless --frames 1 --data-dir "$work/data"

# hyperfine, where it is installed, gives a second opinion on the wall time.
if command -v hyperfine >/dev/null 2>&1 && [ "$RUNS" -gt 1 ]; then
  hyperfine --warmup 2 --runs "$RUNS" --prepare "rm -rf '$work/data'" \
    "'$ESCAPE' --headless --frames 1 --data-dir '$work/data'" 2>/dev/null || true
fi
