// When the interstitial placement asks for an ad: past the level gate, once the real-time
// cool-down is over, and how each answer restarts or clears the cool-down.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/ads/InterstitialAdPlacement.h"
#include "game/events/AdEvents.h"
#include "game/events/LevelEvents.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/game/ads/AdServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// AdStoreFolder stands first among the bases, so it is built before the runtime and destroyed
// after it.
class InterstitialPlacementTest : public AdStoreFolder, public testing_support::RuntimeFixture {
protected:
    InterstitialPlacementTest() {
        // No ad service runs in these tests. The fixture listens for AdRequested in its place, and
        // a test invokes AdFinished itself to play the answer.
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        Ostra::Event<AdRequested>::AddListener(onRequested_);
    }
    ~InterstitialPlacementTest() override {
        // The listener is removed while onRequested_ still exists. The time scale and the store
        // are static state, so they are put back for the tests that follow.
        Ostra::Event<AdRequested>::RemoveListener(onRequested_);
        engine::Time::SetTimeScale(1);
        Prefs::UseStore(nullptr);
    }

    InterstitialAdPlacement& Place(float initialInterval = 30) {
        engine::GameObject* object = ActiveScene().CreateGameObject("Ads");
        // The object stays inactive until initialInterval is set, so the placement wakes with the
        // right value. PlacementAnswerTest relies on the timer holding it as soon as Place
        // returns.
        object->SetActive(false);
        auto* placement = object->AddComponent<InterstitialAdPlacement>();
        placement->initialInterval = initialInterval;
        object->SetActive(true);
        return *placement;
    }
    static void SetLevel(int32_t index) { GameState::Default().Get<LevelIndexSavable>()->SetValue(index); }
    // The curtain has gone after a level; true when that asked for an interstitial.
    bool TransitionAsks() {
        // Compares counts because requests adds up over the whole test. The event must be handled
        // within Invoke, since no frame runs before the second look.
        const size_t before = requests;
        LevelTransitionFinished{}.Invoke();
        return requests > before;
    }

    size_t requests = 0;

private:
    // Checks the contents of every request the tests cause, so the tests themselves only need to
    // count.
    Ostra::Callback<AdRequested> onRequested_{[this](const AdRequested& e) {
        EXPECT_EQ(e.AdType, AdType::Interstitial);
        EXPECT_EQ(e.SourceId, "LevelTransition");
        EXPECT_FALSE(e.IgnoreNoAds);
        ++requests;
    }};
};

TEST_F(InterstitialPlacementTest, NothingBelowTheLevelGateHoweverLongThePlayerPlays) {
    Place();
    // Far beyond the 30 second cool-down, so only the level gate can hold a request back. Indexes
    // 0 to 3 are refused and 4 is the first that asks.
    Seconds(120);
    for (int32_t level = 0; level < 4; ++level) {
        SetLevel(level);
        EXPECT_FALSE(TransitionAsks()) << "level index " << level;
    }
    SetLevel(4);
    EXPECT_TRUE(TransitionAsks());
}

TEST_F(InterstitialPlacementTest, NothingBeforeTheFirstCoolDownEndsThenOneRequestEachTime) {
    SetLevel(6);
    InterstitialAdPlacement& placement = Place();
    Seconds(29);
    EXPECT_FALSE(TransitionAsks());
    // 29 + 1.1 = 30.1 seconds, just past the interval of 30.
    Seconds(1.1f);
    EXPECT_TRUE(TransitionAsks());
    // The request itself restarts the cool-down.
    EXPECT_FLOAT_EQ(placement.Timer(), 60);
    EXPECT_FALSE(TransitionAsks());
}

