#!/usr/bin/env bash
# Installs what is missing, builds the debug and the sanitizer builds and runs every test in both.
# With --web (or GF_WEB=1) it also builds the browser build and plays it by touch in headless
# chromium (tests/web/).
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
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for preset in debug sanitize; do
  echo "== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset"
done
if [ "$web" = 1 ]; then
  echo "== browser build"
  scripts/web.sh
  echo "== browser test"
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --silent)
  node tests/web/play.test.mjs build/web
fi
