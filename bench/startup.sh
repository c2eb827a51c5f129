#!/usr/bin/env bash
# Start-up cost of `escape --headless --frames 1` as a whole process: median wall time and the largest
# peak resident memory over several runs, each with a fresh data folder (a first launch).
# Usage: bench/startup.sh [path/to/escape]   (ESCAPE_STARTUP_RUNS, default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
ESCAPE="${1:-build/default/escape}"
RUNS="${ESCAPE_STARTUP_RUNS:-20}"
if [ ! -x "$ESCAPE" ]; then
  echo "startup: no executable at $ESCAPE (build first: cmake --build --preset default)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "startup: /usr/bin/time is missing (scripts/setup.sh installs the package 'time')" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

walls=()
peak=0
for ((i = 0; i < RUNS; i++)); do
  rm -rf "$work/data"
  start=$(date +%s%N)
  if ! /usr/bin/time -f "%M" -o "$work/rss" "$ESCAPE" --headless --frames 1 --data-dir "$work/data" \
      >/dev/null 2>"$work/err"; then
    echo "startup: $ESCAPE failed:" >&2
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
  'BEGIN {printf "startup: median wall %.1f ms over %d runs, peak RSS %.1f MiB\n", us / 1000, n, kib / 1024}'

# hyperfine, where it is installed, gives a second opinion on the wall time.
if command -v hyperfine >/dev/null 2>&1 && [ "$RUNS" -gt 1 ]; then
  hyperfine --warmup 2 --runs "$RUNS" --prepare "rm -rf '$work/data'" \
    "'$ESCAPE' --headless --frames 1 --data-dir '$work/data'" 2>/dev/null || true
fi
