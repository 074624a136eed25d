#pragma once
// The game's sounds, each made from nothing but numbers, so a run always writes the same files.
#include "tools/sfxgen/Track.h"

#include <vector>

namespace sfxgen {

struct SoundRecipe {
    const char* file;  // under assets/audio/
    Track (*make)();
};

// Every sound the game ships, in the order they are written.
const std::vector<SoundRecipe>& GameSounds();

// Short effects.
Track MakeImpact();  // a ball hits something: a short soft click
Track MakeGate();    // a ball passes a gate: a bright upward blip
Track MakeCup();     // a ball lands in the cup: a soft thunk
Track MakeWin();     // the level is won: a rising arpeggio into a major chord
Track MakeFail();    // the level is lost: four falling tones
Track MakeClick();   // a button press
Track MakeCoin();    // currency: a two-tone ding

}  // namespace sfxgen
