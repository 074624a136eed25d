#!/usr/bin/env bash
# Installs what is missing, builds the debug and the sanitizer builds and runs every test in both,
# then gives each fuzz target a short run (a target that no longer builds or crashes at once fails).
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
echo "== fuzz targets, short pass"
FUZZ_RUNS="${FUZZ_RUNS:-2000}" FUZZ_JOBS="${FUZZ_JOBS:-4}" scripts/fuzz.sh
