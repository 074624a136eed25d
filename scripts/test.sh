#!/usr/bin/env bash
# Installs what is missing, builds the debug and the sanitizer builds and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for preset in debug sanitize; do
  echo "== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset"
done
