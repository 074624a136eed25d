#!/bin/sh
# Start-up benchmark: process start to the first drawn frame of the home screen, headless on SDL's
# offscreen GL driver, against the same start with the UI canvases taken out of the main scene
# (the bare level, the baseline), both measured in this run. Prints the median and the 95th
# percentile of each over RUNS starts (20 by default).
#
#   bench/startup.sh [path/to/gatefall]      # default: build/release/app/gatefall
set -eu
exe=${1:-build/release/app/gatefall}
runs=${RUNS:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# A player past the consent screen: the home screen shows at start.
printf '[{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 2}]' > "$work/accept.json"
"$exe" --headless --data-dir "$work/data" --script "$work/accept.json" > /dev/null 2>&1

# The baseline's assets: the game's own, with a main scene that has no UI canvas.
cp -r "$root/assets" "$work/bare"
python3 - "$work/bare/scenes/main.json" <<'PY'
import json, sys
path = sys.argv[1]
scene = json.load(open(path))
scene["objects"] = [o for o in scene["objects"] if o["name"] != "UI"]
json.dump(scene, open(path, "w"))
PY

# Milliseconds of each start, one a line, sorted.
measure() {
    i=0
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        "$exe" --headless --frames 1 --data-dir "$work/data" --screenshot "$work/shot.png" "$@" > /dev/null 2>&1
        end=$(date +%s%N)
        echo $(( (end - start) / 1000000 ))
        i=$((i + 1))
    done | sort -n
}
report() {
    median=$(sed -n "$(( (runs + 1) / 2 ))p" "$2")
    p95=$(sed -n "$(( (runs * 95 + 99) / 100 ))p" "$2")
    echo "$1: median ${median} ms, 95th percentile ${p95} ms over $runs starts"
}
measure --assets "$work/bare" > "$work/bare.txt"
measure > "$work/home.txt"
report "bare level (baseline)" "$work/bare.txt"
report "home screen" "$work/home.txt"
