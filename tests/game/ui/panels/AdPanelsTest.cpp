// The screens around ads and currency: the simulated ad and its answer buttons, the simulated-ads
// switch, the no-ads and restore buttons, the currency display, the gain-currency button that
// pays once and only for its own ad, and the not-ready / no-connection message.
#include "engine/platform/AppPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/RewardedAdRequest.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/ui/panels/AdsMessages.h"
#include "game/ui/panels/CurrencyPanel.h"
#include "game/ui/panels/FakeAdButton.h"
#include "game/ui/panels/FakeAdPanel.h"
#include "game/ui/panels/FakeAdsToggle.h"
#include "game/ui/panels/GainCurrencyButton.h"
#include "game/ui/panels/IAPRestoreButton.h"
#include "game/ui/panels/NoAdsButton.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <optional>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests here play the ad service and the game by invoking events, then read the outcome from the
// event trace, the panel state or the saved currency.
class AdPanelsTest : public PanelsTest {
protected:
    // The platform override is static and would outlive the test that set it, so it is withdrawn
    // after each one, also where none was made.
    ~AdPanelsTest() override { engine::AppPlatform::Override(std::nullopt); }

    static void SetFakeAds(bool on) { GameSettings::Default().Get<FakeAdsSavable>()->SetValue(on); }
    static int32_t Currency() { return GameState::Default().Get<CurrencySavable>()->Value(); }
    // Sends the event an ad service would send. Nothing checks that a request is open, so tests
    // can also deliver late, repeated or foreign answers.
    static void Answer(AdType type, AdResult result, const std::string& id) { AdFinished{type, result, id}.Invoke(); }

    // The simulated ad with a mock of each kind and one answer button in the rewarded mock.
    FakeAdPanel& MakeFakeAdPanel(FakeAdButton** answer) {
        // The callback fills in the mocks and writes the caller's pointer before MakePanel
        // returns, so the answer button can be used as soon as this helper is done.
        FakeAdPanel& panel = MakePanel<FakeAdPanel>("FakeAds", [&](FakeAdPanel& p) {
            engine::Transform& content = p.content->GetTransform();
            p.interstitialAd = ActiveScene().CreateGameObject("Interstitial", &content)->AddComponent<engine::CanvasGroup>();
            p.rewardedAd = ActiveScene().CreateGameObject("Rewarded", &content)->AddComponent<engine::CanvasGroup>();
            engine::GameObject* button = ActiveScene().CreateGameObject("Watched", &p.rewardedAd->GetTransform());
            // The engine button shares the object with FakeAdButton because Click looks it up
            // there. FakeAdButton keeps its default settings, and the tests below see it answer
            // Watched.
            button->AddComponent<engine::Button>();
            *answer = button->AddComponent<FakeAdButton>();
        });
        // One frame passes before the caller sends its first event, so the panel has started by
        // then.
        Frames(1);
        return panel;
    }
    // The label's text is set before the gain component is added and serves as its format: a gain
    // of 25 turns "+{0}" into "+25". All buttons made here use the source id GainCurrency, so the
    // id alone cannot tell two of them apart.
    GainCurrencyButton& MakeGainButton(const std::string& name, int32_t gain) {
        auto variable = std::make_shared<IntVariable>();
        variable->Value = gain;
        // The fixture keeps its own owner of the amount, so it lasts as long as the test whatever
        // kind of reference the button holds.
        variables_.push_back(variable);
        GainCurrencyButton* made = nullptr;
        Build(name, [&](engine::GameObject& o) {
            o.AddComponent<engine::Button>();
            auto* label = o.AddComponent<engine::Text>();
            label->SetText("+{0}");
            made = o.AddComponent<GainCurrencyButton>();
            made->currencyGain = variable;
            made->currencyGainLabel = label;
        });
        return *made;
    }
    // Presses through the engine button and expects the press to be accepted. Calling Press on a
    // FakeAdButton instead goes straight to that component.
    static void Click(engine::Component& onButton) { EXPECT_TRUE(onButton.GetComponent<engine::Button>()->Press()); }

private:
    std::vector<std::shared_ptr<IntVariable>> variables_;
};

