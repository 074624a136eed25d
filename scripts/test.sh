#!/usr/bin/env bash
# Installs what is missing, builds the debug and the sanitizer builds and runs every test in both,
# then gives each fuzz target a short run (a target that no longer builds or crashes at once fails).
# With --web (or GF_WEB=1) it also builds the browser build and plays it by touch in headless
# chromium, checks the files it fetches after its first frame, and plays the determinism runs
# there to the native build's trace (tests/web/).
set -euo pipefail
cd "$(dirname "$0")/.."
web=${GF_WEB:-0}
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    *) echo "test.sh: unknown option $arg (test.sh [--web])" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh
# A full disk shows up as a compiler error deep in a build: say up front what there is.
df -h . | tail -n 1 | awk '{print "== disk: " $4 " free of " $2}'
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
if [ "$web" = 1 ]; then
  echo "== browser build"
  scripts/web.sh
  echo "== browser test"
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --silent)
  node tests/web/play.test.mjs build/web
  node tests/web/late-files.test.mjs build/web
  node tests/web/determinism.test.mjs build/web build/debug/app/gatefall
  node tests/web/text.test.mjs build/web build/debug/app/gatefall
fi
