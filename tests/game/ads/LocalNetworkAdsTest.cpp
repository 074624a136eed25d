// The ad service with the local ad network of desktop builds, on real time: answers before the
// network is up and before an ad has loaded, ads kept loaded after each show, and for every
// fault the network plays, at most one Watched per shown ad and always an end, so that nobody
// is paid twice and no screen waits.
#include "engine/ads/LocalAdNetwork.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/ads/InterstitialAdPlacement.h"
#include "game/events/LevelEvents.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "tests/game/ads/AdServiceFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using engine::LocalAdFault;
using testing::ElementsAre;

class LocalNetworkAdsTest : public AdServiceTest {
protected:
    // Up after 0.5 s, ads loaded 1 s after each ask, rewarded ads closable after 3 s.
    AppLovinAds& StartWithNetwork(LocalAdFault fault = LocalAdFault::None) {
        auto settings = std::make_shared<engine::LocalAdNetworkSettings>();
        settings->sdkKey = kSdkKey;
        // The network gets the same key and units that WriteAdKeys stores for the service, so the
        // loads the service asks for name units the network knows.
        settings->units = {{kInterstitialUnit, engine::AdFormat::Interstitial}, {kRewardedUnit, engine::AdFormat::Rewarded}};
        settings->initSeconds = 0.5f;
        settings->loadSeconds = 1;
        settings->fillRate = 1;
        settings->interstitialSeconds = 2;
        settings->rewardedSeconds = 3;
        settings->fault = fault;
        // The tests close ads with an injected back key, which needs the input system.
        Rt().AddSystem<engine::InputSystem>();
        network = &Rt().AddSystem<engine::LocalAdNetwork>(settings);
        WriteAdKeys(kSdkKey, kInterstitialUnit, kRewardedUnit);
        return StartService();
    }
    void CloseWithBackKey() {
        // The key is only injected here; the frames after it let the runtime deliver it and the
        // overlay react.
        engine::Input::InjectBackKey();
        Frames(2);
    }

    // Owned by the runtime and null until StartWithNetwork has run.
    engine::LocalAdNetwork* network = nullptr;
};

// The first request comes at 0 s, before the network is up at 0.5 s. The second comes at 0.6 s,
// when the load asked for at about 0.5 s is still running. The third comes at 1.7 s, after that
// load has ended at about 1.5 s.
TEST_F(LocalNetworkAdsTest, AnswersNoConnectionThenNotReadyThenShowsOnceLoaded) {
    StartWithNetwork();
    Request(AdType::Rewarded, "Revive");
    Seconds(0.6f);
    Request(AdType::Rewarded, "Revive");
    Seconds(1.1f);
    Request(AdType::Rewarded, "Revive");
    EXPECT_THAT(events, ElementsAre("Rewarded NoConnection Revive", "Rewarded NotReady Revive", "AdStarted"));
    EXPECT_TRUE(network->Overlay().IsOpen());
    EXPECT_EQ(network->Overlay().Placement(), "Revive");
}

TEST_F(LocalNetworkAdsTest, AWatchedAdIsFollowedByAFreshOneOnceItHasLoaded) {
    StartWithNetwork();
    Seconds(1.7f);
    Request(AdType::Rewarded, "GainCurrency");
    // Just past the 3 second countdown, so the reward is earned and the back key may close the ad.
    Seconds(3.1f);
    CloseWithBackKey();
    EXPECT_THAT(events, ElementsAre("AdStarted", "Rewarded Watched GainCurrency", "Rewarded Skipped GainCurrency"));
    events.clear();
    // A load takes 1 second and the new one was asked for no later than the close, so 1.1 seconds
    // are enough.
    Seconds(1.1f);
    Request(AdType::Rewarded, "Reward");
    EXPECT_THAT(events, ElementsAre("AdStarted"));
}

TEST_F(LocalNetworkAdsTest, ABackKeyBeforeTheCountdownEndsNeitherClosesNorReachesTheGame) {
    StartWithNetwork();
    Seconds(1.7f);
    Request(AdType::Rewarded, "Revive");
    // Only two frames into the 3 second countdown. The overlay must stay open and also swallow the
    // key, or the game behind it would react to it.
    CloseWithBackKey();
    EXPECT_TRUE(network->Overlay().IsOpen());
    EXPECT_FALSE(engine::Input::BackKeyDown());
    EXPECT_THAT(events, ElementsAre("AdStarted"));
}

struct FaultCase {
    const char* name;
    LocalAdFault fault;
    std::vector<std::string> answers;  // after AdStarted
};

class NetworkFaultTest : public LocalNetworkAdsTest, public testing::WithParamInterface<FaultCase> {};

// All faults run through the same timeline: ad requested at 1.7 s, back key after the countdown,
// then one more second for notifications that come late, such as a reward after the close.
TEST_P(NetworkFaultTest, PaysAtMostOnceAndAlwaysEnds) {
    StartWithNetwork(GetParam().fault);
    Seconds(1.7f);
    Request(AdType::Rewarded, "Reward");
    Seconds(3.1f);
    CloseWithBackKey();
    Seconds(1);
    std::vector<std::string> expected{"AdStarted"};
    for (const std::string& answer : GetParam().answers) expected.push_back("Rewarded " + answer + " Reward");
    EXPECT_EQ(events, expected);
    // The exact comparison above covers this already for the listed faults; the limit is spelled
    // out so that it also holds for a case added with a wrong expectation.
    EXPECT_LE(std::count(events.begin(), events.end(), "Rewarded Watched Reward"), 1);
    EXPECT_FALSE(network->Overlay().IsOpen());
}

// RewardTwice expects the same answers as no fault, because the second reward is dropped.
// CloseWithoutShow and DisplayFails still begin with AdStarted and end with a single answer.
INSTANTIATE_TEST_SUITE_P(Faults, NetworkFaultTest,
                         testing::Values(FaultCase{"None", LocalAdFault::None, {"Watched", "Skipped"}},
                                         FaultCase{"RewardTwice", LocalAdFault::RewardTwice, {"Watched", "Skipped"}},
                                         FaultCase{"RewardAfterClose", LocalAdFault::RewardAfterClose, {"Skipped", "Watched"}},
                                         FaultCase{"RewardNever", LocalAdFault::RewardNever, {"Skipped"}},
                                         FaultCase{"CloseWithoutShow", LocalAdFault::CloseWithoutShow, {"Skipped"}},
                                         FaultCase{"DisplayFails", LocalAdFault::DisplayFails, {"NotReady"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNetworkAdsTest, AnInterstitialBetweenLevelsRestartsTheCoolDownWhenItCloses) {
    // Index 5 is past the level gate, which opens at 4.
    GameState::Default().Get<LevelIndexSavable>()->SetValue(5);
    StartWithNetwork();
    engine::GameObject* object = ActiveScene().CreateGameObject("Placement");
    // Inactive until the interval is set, so that the placement starts with 1 second, which is
    // over when the transition comes at 1.7 s.
    object->SetActive(false);
    auto* placement = object->AddComponent<InterstitialAdPlacement>();
    placement->initialInterval = 1;
    object->SetActive(true);
    Seconds(1.7f);
    LevelTransitionFinished{}.Invoke();
    Seconds(2.1f);
    CloseWithBackKey();
    EXPECT_THAT(events, ElementsAre("AdStarted", "Interstitial Watched LevelTransition"));
    // The request had already set the timer to 60, and more than 2 seconds have passed since.
    // Without a restart at the close it would be below 58; the tolerance covers the frames run
    // after the close.
    EXPECT_NEAR(placement->Timer(), 60, 0.1f);
}

}  // namespace
