#!/usr/bin/env bash
# Pictures every screen of the game headless at 540 x 960, in English, Arabic (right to left) and
# Japanese (and the settings and the policy in Russian, the longest words), each from a store of its own, and
# writes the gallery page.
#   scripts/gallery.sh                       the pictures in docs/screenshots/gallery/ and the page
#                                            docs/screenshots/README.md, from the debug build
#   scripts/gallery.sh OUT [GATEFALL] [ASSETS]   only the pictures, into OUT (to compare two builds
#                                            or two asset trees with scripts/pixel-diff.py)
# Needs the sqlite3 command (Debian's sqlite3) for the screens a new player does not reach at once.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
page=""
if [ $# -eq 0 ]; then
  out=docs/screenshots/gallery
  page=docs/screenshots/README.md
  cmake --build --preset debug --target gatefall >/dev/null
else
  out=$1
fi
game=$(realpath "${2:-build/debug/app/gatefall}")
assets=$(realpath "${3:-assets}")
command -v sqlite3 >/dev/null || { echo "gallery: needs the sqlite3 command (apt-get install sqlite3)" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

accept='{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 40}'
play='{"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5}, {"do": "press", "path": "Level/Start/Lid"}'

# A store that has accepted the policy, at a level index with a reward progress, optionally with
# the simulated ads on.
prefill() {
  local data=$1 level=$2 progress=$3 fake=$4
  mkdir -p "$data"
  local state="[{\"\$type\": \"PolicyAcceptedSavable, Gatefall\", \"Value\": true},
    {\"\$type\": \"LevelIndexSavable, Gatefall\", \"Value\": $level},
    {\"\$type\": \"RewardProgressSavable, Gatefall\", \"Value\": $progress}]"
  local settings="[{\"\$type\": \"FakeAdsSavable, Gatefall\", \"Value\": $fake}]"
  sqlite3 "$data/prefs.sqlite3" \
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;
     INSERT INTO prefs VALUES ('DefaultGameState', '$state'), ('DefaultSettings', '$settings');"
}

# shot NAME SECONDS SCRIPT-ACTIONS [gatefall options...]: the picture is taken by the script's
# last action; the run plays SECONDS of game time at most.
shot() {
  local name=$1 seconds=$2 actions=$3
  shift 3
  local data=$work/$name
  mkdir -p "$data"
  echo "[$actions, {\"do\": \"screenshot\", \"file\": \"$out/$name.png\"}]" >"$work/$name.json"
  if ! "$game" --headless --seconds "$seconds" --seed 1 --data-dir "$data" --assets "$assets" \
       --script "$work/$name.json" "$@" >"$work/$name.log" 2>&1 || [ ! -f "$out/$name.png" ]; then
    echo "gallery: $name failed:" >&2
    tail -5 "$work/$name.log" >&2
    exit 1
  fi
  echo "$name.png"
}

# every_screen CODE LANGUAGE: each screen a player reaches, in that language.
every_screen() {
  local c=$1 language=$2
  shot policy-$c 5 '{"do": "wait", "frames": 40}' --language "$language"
  shot home-$c 5 "$accept" --language "$language"
  shot settings-$c 5 "$accept, {\"do\": \"press\", \"path\": \"UI/Home/Settings\"}, {\"do\": \"wait\", \"seconds\": 1}" --language "$language"
  shot level-hint-$c 5 "$accept, {\"do\": \"press\", \"path\": \"UI/Home/Play\"}, {\"do\": \"wait\", \"seconds\": 1.5}" --language "$language"
  shot summary-$c 25 "$accept, $play, {\"do\": \"wait\", \"seconds\": 15}" --language "$language"
  shot revive-$c 25 "$accept, $play, {\"do\": \"wait\", \"seconds\": 15}" --language "$language" --level 9
  shot curtain-$c 10 "$accept, {\"do\": \"press\", \"path\": \"UI/Home/Play\"}, {\"do\": \"wait\", \"seconds\": 1.5}, {\"do\": \"back\"}, {\"do\": \"wait\", \"seconds\": 0.25}" --language "$language"
  shot collection-$c 5 "$accept, {\"do\": \"press\", \"path\": \"UI/Home/Collection\"}, {\"do\": \"wait\", \"seconds\": 1}" --language "$language"
  shot developer-$c 5 "$accept, {\"do\": \"press\", \"path\": \"UI/Home/Settings\"}, {\"do\": \"wait\", \"seconds\": 1}, {\"do\": \"press\", \"path\": \"UI/Settings/Developer\"}, {\"do\": \"wait\", \"seconds\": 1}" --language "$language" --developer
  shot ads-message-$c 5 "$accept, {\"do\": \"press\", \"path\": \"UI/Currency/Gain\"}, {\"do\": \"wait\", \"seconds\": 1}" --language "$language"
  prefill "$work/reward-$c" 0 95 false
  shot reward-$c 30 "{\"do\": \"wait\", \"frames\": 40}, $play, {\"do\": \"wait\", \"seconds\": 15}, {\"do\": \"press\", \"path\": \"UI/Summary/Continue/Button\"}, {\"do\": \"wait\", \"seconds\": 2}" --language "$language"
  prefill "$work/simulated-ad-$c" 0 0 true
  shot simulated-ad-$c 5 "{\"do\": \"wait\", \"frames\": 40}, {\"do\": \"press\", \"path\": \"UI/Currency/Gain\"}, {\"do\": \"wait\", \"seconds\": 1}" --language "$language"
}

rm -f "$out"/*.png
{
  every_screen en English
  shot settings-ru 5 "$accept, {\"do\": \"press\", \"path\": \"UI/Home/Settings\"}, {\"do\": \"wait\", \"seconds\": 1}" --language Russian
  shot policy-ru 5 '{"do": "wait", "frames": 40}' --language Russian
  # Right to left, and a script without spaces between words.
  every_screen ar Arabic
  every_screen ja Japanese
  shot demo-en 5 "$accept" --language English --scene scenes/demo.json
  shot ui-demo 5 '{"do": "wait", "frames": 5}' --scene scenes/ui-demo.json
} >"$work/made.txt"

[ -z "$page" ] && exit 0
# The page: the gallery first, then the pictures other tests and notes made.
{
  echo "# Screenshots"
  echo
  echo "## Every screen"
  echo
  echo "Made by \`scripts/gallery.sh\` (headless, 540 x 960, from a store of each picture's own); run it"
  echo "again after changing a screen, and compare with \`scripts/pixel-diff.py\`."
  echo
  echo "| screen | picture |"
  echo "|---|---|"
  while read -r file; do echo "| ${file%.png} | ![${file%.png}](gallery/$file) |"; done <"$work/made.txt"
  echo
  echo "## Other pictures"
  echo
  echo "Taken for the notes of earlier changes (the browser's, the window shapes', the hints')."
  echo
  for file in docs/screenshots/*.png; do echo "- [$(basename "$file" .png)]($(basename "$file"))"; done
} >"$page"
echo "gallery: $(wc -l <"$work/made.txt") pictures in $out, the page in $page"
