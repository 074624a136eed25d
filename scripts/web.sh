#!/usr/bin/env bash
# Builds the game for a phone's (or any) browser into build/web/: index.html, the JS and WASM of
# the same CMake project built through Emscripten, the assets the first frame needs packed as one
# data file, and beside them (audio/, fonts/) the files the page fetches later (stage_late_files).
#
#   scripts/web.sh            install what is missing, build the libraries (once), build the page
#   scripts/web.sh --serve    ... and serve build/web/ on 127.0.0.1 (GF_WEB_PORT, default 8080),
#                             brotli-compressed as a phone's browser gets it (scripts/web-server.mjs)
#
# The libraries are built for the browser from Debian's source packages into build/web-deps/
# (kept between runs: a second run only rebuilds the game).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
serve=0
case "${1:-}" in
  --serve) serve=1 ;;
  "") ;;
  *) echo "web.sh: unknown option $1 (web.sh [--serve])" >&2; exit 2 ;;
esac
jobs=${GF_JOBS:-4}
deps=$root/build/web-deps
src=$deps/src
prefix=$deps/prefix
out=$root/build/web
export NODE_PATH=/usr/share/nodejs

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# ---- Debian packages, and a source entry that mirrors the binary one ----
install_packages() {
  local packages=(emscripten brotli chromium nodejs npm dpkg-dev cmake ninja-build make python3
                  nlohmann-json3-dev libglm-dev libcli11-dev fonts-dejavu-core vorbis-tools fonttools)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # A node that did not come from Debian may bring its own npm.
  if command -v npm >/dev/null; then
    missing=("${missing[@]/npm/}"); missing=("${missing[@]/nodejs/}")
  fi
  local need_update=0
  if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    add_source_entry
    need_update=1
  fi
  missing=($(printf '%s\n' "${missing[@]}" | grep -v '^$' || true))
  if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
    "${sudo_cmd[@]}" apt-get update
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "web.sh: installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# The Debian source packages come from the same place as the binary ones.
add_source_entry() {
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gatefall-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gatefall-deb-src.list >/dev/null
  else
    echo "web.sh: no Debian apt source found to mirror as a source entry" >&2
    exit 1
  fi
}

# ---- sources ----
# fetch <source package> <folder glob>: unpacks the Debian source once under $src.
fetch() {
  local package=$1 pattern=$2
  if ! compgen -G "$src/$pattern/" >/dev/null; then
    mkdir -p "$src"
    (cd "$src" && apt-get source "$package" >/dev/null 2>&1 || { cd "$src" && apt-get source "$package"; })
  fi
  compgen -G "$src/$pattern/" | head -1 | sed 's:/$::'
}

emflags_size="-Os"

build_sdl2() {
  # The game uses SDL's window, events, touch, locale and URL opening only: no software surfaces
  # and their blitters (SDL_LEAN_AND_MEAN), no 2D renderer, no joysticks, haptics or sensors.
  local options=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
                 -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF
                 -DCMAKE_C_FLAGS="$emflags_size -DSDL_LEAN_AND_MEAN=1")
  local stamp=$prefix/lib/libSDL2.options
  [ -f "$prefix/lib/libSDL2.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "${options[*]}" ] && return
  local dir; dir=$(fetch libsdl2 'libsdl2-2*')
  # Configuring under Emscripten takes minutes: the configured tree is kept.
  emcmake cmake -S "$dir" -B "$deps/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
  cmake --build "$deps/build/sdl2" -j"$jobs"
  cmake --install "$deps/build/sdl2"
  echo "${options[*]}" >"$stamp"
}

build_fmt() {
  [ -f "$prefix/lib/libfmt.a" ] && return
  local dir; dir=$(fetch fmtlib 'fmtlib-*')
  emcmake cmake -S "$dir" -B "$deps/build/fmt" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DFMT_TEST=OFF -DFMT_DOC=OFF -DBUILD_SHARED_LIBS=OFF
  cmake --build "$deps/build/fmt" -j"$jobs"
  cmake --install "$deps/build/fmt"
}

build_ogg_vorbis() {
  [ -f "$prefix/lib/libvorbisfile.a" ] && return
  local ogg vorbis
  # libogg's type-size checks do not run under Emscripten: wasm32's sizes, given.
  local ogg_sizes="-DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 -DHAVE_U_INT16_SIZE=TRUE -DU_INT16_SIZE=2 -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4 -DHAVE_U_INT32_SIZE=TRUE -DU_INT32_SIZE=4 -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8 -DHAVE_SHORT_SIZE=TRUE -DSHORT_SIZE=2 -DHAVE_INT_SIZE=TRUE -DINT_SIZE=4 -DHAVE_LONG_SIZE=TRUE -DLONG_SIZE=4 -DHAVE_LONG_LONG_SIZE=TRUE -DLONG_LONG_SIZE=8"
  ogg=$(fetch libogg 'libogg-1*')
  emcmake cmake -S "$ogg" -B "$deps/build/ogg" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF $ogg_sizes
  cmake --build "$deps/build/ogg" -j"$jobs"
  cmake --install "$deps/build/ogg"
  vorbis=$(fetch libvorbis 'libvorbis-1*')
  emcmake cmake -S "$vorbis" -B "$deps/build/vorbis" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  cmake --build "$deps/build/vorbis" -j"$jobs"
  cmake --install "$deps/build/vorbis"
  # A static link needs the libraries under vorbisfile too (its package lists them as private).
  sed -i 's/^Libs: .*-lvorbisfile.*/& -lvorbis -logg/' "$prefix/lib/pkgconfig/vorbisfile.pc"
}

# SQLite's source package has no amalgamation: it is generated with the native tools first. What
# the game's store never uses is left out.
build_sqlite() {
  local dir; dir=$(fetch sqlite3 'sqlite3-3*')
  # Given to configure as well: the parser and keyword table are generated without what is left out.
  # The store is one table of keys (STRICT, WITHOUT ROWID) read and written by prepared statements
  # (an upsert, deletes, a sorted scan), opened with quick_check, journal_mode and synchronous.
  local omit="-DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_OMIT_LOAD_EXTENSION
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_AUTHORIZATION
    -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE
    -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_JSON -DSQLITE_OMIT_WINDOWFUNC
    -DSQLITE_OMIT_VIRTUALTABLE -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_DATETIME_FUNCS
    -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_VIEW -DSQLITE_OMIT_CTE -DSQLITE_OMIT_REINDEX
    -DSQLITE_OMIT_ALTERTABLE -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_AUTOVACUUM
    -DSQLITE_OMIT_COMPOUND_SELECT -DSQLITE_OMIT_AUTOINCREMENT
    -DSQLITE_OMIT_CHECK -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_DESERIALIZE -DSQLITE_OMIT_LOCALTIME
    -DSQLITE_OMIT_AUTOMATIC_INDEX -DSQLITE_OMIT_XFER_OPT -DSQLITE_OMIT_LIKE_OPTIMIZATION -DSQLITE_OMIT_OR_OPTIMIZATION
    -DSQLITE_OMIT_BETWEEN_OPTIMIZATION -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_OMIT_COMPILEOPTION_DIAGS
    -DSQLITE_OMIT_CASE_SENSITIVE_LIKE_PRAGMA -DSQLITE_OMIT_SCHEMA_VERSION_PRAGMAS -DSQLITE_UNTESTABLE
    -DSQLITE_MAX_MMAP_SIZE=0"
  omit=$(echo $omit)
  local stamp=$deps/build/sqlite/options
  [ -f "$prefix/lib/libsqlite3.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$omit" ] && return
  rm -rf "$deps/build/sqlite"
  mkdir -p "$deps/build/sqlite"
  (cd "$deps/build/sqlite" && CFLAGS="$omit" "$dir/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  mkdir -p "$prefix/lib" "$prefix/include"
  emcc $emflags_size $omit -c "$deps/build/sqlite/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
  cp "$deps/build/sqlite/sqlite3.h" "$prefix/include/"
  echo "$omit" >"$stamp"
}

# Only the stb parts the game uses (its whole Makefile builds more, and stops on one of them).
build_stb() {
  # The parts with an implementation here; the decoder (stb_vorbis) comes as its own source.
  local parts="stb_image stb_image_write stb_truetype"
  [ -f "$prefix/lib/libstb.a" ] && [ "$(cat "$deps/build/stb/parts" 2>/dev/null)" = "$parts" ] && return
  local dir; dir=$(fetch libstb 'libstb-*')
  mkdir -p "$deps/build/stb" "$prefix/include/stb" "$prefix/lib/pkgconfig"
  cp "$dir"/stb_rect_pack.h "$prefix/include/stb/"
  # As Debian installs it: the decoder's source as its header (STB_VORBIS_HEADER_ONLY for declarations).
  cp "$dir/stb_vorbis.c" "$prefix/include/stb/stb_vorbis.h"
  local part objects=("$deps/build/stb/stb_vorbis.o")
  for part in $parts; do
    cp "$dir/$part.h" "$prefix/include/stb/"
    printf '#define %s_IMPLEMENTATION\n#include "%s.h"\n' "$(echo "$part" | tr a-z A-Z)" "$part" >"$deps/build/stb/$part.c"
    emcc $emflags_size -I"$dir" -c "$deps/build/stb/$part.c" -o "$deps/build/stb/$part.o"
    objects+=("$deps/build/stb/$part.o")
  done
  emcc $emflags_size -c "$dir/stb_vorbis.c" -o "$deps/build/stb/stb_vorbis.o"
  rm -f "$prefix/lib/libstb.a"
  emar rcs "$prefix/lib/libstb.a" "${objects[@]}"
  echo "$parts" >"$deps/build/stb/parts"
  cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
Name: stb
Description: the stb parts the game uses
Version: 0.0
Libs: -L$prefix/lib -lstb
Cflags: -I$prefix/include/stb
EOF
}

# HarfBuzz as one source (its amalgamation), with what the game's fonts never need left out: they
# are TrueType outlines with OpenType substitution and positioning (Latin, Cyrillic, Arabic,
# Japanese), so no CFF, colour, bitmap, variation, AAT or old-style kern tables, no drawing,
# hinting, subsetting or debugging hooks (HB_TINY), and its own Unicode tables in place of ICU's.
build_harfbuzz() {
  local options="-DHB_TINY -fno-exceptions -fno-rtti -fno-threadsafe-statics"
  [ -f "$prefix/lib/libharfbuzz.a" ] && [ "$(cat "$deps/build/harfbuzz/options" 2>/dev/null)" = "$options" ] && return
  local dir; dir=$(fetch harfbuzz 'harfbuzz-*')
  mkdir -p "$deps/build/harfbuzz" "$prefix/include/harfbuzz" "$prefix/lib/pkgconfig"
  em++ $emflags_size $options -c "$dir/src/harfbuzz.cc" -o "$deps/build/harfbuzz/harfbuzz.o"
  rm -f "$prefix/lib/libharfbuzz.a"
  emar rcs "$prefix/lib/libharfbuzz.a" "$deps/build/harfbuzz/harfbuzz.o"
  cp "$dir"/src/hb.h "$dir"/src/hb-*.h "$prefix/include/harfbuzz/"
  echo "$options" >"$deps/build/harfbuzz/options"
  cat >"$prefix/lib/pkgconfig/harfbuzz.pc" <<EOF
Name: harfbuzz
Description: HarfBuzz, as small as the game's fonts allow
Version: $(basename "$dir" | sed 's/harfbuzz-//;s/+.*//')
Libs: -L$prefix/lib -lharfbuzz
Cflags: -I$prefix/include/harfbuzz
EOF
}

# FriBidi's bidi algorithm alone (its tables come generated in the source): no character sets,
# Arabic shaping or joining, which HarfBuzz does.
build_fribidi() {
  local parts="fribidi fribidi-bidi fribidi-bidi-types fribidi-brackets fribidi-mirroring fribidi-run"
  [ -f "$prefix/lib/libfribidi.a" ] && [ "$(cat "$deps/build/fribidi/parts" 2>/dev/null)" = "$parts" ] && return
  local dir; dir=$(fetch fribidi 'fribidi-1*')
  local version interface
  version=$(basename "$dir" | sed 's/fribidi-//')
  interface=$(sed -n 's/^m4_define(fribidi_interface_version, \([0-9]*\)).*/\1/p' "$dir/configure.ac")
  mkdir -p "$deps/build/fribidi" "$prefix/include/fribidi" "$prefix/lib/pkgconfig"
  # The header configure would write: the versions and wasm32's int.
  sed -e "s/@PACKAGE@/fribidi/;s/@PACKAGE_NAME@/GNU FriBidi/;s/@PACKAGE_BUGREPORT@//;s/@FRIBIDI_VERSION@/$version/" \
      -e "s/@FRIBIDI_MAJOR_VERSION@/${version%%.*}/;s/@FRIBIDI_MINOR_VERSION@/$(echo "$version" | cut -d. -f2)/" \
      -e "s/@FRIBIDI_MICRO_VERSION@/${version##*.}/;s/@FRIBIDI_INTERFACE_VERSION@/$interface/g;s/@SIZEOF_INT@/4/;s/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//" \
      "$dir/lib/fribidi-config.h.in" >"$prefix/include/fribidi/fribidi-config.h"
  local part objects=()
  for part in $parts; do
    emcc $emflags_size -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 -DSTDC_HEADERS=1 -DHAVE_STRINGIZE=1 -DFRIBIDI_LIB_STATIC \
      -Wno-enum-conversion -I"$prefix/include/fribidi" -I"$dir/lib" -c "$dir/lib/$part.c" -o "$deps/build/fribidi/$part.o"
    objects+=("$deps/build/fribidi/$part.o")
  done
  rm -f "$prefix/lib/libfribidi.a"
  emar rcs "$prefix/lib/libfribidi.a" "${objects[@]}"
  cp "$dir"/lib/fribidi*.h "$prefix/include/fribidi/"
  echo "$parts" >"$deps/build/fribidi/parts"
  cat >"$prefix/lib/pkgconfig/fribidi.pc" <<EOF
Name: fribidi
Description: FriBidi's bidi algorithm
Version: $version
Libs: -L$prefix/lib -lfribidi
Cflags: -I$prefix/include/fribidi -DFRIBIDI_LIB_STATIC
EOF
}

# Header-only libraries and OpenAL (built into Emscripten): headers and package files in the prefix,
# never the host's /usr/include as a whole.
install_headers() {
  mkdir -p "$prefix/include" "$prefix/share/cmake" "$prefix/lib/pkgconfig"
  [ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
  [ -d "$prefix/share/cmake/nlohmann_json" ] || cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  [ -d "$prefix/include/glm" ] || cp -r /usr/include/glm "$prefix/include/"
  [ -d "$prefix/share/cmake/glm" ] || cp -r /usr/share/cmake/glm "$prefix/share/cmake/"
  [ -d "$prefix/include/CLI" ] || cp -r /usr/include/CLI "$prefix/include/"
  [ -d "$prefix/share/cmake/CLI11" ] || cp -r /usr/share/cmake/CLI11 "$prefix/share/cmake/"
  cat >"$prefix/lib/pkgconfig/openal.pc" <<'EOF'
Name: openal
Description: OpenAL as built into Emscripten
Version: 1.1
Libs: -lopenal
Cflags:
EOF
}

build_libraries() {
  mkdir -p "$deps/build"
  install_headers
  build_stb
  build_fmt
  build_sqlite
  build_ogg_vorbis
  build_sdl2
  build_harfbuzz
  build_fribidi
}

# ---- the game ----
build_game() {
  local sysroot=/usr/share/emscripten/cache/sysroot
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$sysroot/lib/pkgconfig"
  emcmake cmake -S "$root" -B "$root/build/web-game" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DGF_BUILD_TESTS=OFF -DGF_BUILD_BENCH=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$root/build/web-game" -j"$jobs" --target gatefall gatefall-text
}

# The assets as the browser gets them: sound clips as Ogg Vorbis (a tenth of the WAV size), the
# system font the desktop falls back to, and every font cut down to the glyphs the game's texts use
# (the desktop's fonts keep whole alphabets).
stage_assets() {
  local stage=$root/build/web-game/assets
  rm -rf "$stage"
  cp -r "$root/assets" "$stage"
  # The designers' notes and the demonstration scenes, which a page has no way to open, stay home.
  find "$stage" -name '*.md' -delete
  rm -f "$stage/scenes/demo.json" "$stage/scenes/ui-demo.json"
  local wav
  while IFS= read -r -d '' wav; do
    # Quality 0 (about 64 kbit/s): the music and the ambient loop are most of the sound's download,
    # and a phone's speaker does not tell it from higher settings.
    oggenc --quiet -q 0 -o "${wav%.wav}.ogg" "$wav"
    rm "$wav"
  done < <(find "$stage" -name '*.wav' -print0)
  mkdir -p "$stage/fonts"
  # The world's labels and the ad overlays write only digits, signs and plain letters: that font
  # needs printable ASCII alone.
  if [ ! -f "$stage/fonts/DejaVuSans-Bold.ttf" ]; then
    pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --output-file="$stage/fonts/DejaVuSans-Bold.ttf" \
      --unicodes='U+0020-007E' --layout-features='*' --no-hinting --desubroutinize
  fi
  # Every character the game's own texts (scenes, tables) use, printable ASCII and Latin-1 for
  # numbers and names, punctuation, the currency signs and the private-use area of icon fonts.
  find "$stage" \( -name '*.json' -o -name '*.tsv' -o -name '*.txt' \) -exec cat {} + >"$root/build/web-game/glyphs.txt"
  local font
  while IFS= read -r -d '' font; do
    pyftsubset "$font" --output-file="$font.subset" --text-file="$root/build/web-game/glyphs.txt" \
      --unicodes='U+0020-007E,U+00A0-00FF,U+2000-206F,U+20A0-20CF,U+E000-F8FF' \
      --layout-features='*' --no-hinting --desubroutinize
    mv "$font.subset" "$font"
  done < <(find "$stage/fonts" \( -name '*.ttf' -o -name '*.otf' \) -print0)
  stage_late_files "$stage"
  # Scenes name clips by their file: the packed ones are Ogg.
  find "$stage" -name '*.json' -exec sed -i 's/\.wav"/.ogg"/g' {} +
  # The page reads the data the desktop has checked: its JSON goes without the indentation that
  # designers read, keys in their order.
  find "$stage" -name '*.json' -print0 | xargs -0 python3 -c 'import json, sys
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f: data = json.load(f)
    with open(path, "w", encoding="utf-8") as f: json.dump(data, f, ensure_ascii=False, separators=(",", ":"))'

}

# Files the first frame does not need stay out of the first download: they are served beside the
# page, in the folders the assets have, and listed in the assets' late-files.json for the page to
# fetch (engine/platform/LateFiles.h). This is the one place that decides which:
# - after the first frame: every sound but those of the feedback table (a browser plays no sound
#   before the player's first touch anyway). The feedback's clips stay: a ball's landing sound is
#   not played again while one still sounds, so when such a clip came would change the game;
# - when a language asks for them: the fonts of scripts only some languages use.
stage_late_files() {
  local stage=$1 path
  rm -rf "$out/audio" "$out/fonts"
  python3 - "$stage" >"$stage/late-files.json" <<'PY'
import glob, json, os, re, sys
stage = sys.argv[1]
feedback = {re.sub(r"\.wav$", ".ogg", clip) for table in glob.glob(os.path.join(stage, "feedback", "*.json"))
            for clip in re.findall(r'"(audio/[^"]+)"', open(table, encoding="utf-8").read())}
sounds = sorted(os.path.relpath(f, stage) for f in glob.glob(os.path.join(stage, "audio", "*.ogg")))
fonts = sorted({f for face in json.load(open(os.path.join(stage, "fonts", "font-set.json")))["fields"]["faces"]
                for f in face.get("scriptFallbacks", []) if os.path.exists(os.path.join(stage, f))})
json.dump({"afterFirstFrame": [s for s in sounds if s not in feedback], "whenAsked": fonts}, sys.stdout, indent=1)
PY
  # Which characters each late font has, so that a language asks only for the font it needs
  # (UIFonts::kLateFontCharacters): ranges of code points, read with the font tools' own Python.
  local fonttools_python; fonttools_python=$(head -1 "$(command -v pyftsubset)" | sed 's/^#! *//')
  "$fonttools_python" - "$stage" >"$stage/late-fonts.json" <<'PY'
import json, os, sys
from fontTools.ttLib import TTFont
stage = sys.argv[1]
characters = {}
for font in json.load(open(os.path.join(stage, "late-files.json")))["whenAsked"]:
    ranges = []
    for c in sorted(TTFont(os.path.join(stage, font)).getBestCmap()):
        if ranges and c == ranges[-1][1] + 1:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    characters[font] = ranges
json.dump(characters, sys.stdout)
PY
  for path in $(late_files); do
    mkdir -p "$(dirname "$out/$path")"
    mv "$stage/$path" "$out/$path"
  done
}

# The staged list's files, one a line.
late_files() {
  python3 -c 'import json, sys
late = json.load(open(sys.argv[1]))
print("\n".join(late["afterFirstFrame"] + late["whenAsked"]))' "$root/build/web-game/assets/late-files.json"
}

# The packager reminds of a link flag the game already has (-sFORCE_FILESYSTEM): that line is dropped.
write_page() {
  mkdir -p "$out"
  cp "$root/build/web-game/app/gatefall.js" "$root/build/web-game/app/gatefall.wasm" "$out/"
  # The text module, fetched by the game only when a text needs it.
  cp "$root/build/web-game/engine/gatefall-text.js" "$root/build/web-game/engine/gatefall-text.wasm" "$out/"
  cp "$root/engine/platform/web/index.html" "$out/"
  python3 /usr/share/emscripten/tools/file_packager.py "$out/gatefall.data" --preload "$root/build/web-game/assets@/assets" \
    --js-output="$out/data.js" --no-node 2>&1 >/dev/null | { grep -v FORCE_FILESYSTEM || true; } >&2
}

# Each file is also kept brotli-compressed (NAME.br), as a web host sends it to a phone. The first
# download is what the page needs before its first frame; the late files come after it.
compress_and_report_size() {
  local total=0 late=0 f size
  for f in index.html gatefall.wasm gatefall.js data.js gatefall.data; do
    size=$(compress "$f")
    total=$((total + size))
    printf 'web.sh: %-14s %9d bytes, %8d brotli\n' "$f" "$(stat -c %s "$out/$f")" "$size"
  done
  printf 'web.sh: first download (brotli) %d bytes\n' "$total"
  # Served beside the page: the sounds and fonts the assets list, and the text module (shaping and
  # bidi) that the first text needing it fetches.
  for f in $(late_files) gatefall-text.js gatefall-text.wasm; do
    size=$(compress "$f")
    late=$((late + size))
    printf 'web.sh: later %-30s %9d bytes, %8d brotli\n' "$f" "$(stat -c %s "$out/$f")" "$size"
  done
  printf 'web.sh: fetched after the first frame or when a language asks (brotli) %d bytes\n' "$late"
}

# compress FILE: writes $out/FILE.br and prints its size.
compress() {
  brotli -q 11 -f -o "$out/$1.br" "$out/$1"
  stat -c %s "$out/$1.br"
}

install_packages
build_libraries
build_game
stage_assets
write_page
compress_and_report_size
if [ $serve -eq 1 ]; then
  # The browser test's server: the brotli copies with Content-Encoding: br.
  exec node "$root/scripts/web-server.mjs" "$out" "${GF_WEB_PORT:-8080}"
fi
