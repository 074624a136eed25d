#!/bin/sh
# Makes the game's font files in assets/fonts from Debian's font packages, cut down to the
# characters the game can show (Latin, Latin-1 and Latin Extended-A, Cyrillic, common punctuation)
# and, for the icon font, to the icons the game's icon map (assets/ui/icons.json) names. Small
# files, so that the browser build downloads little. Run it again after adding an icon there.
#   apt-get install fonts-comfortaa fonts-quicksand fonts-noto-core fonts-material-design-icons-iconfont fonttools
set -eu
cd "$(dirname "$0")/.."
out=assets/fonts
mkdir -p "$out"
text="U+0020-007E,U+00A0-017F,U+0400-045F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2212,U+FFFD"

subset() {  # source file, output name, unicode ranges
    pyftsubset "$1" --unicodes="$3" --layout-features='kern,liga' --no-hinting --desubroutinize \
        --output-file="$out/$2"
}

subset /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf Comfortaa-Bold.ttf "$text"
subset /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf Quicksand-Bold.ttf "$text"
subset /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf NotoSans-Bold.ttf "$text"
icons=$(grep -o ': "[0-9A-Fa-f]\{4,6\}"' assets/ui/icons.json | sed 's/^: "/U+/; s/"$//' | sort -u | paste -sd, -)
subset /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf MaterialIcons-Regular.ttf "$icons"
ls -l "$out"