TEST_F(AdPanelsTest, ASimulatedAdStartsAtOnceAndItsButtonGivesTheAnswer) {
    FakeAdButton* answer = nullptr;
    FakeAdPanel& panel = MakeFakeAdPanel(&answer);
    SetFakeAds(true);
    // Drops what the setup recorded, so the trace starts with the request.
    events.clear();
    AdRequested{AdType::Rewarded, "Revive", true}.Invoke();
    EXPECT_THAT(Trace({"AdRequested", "AdStarted"}), ElementsAre("AdRequested {AdType:Rewarded,SourceId:Revive,IgnoreNoAds:true}", "AdStarted"));
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.rewardedAd->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.interstitialAd->GetGameObject().ActiveSelf());
    // Time passes first, so the hold is checked while the ad is standing and not only at the
    // instant it opens.
    Seconds(0.5f);
    EXPECT_TRUE(Rt().WorldHeld()) << "the world stands still behind the simulated ad";
    Click(*answer);
    // A watched rewarded ad: its reward, then its close, as the ad service answers.
    EXPECT_THAT(Trace({"AdFinished"}), ElementsAre("AdFinished {AdType:Rewarded,AdResult:Watched,SourceId:Revive}",
                                                   "AdFinished {AdType:Rewarded,AdResult:Skipped,SourceId:Revive}"));
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(Rt().WorldHeld());
}

TEST_F(AdPanelsTest, WithSimulationOffThePanelStaysHiddenAndItsButtonsAnswerNothing) {
    FakeAdButton* answer = nullptr;
    FakeAdPanel& panel = MakeFakeAdPanel(&answer);
    // Simulation has not been switched on in this test, so the request meets the setting's
    // default, which is off.
    AdRequested{AdType::Rewarded, "GainCurrency", true}.Invoke();
    EXPECT_FALSE(panel.IsShown());
    // The component is pressed directly, past the engine button, to show that it gives no answer
    // of its own when no simulated ad is up.
    answer->Press();
    EXPECT_THAT(Trace({"AdStarted", "AdFinished"}), IsEmpty());
}

