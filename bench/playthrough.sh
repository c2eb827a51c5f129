#!/usr/bin/env bash
# A whole scripted playthrough of chapter 1 (tests/play/chapter1-playthrough.play: menu, new game, every
# puzzle, every item, a hint, the outro and the end scene) as one headless process: median wall time and
# the largest peak resident memory over several runs, each with a fresh data folder.
# Usage: bench/playthrough.sh [path/to/escape]   (ESCAPE_PLAYTHROUGH_RUNS, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
ESCAPE="${1:-build/default/escape}"
RUNS="${ESCAPE_PLAYTHROUGH_RUNS:-5}"
SCRIPT=tests/play/chapter1-playthrough.play
if [ ! -x "$ESCAPE" ]; then
  echo "playthrough: no executable at $ESCAPE (build first: cmake --build --preset default)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

walls=()
peak=0
for ((i = 0; i < RUNS; i++)); do
  rm -rf "$work/data"
  start=$(date +%s%N)
  if ! /usr/bin/time -f "%M" -o "$work/rss" "$ESCAPE" --headless --quiet --data-dir "$work/data" --fresh-data \
      --settings tests/play/play-settings.json --play "$SCRIPT" >/dev/null 2>"$work/err"; then
    echo "playthrough: $SCRIPT failed:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  end=$(date +%s%N)
  walls+=($(((end - start) / 1000)))
  rss=$(tail -n 1 "$work/rss")
  if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
done

median=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
awk -v us="$median" -v kib="$peak" -v n="$RUNS" \
  'BEGIN {printf "playthrough: median wall %.1f ms over %d runs, peak RSS %.1f MiB\n", us / 1000, n, kib / 1024}'
