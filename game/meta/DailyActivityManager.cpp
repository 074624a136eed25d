/*
 * Start only schedules the check, which runs a frame later. It compares the stored session's day
 * with today's, raises the event with the result, then stores the new state, so a second check on
 * the same day reports firstOfDay as false.
 */
#include "game/meta/DailyActivityManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/events/MetaEvents.h"
#include "game/persistence/Prefs.h"

#include <algorithm>
#include <limits>

void DailyActivityManager::Start() { StartRoutine(DetectNextFrame()); }

engine::Routine DailyActivityManager::DetectNextFrame() {
    co_await engine::NextFrame{};
    DetectDailyActivity();
}

void DailyActivityManager::DetectDailyActivity() {
    // A count below 0 is nobody's run of days: stored by something else, it starts anew.
    int32_t count = std::max(Prefs::GetInt(ConsecutiveDaysCountKey, 0), 0);
    const std::string stored = Prefs::GetString(LastSessionKey, engine::LocalDateTime::Earliest().InvariantText());
    std::optional<engine::LocalDateTime> last = engine::LocalDateTime::ParseInvariant(stored);
    if (!last) {
        engine::Log::Warning("[DailyActivityManager] the stored \"{}\" \"{}\" is not a date and time (MM/dd/yyyy HH:mm:ss); "
                             "counted as no earlier session",
                             LastSessionKey, stored);
        last = engine::LocalDateTime::Earliest();
    }
    const engine::LocalDateTime now = engine::Clock::Current().Now();
    // Counts calendar days, not elapsed hours: from 23:50 to 00:10 the next day is 1.
    const int64_t days = now.DayNumber() - last->DayNumber();
    bool firstOfDay = true;
    // The same day keeps the count, the next day raises it up to the int limit, and any other
    // difference, negative ones included, resets it to 0.
    if (days == 0) firstOfDay = false;
    else if (days == 1) count = count == std::numeric_limits<int32_t>::max() ? count : count + 1;
    else count = 0;

    DailyActivityDetected{firstOfDay, count}.Invoke();
    Prefs::SetString(LastSessionKey, now.InvariantText());
    Prefs::SetInt(ConsecutiveDaysCountKey, count);
    Prefs::Save();
}
