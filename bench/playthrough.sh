#!/usr/bin/env bash
# A whole scripted playthrough of chapter 1 (tests/play/chapter1-playthrough.play: menu, new game, every
# puzzle, every item, a hint, the outro and the end scene) as one headless process: median wall time and
# the largest peak resident memory over several runs, each with a fresh data folder.
# Usage: bench/playthrough.sh [path/to/escape]   (ESCAPE_PLAYTHROUGH_RUNS, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/measure-runs.sh
ESCAPE="${1:-build/default/escape}"
RUNS="${ESCAPE_PLAYTHROUGH_RUNS:-5}"
SCRIPT=tests/play/chapter1-playthrough.play
if [ ! -x "$ESCAPE" ]; then
  echo "playthrough: no executable at $ESCAPE (build first: cmake --build --preset default)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

measure_runs playthrough "$RUNS" "$work" "$ESCAPE" --headless --quiet --data-dir "$work/data" --fresh-data \
  --settings tests/play/play-settings.json --play "$SCRIPT"
