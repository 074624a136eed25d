#pragma once
// How the level validator's simulated player plays: a person trying a level for the first time,
// who looks at the full container a moment before tapping the lid, swipes at the rope they noticed
// first, a little off in place and time, and now and then late or not at all.
//   { "type": "SimulatedPlayerSettings",
//     "fields": { "reactionSeconds": 0.7, "reactionSpread": 0.25, "noCutChance": 0.05, ... } }
#include "engine/core/DataAsset.h"

class SimulatedPlayerSettings : public engine::DataAsset {
    GF_TYPE(SimulatedPlayerSettings, engine::DataAsset)
public:
    static void DeclareFields(engine::Fields<SimulatedPlayerSettings>& f) {
        f("reactionSeconds", &SimulatedPlayerSettings::reactionSeconds)("reactionSpread", &SimulatedPlayerSettings::reactionSpread)
         ("noCutChance", &SimulatedPlayerSettings::noCutChance)("laterPieceWeight", &SimulatedPlayerSettings::laterPieceWeight)
         ("offScreenWeight", &SimulatedPlayerSettings::offScreenWeight)("cutFirstChance", &SimulatedPlayerSettings::cutFirstChance)
         ("hintedNoCutChance", &SimulatedPlayerSettings::hintedNoCutChance)
         ("hintedCutFirstChance", &SimulatedPlayerSettings::hintedCutFirstChance)
         ("cutSeconds", &SimulatedPlayerSettings::cutSeconds)
         ("cutSpread", &SimulatedPlayerSettings::cutSpread)("lateChance", &SimulatedPlayerSettings::lateChance)
         ("lateMinSeconds", &SimulatedPlayerSettings::lateMinSeconds)("lateMaxSeconds", &SimulatedPlayerSettings::lateMaxSeconds)
         ("aimSpread", &SimulatedPlayerSettings::aimSpread)("ropeReach", &SimulatedPlayerSettings::ropeReach)
         ("retrySeconds", &SimulatedPlayerSettings::retrySeconds)("swipes", &SimulatedPlayerSettings::swipes)
         ("timingStep", &SimulatedPlayerSettings::timingStep);
    }

    // Seconds from the full container to the tap on the lid: a normal spread around the mean,
    // never under a fifth of a second.
    float reactionSeconds = 0.7f;
    float reactionSpread = 0.25f;
    // Share of plays in which the player cuts nothing.
    float noCutChance = 0.05f;
    // The rope pieces are noticed in the order a first look finds them: those on the first screen
    // from the top down, then those below it. Each piece further in that order is picked this many
    // times as often as the one before it; a piece below the first screen that many times less again.
    float laterPieceWeight = 0.5f;
    float offScreenWeight = 0.5f;
    // Share of the cutting players who swipe at the rope before they tap the lid (the hint hand
    // shows them the rope first): they cut it as soon as it is on screen.
    float cutFirstChance = 0.3f;
    // A level whose first-time hint sweeps a hand across a rope shows the player what to do: they
    // go for that rope, nearly all of them, and most before they tap the lid.
    float hintedNoCutChance = 0.02f;
    float hintedCutFirstChance = 0.9f;
    // For the others, seconds after the lid opens that the swipe comes: a normal spread around the mean, not before
    // the lid and not before the piece is on screen.
    float cutSeconds = 0.8f;
    float cutSpread = 0.5f;
    // Share of cuts that come late, by a time drawn evenly between the two bounds.
    float lateChance = 0.15f;
    float lateMinSeconds = 1.0f;
    float lateMaxSeconds = 4.0f;
    // How far along the rope (world units, standard deviation) a swipe crosses it from where it
    // is aimed; it misses when that is further than the reach, half the rope's touchable length.
    float aimSpread = 0.35f;
    float ropeReach = 0.65f;
    // A missed swipe is tried again this much later, at most `swipes` times in all.
    float retrySeconds = 0.6f;
    int32_t swipes = 3;
    // Every moment is rounded to this many seconds: plays whose actions fall on the same steps are
    // played once and counted for each.
    float timingStep = 0.25f;

    void Validate(engine::LoadContext& context) const override;
};
