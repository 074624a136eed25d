#!/usr/bin/env bash
# The long persistence kill test: ROUNDS times (default 1000) the real game plays level after
# level headless (gatefall soak) and saves to a store on disk, and is killed (SIGKILL) at a random
# moment. After every round the store must open cleanly (gatefall prefs dump, nothing moved or
# kept aside) and hold every save the game acknowledged ("saved level index N", printed once the
# save had returned). The short mode is part of the test suite (the kill tests in tests/).
#   scripts/kill-test.sh [ROUNDS] [MAX_DELAY_MS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
max_delay_ms=${2:-2500}

cmake --preset release >/dev/null
cmake --build --preset release --target gatefall >/dev/null
game=build/release/app/gatefall
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="$work/store"
acked=0        # the highest level index the game said it had saved
held=0         # what the store held after the round before
saving_rounds=0
RANDOM=20240307
start=$SECONDS

fail() {
  echo "kill-test: round $round: $*" >&2
  echo "kill-test: the killed game's output is in $work (kept)" >&2
  trap - EXIT
  exit 1
}

for ((round = 1; round <= rounds; ++round)); do
  "$game" soak --levels 1000000 --seed "$round" --data-dir "$store" >"$work/out" 2>"$work/err" &
  pid=$!
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % (max_delay_ms + 1) ))
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || fail "the game had ended by itself: $(cat "$work/err")"
  wait "$pid" 2>/dev/null || true

  if grep -q 'error' "$work/err"; then fail "the game logged an error: $(grep error "$work/err" | head -1)"; fi
  last=$(grep -o '^saved level index [0-9]*' "$work/out" | tail -1 | awk '{print $4}' || true)
  if [ -n "$last" ]; then
    acked=$last
    saving_rounds=$((saving_rounds + 1))
  fi

  dump=$("$game" prefs dump --data-dir "$store" 2>&1) || fail "the store does not open: $dump"
  if ls "$store" | grep -q 'unreadable'; then fail "a store file was moved aside: $(ls "$store")"; fi
  if grep -q 'unreadable' <<<"$dump"; then fail "a set text was kept aside: $dump"; fi
  stored=$(grep -A1 '"LevelIndexSavable, Gatefall"' <<<"$dump" | grep -o '"Value": [0-9]*' | grep -o '[0-9]*$' || echo 0)
  [ "$stored" -ge "$acked" ] || fail "the store holds level index $stored, the game had acknowledged $acked"
  [ "$stored" -ge "$held" ] || fail "the store went back from level index $held to $stored"
  held=$stored
  if ((round % 100 == 0)); then echo "kill-test: $round rounds passed ($((SECONDS - start)) s), level index $held"; fi
done
echo "kill-test: $rounds rounds passed in $((SECONDS - start)) s; $saving_rounds rounds were killed after a save, the store holds level index $held"
