#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset: clang, libFuzzer, ASan + UBSan) and runs each for
# SECONDS (default 60), seeded from the shipped assets and the tests' fixtures.
#   scripts/fuzz.sh [SECONDS]           every target, one after the other
#   FUZZ_RUNS=2000 scripts/fuzz.sh      every target for a number of inputs instead (CI's short pass)
#   FUZZ_TARGETS="fuzz_wav" ...         only these targets
#   FUZZ_JOBS=4 ...                     this many targets at once
# Corpora grow in build/fuzz/corpus/<target>; a finding is written to build/fuzz/findings/<target>/
# and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
runs="${FUZZ_RUNS:-}"
jobs="${FUZZ_JOBS:-1}"
targets=(${FUZZ_TARGETS:-fuzz_scene fuzz_template fuzz_data_asset fuzz_savable_set fuzz_script fuzz_command_line fuzz_translation_table fuzz_text fuzz_wav fuzz_vorbis})

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-4}" --target "${targets[@]}"

out=build/fuzz
seeds=tests/fuzz/seeds
# Seed files of each target.
seed_files() {
  case "$1" in
    fuzz_scene) ls assets/scenes/*.json ;;
    fuzz_template) find assets/templates assets/levels/parts -name '*.json' ;;
    fuzz_data_asset) find assets/levels tests/fixtures/levels -name '*.json' ;;
    fuzz_savable_set) ls "$seeds"/savable-set/* ;;
    fuzz_script) ls "$seeds"/script/* ;;
    fuzz_command_line) ls "$seeds"/command-line/* ;;
    fuzz_translation_table) ls assets/localization/*.tsv ;;
    fuzz_text) ls "$seeds"/text/* ;;
    fuzz_wav) find assets/audio -name '*.wav' -size -80k ;;
    fuzz_vorbis) find tests/fixtures/audio -name '*.ogg' ;;
  esac
}

run_one() {
  local target="$1" corpus="$out/corpus/$1" findings="$out/findings/$1"
  mkdir -p "$corpus" "$findings"
  seed_files "$target" | while read -r f; do cp -n "$f" "$corpus/" 2>/dev/null || true; done
  local bound=(-max_total_time="$seconds")
  [ -n "$runs" ] && bound=(-runs="$runs")
  # JSON inputs reach far in a few kilobytes; the sound seeds are larger.
  local max_len=16384
  case "$target" in fuzz_wav|fuzz_vorbis) max_len=90000 ;; esac
  if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
     "$out/tests/fuzz/$target" "${bound[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" >"$out/$target.log" 2>&1; then
    echo "$target: $(grep -E '^#[0-9]+.*DONE' "$out/$target.log" | tail -1 | sed 's/^#\([0-9]*\).*cov: \([0-9]*\).*/\1 inputs, cov \2/')"
  else
    echo "$target: FINDING (see $out/$target.log and $findings)"
    tail -40 "$out/$target.log" >&2
    return 1
  fi
}

export -f run_one seed_files
export out seeds seconds runs
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
