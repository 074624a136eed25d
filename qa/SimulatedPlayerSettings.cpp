/*
 * Checks loaded settings before the simulated player draws with them: shares lie from 0 to 1,
 * times and distances from 0 to 60, and there is at least one swipe. Each failure is reported
 * under the name of its field.
 */
#include "qa/SimulatedPlayerSettings.h"

#include <string>

namespace {

void RequireRange(engine::LoadContext& context, const char* field, float value, float low, float high) {
    // Both ends are allowed. A NaN fails the comparisons and is reported too.
    if (value >= low && value <= high) return;
    engine::LoadPlace place(context, field);
    context.Fail("must be from " + std::to_string(low) + " to " + std::to_string(high) + ", found " + std::to_string(value));
}

}  // namespace

void SimulatedPlayerSettings::Validate(engine::LoadContext& context) const {
    engine::LoadPlace fields(context, "fields");
    for (auto [field, value] : {std::pair{"noCutChance", noCutChance}, {"lateChance", lateChance}, {"cutFirstChance", cutFirstChance}, {"hintedNoCutChance", hintedNoCutChance}, {"hintedCutFirstChance", hintedCutFirstChance},
                                {"laterPieceWeight", laterPieceWeight}, {"offScreenWeight", offScreenWeight}})
        RequireRange(context, field, value, 0, 1);
    for (auto [field, value] : {std::pair{"reactionSeconds", reactionSeconds}, {"reactionSpread", reactionSpread},
                                {"cutSeconds", cutSeconds}, {"cutSpread", cutSpread}, {"lateMinSeconds", lateMinSeconds},
                                {"aimSpread", aimSpread}, {"ropeReach", ropeReach}, {"retrySeconds", retrySeconds}})
        RequireRange(context, field, value, 0, 60);
    // The lower bound is the other field, so that the span a late cut is drawn from is never
    // negative.
    RequireRange(context, "lateMaxSeconds", lateMaxSeconds, lateMinSeconds, 60);
    // Moments are divided by this step, so 0 must not get through.
    RequireRange(context, "timingStep", timingStep, 1.0f / 60.0f, 2);
    // With 0 swipes the count of misses would equal it at once, and no play would cut.
    if (swipes < 1) {
        engine::LoadPlace place(context, "swipes");
        context.Fail("must be at least 1, found " + std::to_string(swipes));
    }
}
