#!/usr/bin/env bash
# Installs the game into a temporary prefix, removes the build tree it came from and plays a script with
# the installed program, so the game is proven to run outside its source checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_BUILD_TESTS=OFF \
  -DESCAPE_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" --target escape >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
rm -rf "$work/build"
# Run from elsewhere, with the checkout's content out of reach of the program's own lookup.
cd "$work"
prefix/bin/escape --headless --quiet --data-dir "$work/data" --fresh-data \
  --settings "$root/tests/install/settings.json" --play "$root/tests/install/installed-game.play"
echo "install check: prefix/bin/escape ran tests/install/installed-game.play from $work/prefix"