TEST_F(InterstitialPlacementTest, TheCoolDownRunsOnRealTimeWhileTheGameIsPaused) {
    SetLevel(6);
    InterstitialAdPlacement& placement = Place(1);
    engine::Time::SetTimeScale(0);
    // With a time scale of 0 a timer on scaled time would stay at 1. It ends below 0, which also
    // shows that it is not stopped at zero.
    Rt().RunFrames(70, kFrame);
    EXPECT_LT(placement.Timer(), 0);
    EXPECT_TRUE(TransitionAsks());
}

TEST_F(InterstitialPlacementTest, AnInterstitialThatWasNotShownLetsTheNextTransitionAskAgain) {
    SetLevel(6);
    Place(0);
    Frames(1);
    ASSERT_TRUE(TransitionAsks());
    // The request had set the timer to 60. NotReady clears it to 0, so the next transition asks
    // again without a frame in between.
    AdFinished{AdType::Interstitial, AdResult::NotReady, "LevelTransition"}.Invoke();
    EXPECT_TRUE(TransitionAsks());
}

TEST_F(InterstitialPlacementTest, AfterAWatchedInterstitialNothingForAMinuteFromItsClose) {
    SetLevel(6);
    Place(0);
    Frames(1);
    ASSERT_TRUE(TransitionAsks());
    // The request set the timer to 60, so 45 seconds are left when the ad closes. The close raises
    // it to 60 again: after 59 seconds 1 is left and nothing is asked, after 60.1 it is over.
    // Without that restart the first check would already see a request.
    Seconds(15);  // the ad plays
    AdFinished{AdType::Interstitial, AdResult::Watched, "LevelTransition"}.Invoke();
    Seconds(59);
    EXPECT_FALSE(TransitionAsks());
    Seconds(1.1f);
    EXPECT_TRUE(TransitionAsks());
}

struct AnswerCase {
    const char* name;
    float timerBefore;
    AdType type;
    AdResult result;
    float timerAfter;
};

class PlacementAnswerTest : public InterstitialPlacementTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(PlacementAnswerTest, SetsTheCoolDown) {
    // The starting timer is set through the initial interval. No frame runs before the check, so
    // the timer cannot have counted down.
    InterstitialAdPlacement& placement = Place(GetParam().timerBefore);
    // Any requester's answer counts, whatever its source id.
    AdFinished{GetParam().type, GetParam().result, "Revive"}.Invoke();
    EXPECT_FLOAT_EQ(placement.Timer(), GetParam().timerAfter);
}

// A watched ad raises the timer to a minimum and never shortens it: 20 seconds for a rewarded ad,
// so 5 becomes 20 and 45 stays, and 60 for an interstitial, so 5 becomes 60 and 70 stays. An
// interstitial with another result sets it to 0, and a rewarded ad that was not watched leaves it
// alone.
INSTANTIATE_TEST_SUITE_P(
    Answers, PlacementAnswerTest,
    testing::Values(AnswerCase{"RewardedWatchedHoldsBackTwentySeconds", 5, AdType::Rewarded, AdResult::Watched, 20},
                    AnswerCase{"RewardedWatchedKeepsALongerWait", 45, AdType::Rewarded, AdResult::Watched, 45},
                    AnswerCase{"RewardedSkippedChangesNothing", 5, AdType::Rewarded, AdResult::Skipped, 5},
                    AnswerCase{"RewardedNotReadyChangesNothing", 5, AdType::Rewarded, AdResult::NotReady, 5},
                    AnswerCase{"InterstitialWatchedRestartsAMinute", 5, AdType::Interstitial, AdResult::Watched, 60},
                    AnswerCase{"InterstitialWatchedKeepsALongerWait", 70, AdType::Interstitial, AdResult::Watched, 70},
                    AnswerCase{"InterstitialNotReadyClears", 50, AdType::Interstitial, AdResult::NotReady, 0},
                    AnswerCase{"InterstitialNoConnectionClears", 50, AdType::Interstitial, AdResult::NoConnection, 0},
                    AnswerCase{"InterstitialSkippedClears", 50, AdType::Interstitial, AdResult::Skipped, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
