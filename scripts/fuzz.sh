#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang 14, ASan, UBSan) and runs each for SECONDS (default
# 60) from its seeds: fuzz/corpus/<target>/ in the repository (crashes found earlier stay there as
# regression cases) and, for the content loader, the shipped scenes, prefabs and asset files. What the fuzzer
# adds goes to build/fuzz/corpus/<target>/; a crash is written to build/fuzz/crashes/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/crashes" "$out/logs"

# The content seeds: every shipped scene, and every prefab placed by a scene of its own ("scene =====
# prefab", the parts fuzz_content reads); and every shipped asset file for fuzz_content_assets.
seeds=$out/seeds
rm -rf "$seeds" && mkdir -p "$seeds/content" "$seeds/content_assets"
for f in content/scenes/*.json; do cp "$f" "$seeds/content/scene-$(basename "$f")"; done
for f in content/prefabs/*.json; do
  { printf '[{"prefab": "Fuzz"}]\n=====\n'; cat "$f"; } >"$seeds/content/prefab-$(basename "$f")"
done
while IFS= read -r f; do
  cp "$f" "$seeds/content_assets/$(echo "${f#content/assets/}" | tr / _)"
done < <(find content/assets -name '*.json' | sort)

status=0
printf '%-16s %10s %12s %8s  %s\n' target exec/s runs corpus result
for target in "$out"/fuzz/fuzz_*; do
  name=${target##*/fuzz_}
  mkdir -p "$out/corpus/$name"
  dirs=("$out/corpus/$name" "fuzz/corpus/$name")
  [ -d "$seeds/$name" ] && dirs+=("$seeds/$name")
  log=$out/logs/$name.log
  if "$target" -max_total_time="$seconds" -timeout=10 -max_len=262144 -print_final_stats=1 \
      -artifact_prefix="$out/crashes/$name-" "${dirs[@]}" >"$log" 2>&1; then
    result=ok
  else
    result="FAILED (see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  corpus=$(ls "$out/corpus/$name" | wc -l)
  printf '%-16s %10s %12s %8s  %s\n' "$name" "${rate:-?}" "${runs:-?}" "$corpus" "$result"
  [ "$result" = ok ] || grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5
done
exit $status
