// Daily activity: the first session of a day and the run of days from the stored session and the
// local clock, for every way the stored date relates to today; unreadable stored text; and the
// stored keys durable at once, read back from the store on disk.
#include "engine/platform/FixedClock.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/events/EventQueue.h"
#include "game/events/MetaEvents.h"
#include "game/meta/DailyActivityManager.h"
#include "game/meta/MetaTypes.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace daily_test {
namespace {

using engine::LocalDateTime;

struct StoreFolder {
    testing_support::TempFolder storeFolder;
};

// What one DailyActivityDetected said.
struct Detected {
    bool first;
    int32_t count;
    bool operator==(const Detected&) const = default;
};
void PrintTo(const Detected& d, std::ostream* os) { *os << "{first " << d.first << ", count " << d.count << "}"; }

class DailyActivityTest : public StoreFolder, public testing_support::RuntimeFixture {
protected:
    DailyActivityTest() {
        RegisterMetaTypes();
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        Ostra::Event<DailyActivityDetected>::AddListener(onDetected_);
    }
    // The clock, the store and the listener are global, so each is given back here; the fixed
    // clock of one test would otherwise carry over into the next.
    ~DailyActivityTest() override {
        Ostra::Event<DailyActivityDetected>::RemoveListener(onDetected_);
        Prefs::UseStore(nullptr);
        engine::Clock::Use(nullptr);
    }

    // A start of the game on `now`: the manager's scene object, then its first two frames.
    void StartOn(const LocalDateTime& now) {
        // The clock is set before the manager exists, so its first look at the time finds `now`.
        // The second frame is needed because the manager reports one frame after its start.
        engine::Clock::Use(std::make_shared<engine::FixedClock>(now));
        ActiveScene().CreateGameObject("DailyActivity")->AddComponent<DailyActivityManager>();
        Frames(2);
    }
    // Puts in place what an earlier session would have left, so it has to be called before
    // StartOn.
    static void Stored(const std::string& lastSession, int32_t count) {
        Prefs::SetString(DailyActivityManager::LastSessionKey, lastSession);
        Prefs::SetInt(DailyActivityManager::ConsecutiveDaysCountKey, count);
    }

