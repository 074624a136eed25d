// The ad service against a scripted mediation SDK: how it starts the SDK, what it answers at
// once, and the answers a shown ad gets from the SDK's notifications in every order a real SDK
// has been seen to send them: at most one Watched per shown ad, always one end.
#include "engine/platform/AppPlatform.h"
#include "game/events/PanelEvents.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "tests/game/ads/AdServiceFixture.h"
#include "tests/game/ads/ScriptedAdSdk.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::AdFormat;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests drive both sides of the service: Request plays the game, the Send methods of sdk play
// the SDK, and events holds what the service answered, in order.
class AppLovinAdsTest : public AdServiceTest {
protected:
    // The body runs once sdk has been built, and the destructor clears the pointer while sdk still
    // exists, so the current SDK is never a destroyed double.
    AppLovinAdsTest() { engine::AdMediationSdk::SetCurrent(&sdk); }
    ~AppLovinAdsTest() override { engine::AdMediationSdk::SetCurrent(nullptr); }

    // The service with both units configured and the SDK up, both ads loaded.
    AppLovinAds& StartReady() {
        // The keys come before the service starts, because the service takes its SDK key at the
        // start: Initialize is already called before FinishInitialising runs.
        WriteAdKeys(kSdkKey, kInterstitialUnit, kRewardedUnit);
        AppLovinAds& ads = StartService();
        sdk.FinishInitialising();
        // The double's Load only records the call, so the loaded state is set by hand. Show puts
        // the flag of its format back to false.
        sdk.ready[AdFormat::Interstitial] = sdk.ready[AdFormat::Rewarded] = true;
        return ads;
    }

    ScriptedAdSdk sdk;
};

// The policy counts as accepted from an earlier run, so the consent flags have to reach the SDK
// between its key and Initialize. ElementsAre compares order and length, so a flag sent after
// Initialize fails the test.
TEST_F(AppLovinAdsTest, StartsTheSdkWithItsKeyThenLoadsBothUnitsOnceItIsUp) {
    GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
    WriteAdKeys(kSdkKey, kInterstitialUnit, kRewardedUnit);
    StartService();
    EXPECT_THAT(sdk.calls, ElementsAre("SetSdkKey", "SetHasUserConsent(true)", "SetIsAgeRestrictedUser(false)",
                                       "SetDoNotSell(false)", "Initialize"));
    // Cleared so that the next check sees only what the initialised notification sets off.
    sdk.calls.clear();
    sdk.FinishInitialising();
    EXPECT_THAT(sdk.calls, ElementsAre("Load(Interstitial)", "Load(Rewarded)"));
    // A second initialised notification does not double the subscriptions (and so the answers).
    sdk.FinishInitialising();
    sdk.ready[AdFormat::Rewarded] = true;
    Request(AdType::Rewarded, "Revive");
    // A close with no reward before it is answered as Skipped.
    sdk.SendHidden(AdFormat::Rewarded);
    EXPECT_THAT(events, ElementsAre("AdStarted", "Rewarded Skipped Revive"));
}

// The first half has ad units but no SDK key, and accepting the policy must then leave the SDK
// untouched. The second half has a key and accepts twice.
TEST_F(AppLovinAdsTest, ConsentIsPassedOnlyWithAKeyAndEachTimeThePolicyIsAccepted) {
    WriteAdKeys("", kInterstitialUnit, kRewardedUnit);
    AppLovinAds& unconfigured = StartService();
    PolicyAccepted{}.Invoke();
    EXPECT_THAT(sdk.calls, IsEmpty());
    // The first service goes before the second starts, so that a single service hears the
    // PolicyAccepted events below.
    engine::DestroyImmediate(&unconfigured.GetGameObject());

    WriteAdKeys(kSdkKey, kInterstitialUnit, kRewardedUnit);
    // The keys were rewritten after a service had started with the old ones, so the runtime
    // restarts on the same folder before the next service.
    RestartWithAssets(assets.Path());
    StartService();
    // Not accepted in an earlier run: the SDK's own defaults apply until the player accepts.
    EXPECT_EQ(sdk.Count("SetHasUserConsent(true)"), 0u);
    PolicyAccepted{}.Invoke();
    // One acceptance falls before the SDK is up and one after it. Both pass all three flags, which
    // makes two of each; nothing from the first service is counted, since it made no calls.
    sdk.FinishInitialising();
    PolicyAccepted{}.Invoke();
    EXPECT_EQ(sdk.Count("SetHasUserConsent(true)"), 2u);
    EXPECT_EQ(sdk.Count("SetIsAgeRestrictedUser(false)"), 2u);
    EXPECT_EQ(sdk.Count("SetDoNotSell(false)"), 2u);
}

