#!/bin/sh
# Makes the game's font files in assets/fonts from Debian's font packages, cut down to the
# characters the game can show: for the Latin and Cyrillic faces whole alphabets (Latin, Latin-1
# and Latin Extended-A, combining accents, Cyrillic, common punctuation); for the Arabic and
# Japanese faces the characters the translation tables use, with digits and punctuation; for the
# icon font, the icons the game's icon map (assets/ui/icons.json) names. Small files, so that the browser build
# downloads little. Run it again after adding an icon or changing an Arabic or Japanese text.
#   apt-get install fonts-comfortaa fonts-quicksand fonts-noto-core fonts-ipafont-gothic \
#                   fonts-material-design-icons-iconfont fonttools
set -eu
cd "$(dirname "$0")/.."
out=assets/fonts
mkdir -p "$out"
text="U+0020-007E,U+00A0-017F,U+0300-036F,U+0400-045F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2212,U+FFFD"
tables=$(mktemp)
trap 'rm -f "$tables"' EXIT
cat assets/localization/*.tsv >"$tables"

# Kerning, ligatures and marks on their letters for the Latin and Cyrillic faces; every feature
# for Arabic (its joined forms) and Japanese.
features=kern,liga,ccmp,locl,mark,mkmk
subset() {  # source file, output name, unicode ranges, [text file]
    pyftsubset "$1" --unicodes="$3" ${4:+--text-file="$4"} --layout-features="$features" --no-hinting --desubroutinize \
        --output-file="$out/$2"
}

subset /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf Comfortaa-Bold.ttf "$text"
subset /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf Quicksand-Bold.ttf "$text"
subset /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf NotoSans-Bold.ttf "$text"
features='*'
# Arabic: the tables' letters (with the joined forms the font's rules make of them), the
# Arabic-Indic digits, the Arabic comma, question mark and percent sign.
subset /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf NotoSansArabic-Bold.ttf \
    "U+0020,U+0021,U+0025,U+0030-0039,U+060C,U+061F,U+0660-066C" "$tables"
# Japanese: the tables' kana and kanji, their punctuation and full-width forms.
subset /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf IPAGothic.ttf \
    "U+0020,U+3000-3002,U+300C-300F,U+30FC,U+FF01,U+FF05,U+FF08,U+FF09,U+FF0C,U+FF1A,U+FF1F" "$tables"
features=kern,liga
icons=$(grep -o ': "[0-9A-Fa-f]\{4,6\}"' assets/ui/icons.json | sed 's/^: "/U+/; s/"$//' | sort -u | paste -sd, -)
subset /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf MaterialIcons-Regular.ttf "$icons"
ls -l "$out"
