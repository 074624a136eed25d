#pragma once
// Works out, one frame after the scene starts, whether this is the player's first session of the
// calendar day and for how many days in a row the player has come back, announces it with
// DailyActivityDetected, and stores this session's local date and time. The day ends at local
// midnight of the platform clock (engine::Clock).
//
// The first day of a run counts 0, each next day +1; a day left out, the first run ever and a
// stored date after today (the clock was put back) all start a new run at 0. A stored date that
// cannot be read counts as no earlier session, with one warning. Both keys are flushed at once:
// the game may be ended right after it starts.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DailyActivityManager : public engine::Component {
    GF_TYPE(DailyActivityManager, engine::Component)
public:
    static constexpr const char* LastSessionKey = "LastSession";
    static constexpr const char* ConsecutiveDaysCountKey = "ConsecutiveDaysCount";

    void Start() override;

    // Reads the stored session and the clock, raises DailyActivityDetected and stores this session.
    void DetectDailyActivity();

private:
    engine::Routine DetectNextFrame();
};
