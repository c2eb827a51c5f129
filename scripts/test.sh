#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, content checks and play scripts; then a short pass of
# the benchmarks and of every fuzz target (ESCAPE_BENCH=off, ESCAPE_FUZZ_SECONDS=0 skip them).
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
if [ "${ESCAPE_FUZZ_SECONDS:-5}" != "0" ]; then
  scripts/fuzz.sh "${ESCAPE_FUZZ_SECONDS:-5}" || { echo "a fuzz target failed"; exit 1; }
fi