// Two requests close together (a double tap on two offers): the ad on show keeps its answer and
// its requester, the later request is told that no ad is ready.
TEST_F(AdPanelsTest, TheSimulatedAdAnswersTheRequestItShows) {
    FakeAdButton* answer = nullptr;
    FakeAdPanel& panel = MakeFakeAdPanel(&answer);
    SetFakeAds(true);
    AdRequested{AdType::Rewarded, "MultiplyCurrency", true}.Invoke();
    // The second request has the same type and arrives while the first is on show. It gets
    // NotReady under its own id at once, and no second AdStarted follows.
    AdRequested{AdType::Rewarded, "GainCurrency", true}.Invoke();
    // The type matches the ad on show but the id does not, so the panel has to compare ids before
    // it closes.
    Answer(AdType::Rewarded, AdResult::Skipped, "Reward");
    EXPECT_TRUE(panel.IsShown()) << "an answer to another request leaves the ad up";
    answer->Press();
    // The Skipped entry for Reward is the test's own event, traced among the panel's. The last two
    // carry MultiplyCurrency, which shows that the later request did not replace the id being
    // answered.
    EXPECT_THAT(Trace({"AdStarted", "AdFinished"}),
                ElementsAre("AdStarted", "AdFinished {AdType:Rewarded,AdResult:NotReady,SourceId:GainCurrency}",
                            "AdFinished {AdType:Rewarded,AdResult:Skipped,SourceId:Reward}",
                            "AdFinished {AdType:Rewarded,AdResult:Watched,SourceId:MultiplyCurrency}",
                            "AdFinished {AdType:Rewarded,AdResult:Skipped,SourceId:MultiplyCurrency}"));
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(AdPanelsTest, TheSimulatedAdsSwitchShowsTheStoredSettingAndWritesChanges) {
    SetFakeAds(true);
    // Storing the setting above is itself a change, so the trace is emptied before the check that
    // showing it writes nothing.
    events.clear();
    engine::Toggle* toggle = nullptr;
    Build("FakeAdsToggle", [&](engine::GameObject& o) {
        toggle = o.AddComponent<engine::Toggle>();
        // Starts opposite to the stored value, so the toggle can only be on afterwards if the
        // component read the setting.
        toggle->isOn = false;
        o.AddComponent<FakeAdsToggle>();
    });
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_THAT(Trace({"SavableChanged"}), IsEmpty()) << "showing the setting writes nothing";
    toggle->SetIsOn(false);
    EXPECT_FALSE(GameSettings::Default().Get<FakeAdsSavable>()->Value());
}

TEST_F(AdPanelsTest, TheNoAdsButtonAsksEachTimeAndGoesWhenNoAdsIsActive) {
    NoAdsButton* button = nullptr;
    Build("NoAds", [&](engine::GameObject& o) {
        o.AddComponent<engine::Button>();
        button = o.AddComponent<NoAdsButton>();
    });
    // Two presses must give two requests: the button does not lock itself after the first, so a
    // purchase that came to nothing can be tried again. Only the activation event below makes it
    // go.
    Click(*button);
    Click(*button);
    EXPECT_THAT(Trace({"NoAdsPurchaseRequested"}), ElementsAre("NoAdsPurchaseRequested", "NoAdsPurchaseRequested"));
    NoAdsActivated{}.Invoke();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

struct RestoreCase {
    const char* name;
    engine::RuntimePlatform platform;
    bool visible;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Failures then show the case's name in place of its raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }
class RestoreButtonTest : public AdPanelsTest, public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreButtonTest, IsThereOnlyOnAnIPhone) {
    // The platform is set before the button is built, because no frame runs between building it
    // and checking whether it is there.
    engine::AppPlatform::Override(GetParam().platform);
    IAPRestoreButton* button = nullptr;
    Build("Restore", [&](engine::GameObject& o) {
        o.AddComponent<engine::Button>();
        button = o.AddComponent<IAPRestoreButton>();
    });
    EXPECT_EQ(button->GetGameObject().ActiveSelf(), GetParam().visible);
    if (GetParam().visible) {
        Click(*button);
        EXPECT_THAT(Trace({"IAPRestoreRequested"}), ElementsAre("IAPRestoreRequested"));
    }
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, RestoreButtonTest,
                         testing::Values(RestoreCase{"IPhone", engine::RuntimePlatform::IPhonePlayer, true},
                                         RestoreCase{"Android", engine::RuntimePlatform::Android, false},
                                         RestoreCase{"Desktop", engine::RuntimePlatform::Desktop, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPanelsTest, TheCurrencyDisplayWaitsForThePolicyAndHidesDuringPlay) {
    CurrencyPanel& panel = MakePanel<CurrencyPanel>("Currency");
    Frames(1);
    EXPECT_FALSE(panel.IsShown()) << "a first run: the policy is not accepted yet";
    PolicyAccepted{}.Invoke();
    EXPECT_TRUE(panel.IsShown());
    LevelStarted{0, 10, 0.1f}.Invoke();
    EXPECT_FALSE(panel.IsShown());
    // The display returns for a failed level here and for an exited one below, so the end of the
    // level brings it back whatever those two results say.
    LevelFinished{0, LevelResult::Failed, 0}.Invoke();
    EXPECT_TRUE(panel.IsShown());
    // A revive continues the level without another LevelStarted, so the panel has to react to this
    // event as well or the currency would stay on screen during play.
    ReviveUsed{}.Invoke();
    EXPECT_FALSE(panel.IsShown()) << "a revived level is played on";
    LevelFinished{0, LevelResult::Exited, 0}.Invoke();
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(AdPanelsTest, TheCurrencyDisplayShowsAtStartOnceThePolicyWasAccepted) {
    // Stored before the panel exists, and no PolicyAccepted event follows: the panel must read the
    // saved value when it starts.
    GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
    CurrencyPanel& panel = MakePanel<CurrencyPanel>("Currency");
    Frames(1);
    EXPECT_TRUE(panel.IsShown());
}

// What the ad service reports after one press of the gain button: an ad going up (AdStarted,
// no result) or an answer, and what that credits. These are the patterns of the ad networks'
// known faults: the reward twice, after the close, never; a close without a show; a failure on
// the screen.
struct GainStep {
    // An empty result makes the step an AdStarted, and the id is then not used.
    std::optional<AdResult> result;  // none: the ad goes up
    const char* id = "GainCurrency";
};
// The steps are played in order after a single press, and credited is the balance at the end,
// counted from zero.
struct GainCase {
    const char* name;
    std::vector<GainStep> steps;
    int32_t credited;
};

void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }
class GainAnswersTest : public AdPanelsTest, public testing::WithParamInterface<GainCase> {};

TEST_P(GainAnswersTest, CreditTheGainAtMostOnceAndNeverWhileTheAdIsUp) {
    GainCurrencyButton& button = MakeGainButton("Gain", 25);
    Click(button);
    bool up = false;
    for (const GainStep& step : GetParam().steps) {
        if (!step.result) {
            AdStarted{}.Invoke();
            up = true;
            continue;
        }
        // A reward leaves the ad on screen, while any other result takes it down. In
        // WatchedThenClosed, up stays true after Watched, so the balance must still be 0, and
        // Skipped then releases the 25. In NoAdShown it was never true, so the zero check is
        // skipped and Watched alone pays.
        up = up && *step.result == AdResult::Watched;
        Answer(AdType::Rewarded, *step.result, step.id);
        if (up) EXPECT_EQ(Currency(), 0) << "paid while the ad is still up";
    }
    // A close without a reward waits a moment for a late one.
    Seconds(RewardedAdRequest::kLateRewardSeconds + 0.1f);
    EXPECT_EQ(Currency(), GetParam().credited);
    EXPECT_FALSE(RewardedAdRequest::AnyOpen()) << "the request has ended: nobody waits for ever";
}

// A readable name for the empty result in the table: {kGainAdUp} makes a step in which the ad goes
// up.
constexpr std::nullopt_t kGainAdUp = std::nullopt;
// RewardAfterClose pays because the reward arrives within the wait that Skipped begins. NotReady
// ends the request at once, so in DisplayFails and NotReady the Watched that follows finds nobody
// to pay. In AnotherRequestersAd both Revive answers are passed over, and the button's own
// NotReady then ends its request.
INSTANTIATE_TEST_SUITE_P(
    Answers, GainAnswersTest,
    testing::Values(GainCase{"NoAdShown", {{AdResult::Watched}}, 25},
                    GainCase{"WatchedThenClosed", {{kGainAdUp}, {AdResult::Watched}, {AdResult::Skipped}}, 25},
                    GainCase{"RewardTwice", {{kGainAdUp}, {AdResult::Watched}, {AdResult::Watched}, {AdResult::Skipped}}, 25},
                    GainCase{"RewardAfterClose", {{kGainAdUp}, {AdResult::Skipped}, {AdResult::Watched}}, 25},
                    // Closed early, or a reward that never comes, or a close without a show.
                    GainCase{"ClosedWithoutReward", {{kGainAdUp}, {AdResult::Skipped}}, 0},
                    GainCase{"DisplayFails", {{kGainAdUp}, {AdResult::NotReady}, {AdResult::Watched}}, 0},
                    GainCase{"NotReady", {{AdResult::NotReady}, {AdResult::Watched}}, 0},
                    GainCase{"NoConnection", {{AdResult::NoConnection}}, 0},
                    GainCase{"AnotherRequestersAd", {{AdResult::Watched, "Revive"}, {AdResult::Skipped, "Revive"}, {AdResult::NotReady}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPanelsTest, ASecondRewardedRequestWhileOneIsOpenIsRefusedWithTheNotReadyMessage) {
    GainCurrencyButton& first = MakeGainButton("First", 25);
    GainCurrencyButton& second = MakeGainButton("Second", 40);
    Click(first);
    AdStarted{}.Invoke();
    // The refusal happens before anything reaches the ad service: the trace holds one AdRequested,
    // and the second press adds only RewardedAdRefused.
    Click(second);
    EXPECT_THAT(Trace({"AdRequested", "RewardedAdRefused"}),
                ElementsAre("AdRequested {AdType:Rewarded,SourceId:GainCurrency,IgnoreNoAds:true}",
                            "RewardedAdRefused {SourceId:GainCurrency}"));
    // Both buttons use this id, so only the open request decides who is paid. The refused button
    // must not be listening, or its 40 would be added to the 25.
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    Answer(AdType::Rewarded, AdResult::Skipped, "GainCurrency");
    EXPECT_EQ(Currency(), 25) << "the answer went to the button that asked";
    Click(second);
    // No AdStarted came for this request, so the reward pays at once without a close: 25 + 40 =
    // 65.
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    EXPECT_EQ(Currency(), 65) << "once the first has ended, the next request goes out";
}

TEST_F(AdPanelsTest, OfTwoGainButtonsOnlyTheOneThatAskedIsPaid) {
    GainCurrencyButton& first = MakeGainButton("First", 25);
    GainCurrencyButton& second = MakeGainButton("Second", 40);
    // The button made second asks first, so neither the order of creation nor the shared id can
    // pick the right one. The balance goes to 40, and to 65 once the other has asked for its 25.
    Click(second);
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    Answer(AdType::Rewarded, AdResult::Skipped, "GainCurrency");
    EXPECT_EQ(Currency(), 40);
    Click(first);
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    EXPECT_EQ(Currency(), 65);
}

TEST_F(AdPanelsTest, TheGainButtonShowsItsAmountAndReportsTheOfferWhenEnabledAgain) {
    GainCurrencyButton& button = MakeGainButton("Gain", 25);
    EXPECT_EQ(button.GetComponent<engine::Text>()->GetText(), "+25");
    EXPECT_THAT(Trace({"AdLureShown"}), IsEmpty()) << "not the first time";
    // Building the button enabled it once without a report. Switching it off and on is the second
    // time, and that one counts as showing the offer.
    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    EXPECT_THAT(Trace({"AdLureShown"}), ElementsAre("AdLureShown {SourceId:GainCurrency}"));
}

TEST_F(AdPanelsTest, AGainNeverWrapsTheBalanceRound) {
    // The balance starts at 2147483637. Adding 25 would pass the largest int32_t by 15, so the
    // credit has to stop at 2147483647.
    GameState::Default().Get<CurrencySavable>()->SetValue(std::numeric_limits<int32_t>::max() - 10);
    GainCurrencyButton& button = MakeGainButton("Gain", 25);
    Click(button);
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    EXPECT_EQ(Currency(), std::numeric_limits<int32_t>::max());
}

// The two message flags are compared only when shown is true; in the other rows their values have
// no effect.
struct MessageCase {
    const char* name;
    AdType type;
    AdResult result;
    bool shown, notReadyOn, noConnectionOn;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
class AdsMessagesTest : public AdPanelsTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(AdsMessagesTest, FlashesTheMessageThatApplies) {
    AdsMessages& messages = MakePanel<AdsMessages>("AdsMessages", [&](AdsMessages& m) {
        engine::Transform& content = m.content->GetTransform();
        m.notReadyMessage = ActiveScene().CreateGameObject("NotReady", &content)->AddComponent<engine::Text>();
        m.noConnectionMessage = ActiveScene().CreateGameObject("NoConnection", &content)->AddComponent<engine::Text>();
    });
    Frames(1);
    // No request was opened before this answer, so the panel goes by the event's type and result
    // and not by who asked.
    Answer(GetParam().type, GetParam().result, "Revive");
    EXPECT_EQ(messages.IsShown(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(messages.notReadyMessage->GetGameObject().ActiveSelf(), GetParam().notReadyOn);
        EXPECT_EQ(messages.noConnectionMessage->GetGameObject().ActiveSelf(), GetParam().noConnectionOn);
        // In, held long enough to be read (1.5 s), out again.
        Seconds(0.25f + 1.4f);
        EXPECT_TRUE(messages.IsShown());
        Seconds(0.2f);
        EXPECT_FALSE(messages.IsShown());
        Seconds(0.3f);
        EXPECT_FALSE(messages.content->GetGameObject().ActiveSelf());
    }
}

TEST_F(AdPanelsTest, ARefusedRewardedRequestShowsTheNotReadyMessage) {
    AdsMessages& messages = MakePanel<AdsMessages>("AdsMessages", [&](AdsMessages& m) {
        engine::Transform& content = m.content->GetTransform();
        m.notReadyMessage = ActiveScene().CreateGameObject("NotReady", &content)->AddComponent<engine::Text>();
        m.noConnectionMessage = ActiveScene().CreateGameObject("NoConnection", &content)->AddComponent<engine::Text>();
    });
    Frames(1);
    // A refusal is an event of its own and brings no AdFinished, so the panel must listen for
    // both.
    RewardedAdRefused{"GainCurrency"}.Invoke();
    EXPECT_TRUE(messages.IsShown());
    EXPECT_TRUE(messages.notReadyMessage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(messages.noConnectionMessage->GetGameObject().ActiveSelf());
}

// Only a failed rewarded ad brings a message, since the player asked for that one. Failed
// interstitials stay silent, and so do rewarded ads that were skipped or watched.
INSTANTIATE_TEST_SUITE_P(
    Answers, AdsMessagesTest,
    testing::Values(MessageCase{"RewardedNotReady", AdType::Rewarded, AdResult::NotReady, true, true, false},
                    MessageCase{"RewardedNoConnection", AdType::Rewarded, AdResult::NoConnection, true, false, true},
                    MessageCase{"InterstitialNotReady", AdType::Interstitial, AdResult::NotReady, false, false, false},
                    MessageCase{"InterstitialNoConnection", AdType::Interstitial, AdResult::NoConnection, false, false, false},
                    MessageCase{"RewardedSkipped", AdType::Rewarded, AdResult::Skipped, false, false, false},
                    MessageCase{"RewardedWatched", AdType::Rewarded, AdResult::Watched, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace panels_test