    std::vector<Detected> detected;

private:
    Ostra::Callback<DailyActivityDetected> onDetected_{
        [this](const DailyActivityDetected& e) { detected.push_back({e.IsFirstDailySession, e.ConsecutiveDaysCount}); }};
};

TEST_F(DailyActivityTest, TheFirstRunIsTheFirstSessionOfADayRunOfNoneAndStoresBothKeys) {
    const LocalDateTime now{2027, 1, 5, 10, 30, 0};
    // Done by hand and not through StartOn, to look between the two frames.
    engine::Clock::Use(std::make_shared<engine::FixedClock>(now));
    ActiveScene().CreateGameObject("DailyActivity")->AddComponent<DailyActivityManager>();
    Frames(1);
    EXPECT_TRUE(detected.empty()) << "it waits one frame after its start";
    Frames(1);
    EXPECT_THAT(detected, testing::ElementsAre(Detected{true, 0}));
    // Flushed at once: a reader beside the open game sees only what was committed.
    const engine::SqlitePrefsStore committed(storeFolder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
    EXPECT_EQ(committed.GetString(DailyActivityManager::LastSessionKey, ""), "01/05/2027 10:30:00");
    // The default -1 tells a missing key from a stored count of 0.
    EXPECT_EQ(committed.GetInt(DailyActivityManager::ConsecutiveDaysCountKey, -1), 0);
}

struct DayCase {
    const char* name;
    const char* lastSession;
    int32_t storedCount;
    LocalDateTime now;
    Detected expected;
};
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class Days : public DailyActivityTest, public testing::WithParamInterface<DayCase> {};

// Writes the earlier session, starts the game once and checks both the event and the two stored
// keys, since the next start works out its run of days from them.
TEST_P(Days, GiveTheFirstSessionAndTheRunOfDays) {
    const DayCase& c = GetParam();
    Stored(c.lastSession, c.storedCount);
    StartOn(c.now);
    EXPECT_THAT(detected, testing::ElementsAre(c.expected));
    EXPECT_EQ(Prefs::GetInt(DailyActivityManager::ConsecutiveDaysCountKey, -1), c.expected.count);
    EXPECT_EQ(Prefs::GetString(DailyActivityManager::LastSessionKey), c.now.InvariantText()) << "this session is stored";
}

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// What counts is the calendar date, not the hours between: 23:59 to 00:01 is two minutes yet takes
// the run from 3 to 4, while 08:00 to 22:00 on one date leaves it at 3. A gap of two days or a
// stored date after today sets the run to 0 and still counts as a first session. The largest
// int32_t stays as it is, since adding 1 would overflow, and -5 is taken as 0 before the 1 is
// added.
INSTANTIATE_TEST_SUITE_P(
    Cases, Days,
    testing::Values(
        DayCase{"SameDayLater", "01/05/2027 08:00:00", 3, {2027, 1, 5, 22, 0, 0}, {false, 3}},
        DayCase{"NextDayJustAfterMidnight", "01/04/2027 23:59:00", 3, {2027, 1, 5, 0, 1, 0}, {true, 4}},
        DayCase{"NextDayOverTheNewYear", "12/31/2026 12:00:00", 0, {2027, 1, 1, 12, 0, 0}, {true, 1}},
        DayCase{"ADayLeftOut", "01/03/2027 10:00:00", 3, {2027, 1, 5, 10, 0, 0}, {true, 0}},
        DayCase{"ClockPutBackADay", "01/06/2027 10:00:00", 3, {2027, 1, 5, 10, 0, 0}, {true, 0}},
        DayCase{"ClockPutBackYears", "01/06/2030 10:00:00", 3, {2027, 1, 5, 10, 0, 0}, {true, 0}},
        DayCase{"ClockPutBackWithinTheDay", "01/05/2027 18:00:00", 3, {2027, 1, 5, 9, 0, 0}, {false, 3}},
        DayCase{"RunAtTheLargestCountStaysThere", "01/04/2027 10:00:00", kMost, {2027, 1, 5, 10, 0, 0}, {true, kMost}},
        DayCase{"NegativeStoredCountCountsAsNone", "01/04/2027 10:00:00", -5, {2027, 1, 5, 10, 0, 0}, {true, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyActivityTest, AStoredDateThatCannotBeReadIsNoEarlierSessionWithOneWarning) {
    // The count 6 is readable, but without a date to join it to it is dropped and the run starts
    // at 0.
    Stored("yesterday-ish", 6);
    StartOn({2027, 1, 5, 10, 0, 0});
    EXPECT_THAT(detected, testing::ElementsAre(Detected{true, 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("yesterday-ish", engine::LogLevel::Warning));
    EXPECT_EQ(Prefs::GetString(DailyActivityManager::LastSessionKey), "01/05/2027 10:00:00") << "replaced by a readable date";
}

// Each pass is a new start of the game: the previous manager is destroyed, so the date and count
// carry over through Prefs. From an empty store that gives 0 on the 5th, 0 + 1 = 1 on the 6th and
// 1 + 1 = 2 on the 7th.
TEST_F(DailyActivityTest, ThreeDaysInARowCountZeroOneTwo) {
    for (const int day : {5, 6, 7}) {
        StartOn({2027, 1, day, 9, 0, 0});
        engine::DestroyImmediate(ActiveScene().Find("DailyActivity"));
        Frames(1);
    }
    EXPECT_THAT(detected, testing::ElementsAre(Detected{true, 0}, Detected{true, 1}, Detected{true, 2}));
}

}  // namespace
}  // namespace daily_test
