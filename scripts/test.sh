#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, content checks and play scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-sdl-headers.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
if [ -x build/default/bench/escape_bench ] && [ "${ESCAPE_BENCH:-short}" != "off" ]; then
  bench/run.sh --short >/dev/null || { echo "benchmarks failed"; exit 1; }
fi
