#!/bin/sh
# Start-up benchmark: process start to the first drawn frame of the home screen, headless on SDL's
# offscreen GL driver, against the same start with the UI canvases taken out of the main scene
# (the bare level, the baseline), both measured in this run. Prints the median and the 95th
# percentile of each over RUNS starts (20 by default), and apart from it the time to the
# process's exit (which adds the closing screenshot's PNG and the teardown).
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

# RUNS starts of the game with the given arguments; the game says on its log (at the debug level)
# when its first frame is drawn. Prints one line: the median and 95th percentile of the first
# drawn frame, then of the exit, in milliseconds.
measure() {
    python3 - "$exe" "$runs" "$work" "$@" <<'PY'
import subprocess, sys, time
exe, runs, work, extra = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
command = [exe, "--log-level", "debug", "--headless", "--frames", "1", "--data-dir", work + "/data",
           "--screenshot", work + "/shot.png"] + extra
drawn, ended = [], []
for _ in range(runs):
    start = time.perf_counter_ns()
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    first = None
    for line in game.stderr:
        if first is None and b"[Play] first frame drawn" in line:
            first = time.perf_counter_ns()
    game.wait()
    end = time.perf_counter_ns()
    if first is None or game.returncode != 0:
        sys.exit("the game did not draw its first frame (exit code %d)" % game.returncode)
    drawn.append((first - start) / 1e6)
    ended.append((end - start) / 1e6)
def at(values, share):
    values = sorted(values)
    return values[min(len(values) - 1, max(0, -(-len(values) * share // 100) - 1))]
print("first frame: median %.0f ms, 95th percentile %.0f ms; exit: median %.0f ms, 95th percentile %.0f ms over %d starts"
      % (at(drawn, 50), at(drawn, 95), at(ended, 50), at(ended, 95), runs))
PY
}
echo "bare level (baseline): $(measure --assets "$work/bare")"
echo "home screen: $(measure)"
