#!/usr/bin/env bash
# Fails when a source file outside engine/backend/sdl and app includes an SDL header: the engine, the game
# and their tests must build and run with no display and no sound device. An optional folder replaces the
# project root (to check the checker).
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2/)?SDL[A-Za-z0-9_]*\.h[>"]'
found=$(grep -rnE "$pattern" --include='*.cpp' --include='*.cc' --include='*.h' --include='*.hpp' --include='*.inl' \
  --exclude-dir=build --exclude-dir=.git . | sed 's|^\./||' | grep -vE '^(engine/backend/sdl|app)/' || true)
if [ -n "$found" ]; then
  echo "SDL headers outside engine/backend/sdl and app:"
  echo "$found"
  exit 1
fi
echo "SDL headers: only in engine/backend/sdl and app"