// Requests answered without anything on screen.
struct AtOnceCase {
    const char* name;
    // An empty text stands for a key that is not configured.
    std::string sdkKey, interstitial, rewarded;
    // Runs after the service has started. Left empty, the SDK stays uninitialised.
    std::function<void(ScriptedAdSdk&)> sdkState;
    bool noAds;
    AdType type;
    const char* sourceId;
    std::vector<std::string> expected;
};

class AnsweredAtOnceTest : public AppLovinAdsTest, public testing::WithParamInterface<AtOnceCase> {};

// No case sets ready, so an answer of Watched here comes from the configuration or from no-ads,
// not from an ad that was loaded.
TEST_P(AnsweredAtOnceTest, AnswersWithItsOwnIdAndShowsNothing) {
    const AtOnceCase& c = GetParam();
    WriteAdKeys(c.sdkKey, c.interstitial, c.rewarded);
    StartService();
    // Calling an empty std::function throws, so the cases without an SDK state are skipped here.
    if (c.sdkState) c.sdkState(sdk);
    if (c.noAds) NoAdsActivated{}.Invoke();
    Request(c.type, c.sourceId);
    // The whole list is compared, so a stray AdStarted fails the case just as a missing answer
    // does.
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(sdk.Count("Show(Rewarded, " + std::string(c.sourceId) + ")") + sdk.Count("Show(Interstitial, " + std::string(c.sourceId) + ")"), 0u);
}

// Brings the SDK up but marks nothing as loaded, so a request that gets as far as the ad itself
// finds none.
const auto kUp = [](ScriptedAdSdk& sdk) { sdk.FinishInitialising(); };
// Long enough to pass as a well-formed SDK key, unlike "not-a-key", which the service treats as no
// key at all.
const std::string kKey = std::string(86, 'a');

