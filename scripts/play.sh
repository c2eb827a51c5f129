#!/usr/bin/env bash
# Builds the game and runs it; extra arguments go to `escape`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target escape
exec build/default/escape "$@"
