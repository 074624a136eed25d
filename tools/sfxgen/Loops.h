#pragma once
// The two long sounds that repeat for as long as the game runs.
#include "tools/sfxgen/Track.h"

namespace sfxgen {

// 16 s at 120 beats a minute: eight bars of C G Am F C G F G with pad, bass, lead and soft drums.
// Played by a looping source; its end flows sample-exactly into its start.
Track MakeMusic();

// Soft wind and a quiet drone, 12 s. Made for the game's ambient player, which starts each
// repetition 2 s (its transition time) before the previous one ends: the first and last 2 s are
// complementary fades over the same sound, so the overlapped repetitions add up to one seamless bed.
Track MakeAmbient();

}  // namespace sfxgen