// The cases fix which reason wins. With no SDK key the answer is Watched although the SDK is down
// as well, so the key is weighed before the connection. With a key and the SDK down, a rewarded
// request gets NoConnection, but Watched under no-ads. Once the SDK is up, a missing or malformed
// unit gives Watched, and a good unit with nothing loaded gives NotReady.
INSTANTIATE_TEST_SUITE_P(
    Requests, AnsweredAtOnceTest,
    testing::Values(
        AtOnceCase{"NoSdkKeyRewardedIsWatched", "", "00000000000000a1", "00000000000000b2", {}, false, AdType::Rewarded, "Revive", {"Rewarded Watched Revive"}},
        AtOnceCase{"MalformedSdkKeyCountsAsNone", "not-a-key", "00000000000000a1", "00000000000000b2", kUp, false, AdType::Rewarded, "Reward", {"Rewarded Watched Reward"}},
        AtOnceCase{"InitialisingIsNoConnection", kKey, "00000000000000a1", "00000000000000b2", {}, false, AdType::Rewarded, "Revive", {"Rewarded NoConnection Revive"}},
        AtOnceCase{"InitialisingUnderNoAdsIsWatched", kKey, "00000000000000a1", "00000000000000b2", {}, true, AdType::Rewarded, "Revive", {"Rewarded Watched Revive"}},
        AtOnceCase{"NoAdsInterstitialIsWatched", kKey, "00000000000000a1", "00000000000000b2", kUp, true, AdType::Interstitial, "LevelTransition", {"Interstitial Watched LevelTransition"}},
        AtOnceCase{"NoRewardedUnitIsWatched", kKey, "00000000000000a1", "", kUp, false, AdType::Rewarded, "GainCurrency", {"Rewarded Watched GainCurrency"}},
        AtOnceCase{"MalformedUnitCountsAsNone", kKey, "00000000000000a1", "b2", kUp, false, AdType::Rewarded, "GainCurrency", {"Rewarded Watched GainCurrency"}},
        AtOnceCase{"NothingLoadedIsNotReady", kKey, "00000000000000a1", "00000000000000b2", kUp, false, AdType::Rewarded, "MultiplyCurrency", {"Rewarded NotReady MultiplyCurrency"}},
        AtOnceCase{"NoInterstitialLoadedIsNotReady", kKey, "00000000000000a1", "00000000000000b2", kUp, false, AdType::Interstitial, "LevelTransition", {"Interstitial NotReady LevelTransition"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A key problem turns off what it configures with exactly one warning, and what it turns off
// counts as watched at once.
struct KeyProblemCase {
    const char* name;
    std::string sdkKey, rewardedUnit;
    bool sdkKeyUnreadable;  // stored as plain text, which the asset cannot read
    const char* warning;
    std::vector<std::string> answers;  // to a rewarded, then an interstitial request, with the SDK up
};

class KeyProblemTest : public AppLovinAdsTest, public testing::WithParamInterface<KeyProblemCase> {};

TEST_P(KeyProblemTest, TurnsOffWhatItConfiguresWithOneWarning) {
    const KeyProblemCase& c = GetParam();
    // Written without WriteAdKeys, because the unreadable case needs the plain text where the
    // asset expects the scrambled form that Universal makes.
    WriteKeyManager({{"appLovinSDK", c.sdkKeyUnreadable ? engine::Json{{"key", c.sdkKey}} : Universal(c.sdkKey)},
                     {"localInterstitial", Universal(kInterstitialUnit)}, {"localRewarded", Universal(c.rewardedUnit)}});
    StartService();
    sdk.FinishInitialising();
    // Both formats are loaded, so a request that shows nothing was stopped by its key and not by a
    // missing ad.
    sdk.ready[AdFormat::Interstitial] = sdk.ready[AdFormat::Rewarded] = true;
    Request(AdType::Rewarded, "Revive");
    Request(AdType::Interstitial, "LevelTransition");
    EXPECT_EQ(events, c.answers);
    // Counted after the start, the initialisation and both requests, so a problem found at the
    // start must not be logged again for a request.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // On failure the first log line is printed, with a guard because front() on an empty log is
    // undefined.
    EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << (log.Lines().empty() ? "" : log.Lines().front().text);
}

// The three SDK key problems turn off both formats. The two unit problems turn off rewarded ads
// alone, so the interstitial request still gives AdStarted; no end follows it, because the test
// sends no close. The last case puts a well-formed SDK key in the unit's place, where its shape is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyProblemTest,
    testing::Values(
        KeyProblemCase{"NoSdkKey", "", "00000000000000b2", false, "has no SDK key",
                       {"Rewarded Watched Revive", "Interstitial Watched LevelTransition"}},
        KeyProblemCase{"UnreadableSdkKey", std::string(86, 'a'), "00000000000000b2", true, "fields.appLovinSDK.key",
                       {"Rewarded Watched Revive", "Interstitial Watched LevelTransition"}},
        KeyProblemCase{"MalformedSdkKey", "not-a-key", "00000000000000b2", false, "SDK key in the KeyManager asset is malformed",
                       {"Rewarded Watched Revive", "Interstitial Watched LevelTransition"}},
        KeyProblemCase{"NoRewardedUnit", std::string(86, 'a'), "", false, "has no rewarded ad unit id",
                       {"Rewarded Watched Revive", "AdStarted"}},
        KeyProblemCase{"SdkKeyWhereTheRewardedUnitBelongs", std::string(86, 'a'), std::string(86, 'a'), false,
                       "rewarded ad unit id in the KeyManager asset is malformed", {"Rewarded Watched Revive", "AdStarted"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The setting changes after the start, with both ads loaded, so it has to be looked at when a
// request arrives. The service then gives no answer at all, not even Watched.
TEST_F(AppLovinAdsTest, SimulatedAdsMakeTheServiceSilent) {
    StartReady();
    GameSettings::Default().Get<FakeAdsSavable>()->SetValue(true);
    Request(AdType::Rewarded, "Revive");
    // Put back because the settings are reached through a shared Default and not through this
    // fixture.
    GameSettings::Default().Get<FakeAdsSavable>()->SetValue(false);
    EXPECT_THAT(events, IsEmpty());
}

// With an ad loaded, no-ads does not replace a rewarded ad. An interstitial request under no-ads
// is answered Watched without a show, as a case of AnsweredAtOnceTest checks.
TEST_F(AppLovinAdsTest, NoAdsStillShowsRewardedAds) {
    StartReady();
    NoAdsActivated{}.Invoke();
    Request(AdType::Rewarded, "Revive");
    EXPECT_THAT(events, ElementsAre("AdStarted"));
    EXPECT_EQ(sdk.Count("Show(Rewarded, Revive)"), 1u);
}

// A shown ad and what the SDK sends after it.
struct ShownCase {
    const char* name;
    AdType type;
    // Called right after the request, when the ad counts as on screen.
    std::function<void(ScriptedAdSdk&)> sdkSends;
    // Written without the source id. The first entry is an empty placeholder for AdStarted, so the
    // list must not be empty.
    std::vector<std::string> expected;
    size_t reloads;  // loads asked for after the show
    size_t warnings;
};

class ShownAdTest : public AppLovinAdsTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(ShownAdTest, AnswersInTheSdksOrderOnceEach) {
    StartReady();
    // Drops the two loads of the start, so that reloads counts only those asked for after the
    // show.
    sdk.calls.clear();
    const char* id = GetParam().type == AdType::Rewarded ? "Reward" : "LevelTransition";
    Request(GetParam().type, id);
    GetParam().sdkSends(sdk);
    std::vector<std::string> expected;
    // For a rewarded ad, {"", "Rewarded Watched"} becomes {"", "Rewarded Watched Reward"}, and the
    // next line turns the first entry into AdStarted.
    for (const std::string& e : GetParam().expected) expected.push_back(e.empty() ? e : e + " " + id);
    expected.front() = "AdStarted";
    EXPECT_EQ(events, expected);
    const std::string format = GetParam().type == AdType::Rewarded ? "Rewarded" : "Interstitial";
    EXPECT_EQ(sdk.Count("Load(" + format + ")"), GetParam().reloads);
    EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().warnings);
}

using F = AdFormat;
// A first reward and a first end each bring one answer and one new load: reward then close gives 2
// reloads, a close alone 1. A repeat brings no answer and no load, only a warning, so RewardTwice
// stays at 2 reloads with 1 warning. A rewarded close is answered Skipped even after Watched, so
// Skipped marks the end and takes nothing back; an interstitial close is itself the Watched
// answer.
INSTANTIATE_TEST_SUITE_P(
    Notifications, ShownAdTest,
    testing::Values(
        ShownCase{"WatchedRewardThenClose", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendReward(); s.SendHidden(F::Rewarded); },
                  {"", "Rewarded Watched", "Rewarded Skipped"}, 2, 0},
        ShownCase{"CloseThenLateReward", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendHidden(F::Rewarded); s.SendReward(); },
                  {"", "Rewarded Skipped", "Rewarded Watched"}, 2, 0},
        ShownCase{"RewardTwice", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendReward(); s.SendReward(); s.SendHidden(F::Rewarded); },
                  {"", "Rewarded Watched", "Rewarded Skipped"}, 2, 1},
        ShownCase{"LateRewardTwice", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendHidden(F::Rewarded); s.SendReward(); s.SendReward(); },
                  {"", "Rewarded Skipped", "Rewarded Watched"}, 2, 1},
        ShownCase{"ClosedEarlyOrRewardNever", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendHidden(F::Rewarded); },
                  {"", "Rewarded Skipped"}, 1, 0},
        ShownCase{"CloseTwice", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendHidden(F::Rewarded); s.SendHidden(F::Rewarded); },
                  {"", "Rewarded Skipped"}, 1, 1},
        ShownCase{"FailsToDisplay", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendDisplayFailed(F::Rewarded); },
                  {"", "Rewarded NotReady"}, 1, 0},
        ShownCase{"FailsToDisplayThenCloses", AdType::Rewarded, [](ScriptedAdSdk& s) { s.SendDisplayFailed(F::Rewarded); s.SendHidden(F::Rewarded); },
                  {"", "Rewarded NotReady"}, 1, 1},
        ShownCase{"InterstitialClosed", AdType::Interstitial, [](ScriptedAdSdk& s) { s.SendHidden(F::Interstitial); },
                  {"", "Interstitial Watched"}, 1, 0},
        ShownCase{"InterstitialFailsToDisplay", AdType::Interstitial, [](ScriptedAdSdk& s) { s.SendDisplayFailed(F::Interstitial); },
                  {"", "Interstitial NotReady"}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ads are loaded but none was requested, so there is no request these notifications could
// belong to.
TEST_F(AppLovinAdsTest, NotificationsWithoutAShownAdAnswerNothing) {
    StartReady();
    sdk.SendHidden(AdFormat::Rewarded);
    sdk.SendReward();
    sdk.SendHidden(AdFormat::Interstitial);
    sdk.SendDisplayFailed(AdFormat::Interstitial);
    EXPECT_THAT(events, IsEmpty());
}

// The new load is asked for inside the failure notification. The double's Load sends no failure
// back, so one failure leads to exactly one load per format.
TEST_F(AppLovinAdsTest, FailedLoadsAreAskedForAgainAtOnceAndNeverReported) {
    StartReady();
    sdk.calls.clear();
    sdk.SendLoadFailed(AdFormat::Rewarded);
    sdk.SendLoadFailed(AdFormat::Interstitial);
    EXPECT_THAT(sdk.calls, ElementsAre("Load(Rewarded)", "Load(Interstitial)"));
    EXPECT_THAT(events, IsEmpty());
}

// The service keeps one current source id for both formats. The second request replaces Revive, so
// the rewarded ad's answers keep their type but carry LevelTransition.
TEST_F(AppLovinAdsTest, ASecondRequestWhileAnAdIsOnScreenTakesOverItsAnswers) {
    AppLovinAds& ads = StartReady();
    Request(AdType::Rewarded, "Revive");
    Request(AdType::Interstitial, "LevelTransition");
    EXPECT_EQ(ads.CurrentSourceId(), "LevelTransition");
    sdk.SendReward();
    sdk.SendHidden(AdFormat::Rewarded);
    EXPECT_THAT(events, ElementsAre("AdStarted", "AdStarted", "Rewarded Watched LevelTransition",
                                    "Rewarded Skipped LevelTransition"));
}

// The double has no way to unsubscribe, so it still runs the callbacks the destroyed service left
// behind. They must do nothing then, which is why the shown ad gets no end here.
TEST_F(AppLovinAdsTest, AServiceThatIsGoneIgnoresTheSdk) {
    AppLovinAds& ads = StartReady();
    Request(AdType::Rewarded, "Revive");
    engine::DestroyImmediate(&ads.GetGameObject());
    sdk.SendReward();
    sdk.SendHidden(AdFormat::Rewarded);
    EXPECT_THAT(events, ElementsAre("AdStarted"));
}

}  // namespace
