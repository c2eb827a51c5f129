# Sourced by the process benchmarks. measure_runs LABEL RUNS WORK COMMAND...: runs COMMAND RUNS times under
# /usr/bin/time, emptying WORK/data before each run (the command's data folder, so each is a first launch),
# and prints "LABEL: median wall ... ms over RUNS runs, peak RSS ... MiB" (the largest peak of the runs).
measure_runs() {
  local label="$1" runs="$2" work="$3"
  shift 3
  if [ ! -x /usr/bin/time ]; then
    echo "$label: /usr/bin/time is missing (scripts/setup.sh installs the package 'time')" >&2
    exit 1
  fi
  local walls=() peak=0 i start end rss
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/data"
    start=$(date +%s%N)
    if ! /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>"$work/err"; then
      echo "$label: $* failed:" >&2
      cat "$work/err" >&2
      exit 1
    fi
    end=$(date +%s%N)
    walls+=($(((end - start) / 1000)))
    rss=$(tail -n 1 "$work/rss")
    if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
  done
  local median
  median=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  awk -v us="$median" -v kib="$peak" -v n="$runs" -v label="$label" \
    'BEGIN {printf "%s: median wall %.1f ms over %d runs, peak RSS %.1f MiB\n", label, us / 1000, n, kib / 1024}'
}
