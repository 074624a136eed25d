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
# A parameterized case shows its parameter by name, not as bytes: its struct needs a PrintTo.
if unreadable=$(ctest --preset debug -N | grep "byte object"); then
  echo "test cases without a readable parameter (add a PrintTo beside the case struct):" >&2
  echo "$unreadable" >&2
  exit 1
fi
echo "== fuzz targets, short pass"
FUZZ_RUNS="${FUZZ_RUNS:-2000}" FUZZ_JOBS="${FUZZ_JOBS:-4}" scripts/fuzz.sh
