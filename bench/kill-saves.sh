#!/usr/bin/env bash
# The kill test at length: SIGKILL the real game many times during a save burst and during a new game,
# restart it on the same folder each time, and report the worst loss window (ctest runs a dozen kills).
# Usage: bench/kill-saves.sh [build dir, default build/default]   (ESCAPE_KILL_RUNS=N, default 200)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build/default}"
if [ ! -x "$BUILD/tests/process_tests" ]; then
  echo "kill-saves: no $BUILD/tests/process_tests (build the tests first)" >&2
  exit 1
fi
ESCAPE_KILL_RUNS="${ESCAPE_KILL_RUNS:-200}" "$BUILD/tests/process_tests" --gtest_filter='KillTest.*Kill*' \
  2>/dev/null | grep -E '^kill test:|FAILED|Failure|ms before the kill'
