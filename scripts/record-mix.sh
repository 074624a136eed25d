#!/usr/bin/env bash
# Records what a player hears in a scripted first level (policy, play, the lid, the summary's
# continue), through OpenAL Soft's wave writer instead of a sound card, and finds every clip of the
# game in the recording next to the trace's events (scripts/mix-match.py).
#
#   scripts/record-mix.sh [GATEFALL] [OUT_FOLDER] [SCRIPT]
#
# GATEFALL defaults to build/debug/app/gatefall, OUT_FOLDER to build/mix. The run is in real time
# (about 22 s) in an offscreen window, with a fresh data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/debug/app/gatefall}
out=${2:-$root/build/mix}
script=${3:-}
rm -rf "$out"
mkdir -p "$out"
if [ -z "$script" ]; then
  script=$out/first-level.json
  cat >"$script" <<'JSON'
[ {"do": "wait", "frames": 30}, {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 60},
  {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"},
  {"do": "wait", "seconds": 11}, {"do": "press", "path": "UI/Summary/Continue/Button"}, {"do": "wait", "seconds": 4} ]
JSON
fi
printf '[general]\nchannels = mono\nfrequency = 22050\nsample-type = int16\n[wave]\nfile = %s\n' "$out/mixed.wav" >"$out/alsoft.conf"
ALSOFT_CONF=$out/alsoft.conf ALSOFT_DRIVERS=wave SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER= \
  "$game" --data-dir "$out/data" --script "$script" --trace "$out/trace.jsonl" --seconds 22 >"$out/game.log" 2>&1
echo "record-mix.sh: $(du -k "$out/mixed.wav" | cut -f1) KB of mixed sound in $out/mixed.wav"
exec /usr/bin/python3 "$root/scripts/mix-match.py" "$out/mixed.wav" "$out/trace.jsonl" "$root/assets/audio"
