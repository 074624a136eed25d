#pragma once
// One designed level: the template to instantiate and the two numbers of the ball game.
//   { "type": "CustomLevel",
//     "fields": { "levelTemplate": "levels/level01.json", "ballsStartCount": 10, "amountBallsToWin": 5 } }
#include "engine/core/DataAsset.h"
#include "engine/core/References.h"

#include <string>

class CustomLevel : public engine::DataAsset {
    GF_TYPE(CustomLevel, engine::DataAsset)
public:
    static void DeclareFields(engine::Fields<CustomLevel>& f) {
        f("levelTemplate", &CustomLevel::levelTemplate)("ballsStartCount", &CustomLevel::ballsStartCount)
         ("amountBallsToWin", &CustomLevel::amountBallsToWin);
    }

    // The level: course, gates, spawner, finish cup, triggers.
    engine::TemplateRef levelTemplate;
    // Balls the spawner drops at the start.
    int32_t ballsStartCount = 0;
    // Balls that must land in the cup to win; the cup divides by it.
    int32_t amountBallsToWin = 1;

    // Rejects a level that could not be played: no template, counts out of range, or a piece of
    // the template with a value it cannot work with (LevelContentCheck).
    void Validate(engine::LoadContext& context) const override;
};

// The level's asset path, as events show it in the trace.
std::string ObjectId(const CustomLevel& level);
