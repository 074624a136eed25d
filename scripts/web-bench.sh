#!/usr/bin/env bash
# The browser build's figures, each against the native build in the same run:
#   download size (brotli: the first download, and what comes after the first frame), navigation to the first drawn frame (median of 10 fresh contexts),
#   frame times with 500 and 2000 balls in play (bench/assets: a tank the balls rain into).
# Needs scripts/web.sh to have run; builds the native release build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${GF_JOBS:-4}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy NODE_PATH=/usr/share/nodejs

# The assets as the browser build ships them (scripts/web.sh stages them: Ogg clips, the font)
# with the benchmark courses as the main scene's levels; the native run reads the same files.
bench=$root/build/bench-assets
rm -rf "$bench"
cp -r build/web-game/assets "$bench"
cp -r bench/assets/. "$bench/"
python3 - "$bench/scenes/main.json" <<'PY'
import json, sys
path = sys.argv[1]
scene = json.load(open(path))
for o in scene["objects"]:
    for c in o.get("components", []):
        if c["type"] == "LevelManager":
            c["fields"]["_customLevels"] = ["levels/ball-tank-500.json", "levels/ball-tank-2000.json"]
json.dump(scene, open(path, "w"), indent=2)
PY
python3 /usr/share/emscripten/tools/file_packager.py build/web/bench.data --preload "$bench@/assets" \
  --js-output=build/web/bench-data.js --no-node 2>&1 >/dev/null | { grep -v FORCE_FILESYSTEM || true; } >&2

cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target gatefall >/dev/null

echo "== download size (brotli -q 11)"
total=0
for f in index.html gatefall.wasm gatefall.js data.js gatefall.data; do
  size=$(brotli -q 11 -c "build/web/$f" | wc -c)
  total=$((total + size))
  printf '%-14s %8d\n' "$f" "$size"
done
echo "first download $total bytes"
# What the page fetches after its first frame (the sounds) or when a language asks (script fonts,
# the text module).
late=0
for f in $(python3 -c 'import json, sys
late = json.load(open(sys.argv[1]))
print("\n".join(late["afterFirstFrame"] + late["whenAsked"]))' build/web-game/assets/late-files.json) gatefall-text.js gatefall-text.wasm; do
  late=$((late + $(brotli -q 11 -c "build/web/$f" | wc -c)))
done
echo "fetched later  $late bytes"

echo "== first drawn frame"
node tests/web/first-frame.bench.mjs build/web

echo "== frame times"
node tests/web/frame-times.bench.mjs build/web build/release/app/gatefall "$bench"
