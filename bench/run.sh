#!/usr/bin/env bash
# Every benchmark: the Google Benchmark suite (frame cost, the window, scene loads, saves), start-up and a
# playthrough.
# Usage: bench/run.sh [--short] [build dir, default build/default]
#   --short: one quick pass of each, for CI; the figures are then rough.
set -euo pipefail
cd "$(dirname "$0")/.."
short=0
if [ "${1:-}" = "--short" ]; then
  short=1
  shift
fi
BUILD="${1:-build/default}"
if [ ! -x "$BUILD/bench/escape_bench" ]; then
  echo "bench: no $BUILD/bench/escape_bench (Google Benchmark missing, or ESCAPE_BUILD_BENCH=OFF)" >&2
  exit 1
fi
if [ "$short" = 1 ]; then
  # The window figures on a few frames each, and not the every-frame comparison.
  ESCAPE_WINDOW_FRAMES=10 "$BUILD/bench/escape_bench" --benchmark_min_time=0.01 --benchmark_filter='-every_frame'
  ESCAPE_STARTUP_RUNS=2 bench/startup.sh "$BUILD/escape"
  ESCAPE_PLAYTHROUGH_RUNS=1 bench/playthrough.sh "$BUILD/escape"
else
  "$BUILD/bench/escape_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
  bench/startup.sh "$BUILD/escape"
  bench/playthrough.sh "$BUILD/escape"
  ESCAPE_KILL_RUNS=100 bench/kill-saves.sh "$BUILD"
fi
