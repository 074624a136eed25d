// The screens around ads and currency: the simulated ad and its answer buttons, the simulated-ads
// switch, the no-ads and restore buttons, the currency display, the gain-currency button that
// pays once and only for its own ad, and the not-ready / no-connection message.
#include "engine/platform/AppPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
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

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The simulated-ads switch is kept in GameSettings, the currency in GameState; the helpers below
// hide that difference from the tests.
class AdPanelsTest : public PanelsTest {
protected:
    // Drops the platform override that the restore button tests set. Done in the destructor, it
    // also happens after a failed assertion, so no later test runs on a foreign platform.
    ~AdPanelsTest() override { engine::AppPlatform::Override(std::nullopt); }

    static void SetFakeAds(bool on) { GameSettings::Default().Get<FakeAdsSavable>()->SetValue(on); }
    static int32_t Currency() { return GameState::Default().Get<CurrencySavable>()->Value(); }
    // Raises the answer directly, standing in for whatever would show the ad. The id names the
    // requester the answer is meant for.
    static void Answer(AdType type, AdResult result, const std::string& id) { AdFinished{type, result, id}.Invoke(); }

    // The simulated ad with a mock of each kind and one answer button in the rewarded mock.
    FakeAdPanel& MakeFakeAdPanel(FakeAdButton** answer) {
        // Both mocks hang below the panel's content, and the answer button below the rewarded
        // mock. The caller's pointer is filled from within the callback, so it is valid when this
        // returns.
        FakeAdPanel& panel = MakePanel<FakeAdPanel>("FakeAds", [&](FakeAdPanel& p) {
            engine::Transform& content = p.content->GetTransform();
            p.interstitialAd = ActiveScene().CreateGameObject("Interstitial", &content)->AddComponent<engine::CanvasGroup>();
            p.rewardedAd = ActiveScene().CreateGameObject("Rewarded", &content)->AddComponent<engine::CanvasGroup>();
            engine::GameObject* button = ActiveScene().CreateGameObject("Watched", &p.rewardedAd->GetTransform());
            // Click looks for a Button on the same object, so the answer component needs one
            // beside it.
            button->AddComponent<engine::Button>();
            *answer = button->AddComponent<FakeAdButton>();
        });
        // The panel gets its first frame before any test raises a request.
        Frames(1);
        return panel;
    }
    // Builds a gain button whose amount comes from a shared IntVariable and whose label starts as
    // a pattern: with a gain of 25, "+{0}" becomes "+25". Several can live side by side, each with
    // its own variable.
    GainCurrencyButton& MakeGainButton(const std::string& name, int32_t gain) {
        auto variable = std::make_shared<IntVariable>();
        variable->Value = gain;
        // The fixture keeps its own share, so the variable lives as long as the fixture does.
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
    // A press that the button refuses fails the test here, instead of showing up later as a
    // missing event.
    static void Click(engine::Component& onButton) { EXPECT_TRUE(onButton.GetComponent<engine::Button>()->Press()); }

private:
    std::vector<std::shared_ptr<IntVariable>> variables_;
};

// The panel raises AdStarted within the Invoke of the request, since no frame runs before the
// check. The button's answer then repeats the type and source of that request, so the requester
// can recognise it.
TEST_F(AdPanelsTest, ASimulatedAdStartsAtOnceAndItsButtonGivesTheAnswer) {
    FakeAdButton* answer = nullptr;
    FakeAdPanel& panel = MakeFakeAdPanel(&answer);
    SetFakeAds(true);
    events.clear();
    AdRequested{AdType::Rewarded, "Revive", true}.Invoke();
    EXPECT_THAT(Trace({"AdRequested", "AdStarted"}), ElementsAre("AdRequested {AdType:Rewarded,SourceId:Revive,IgnoreNoAds:true}", "AdStarted"));
    EXPECT_TRUE(panel.IsShown());
    // Only the mock for the requested type is active; the other one is switched off.
    EXPECT_TRUE(panel.rewardedAd->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.interstitialAd->GetGameObject().ActiveSelf());
    Seconds(0.5f);
    Click(*answer);
    EXPECT_THAT(Trace({"AdFinished"}), ElementsAre("AdFinished {AdType:Rewarded,AdResult:Watched,SourceId:Revive}"));
    EXPECT_FALSE(panel.IsShown());
}

// The switch is left at its default, off. The answer button takes over the source id even so, and
// after two requests it holds the id of the later one.
TEST_F(AdPanelsTest, WithSimulationOffThePanelStaysHiddenButTheButtonsFollowTheRequests) {
    FakeAdButton* answer = nullptr;
    FakeAdPanel& panel = MakeFakeAdPanel(&answer);
    AdRequested{AdType::Interstitial, "LevelTransition", false}.Invoke();
    AdRequested{AdType::Rewarded, "GainCurrency", true}.Invoke();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_THAT(Trace({"AdStarted"}), IsEmpty());
    EXPECT_EQ(answer->SourceId(), "GainCurrency");
}

TEST_F(AdPanelsTest, AnyAnswerHidesTheSimulatedAd) {
    FakeAdButton* answer = nullptr;
    FakeAdPanel& panel = MakeFakeAdPanel(&answer);
    SetFakeAds(true);
    AdRequested{AdType::Interstitial, "LevelTransition", false}.Invoke();
    EXPECT_TRUE(panel.interstitialAd->GetGameObject().ActiveSelf());
    // Neither the type nor the id matches the interstitial on screen, and the panel still closes:
    // it does not compare an answer with its request.
    Answer(AdType::Rewarded, AdResult::Skipped, "Reward");
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(AdPanelsTest, TheSimulatedAdsSwitchShowsTheStoredSettingAndWritesChanges) {
    SetFakeAds(true);
    // Forgets the write above, so that the SavableChanged check sees only what the switch itself
    // raises.
    events.clear();
    engine::Toggle* toggle = nullptr;
    Build("FakeAdsToggle", [&](engine::GameObject& o) {
        toggle = o.AddComponent<engine::Toggle>();
        // Starts opposite to the stored setting; if it is on after Build, the component must have
        // read the setting.
        toggle->isOn = false;
        o.AddComponent<FakeAdsToggle>();
    });
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_THAT(Trace({"SavableChanged"}), IsEmpty()) << "showing the setting writes nothing";
    toggle->SetIsOn(false);
    EXPECT_FALSE(GameSettings::Default().Get<FakeAdsSavable>()->Value());
}

// The button stays usable after a request, since a request alone grants nothing: two presses give
// two events. Only NoAdsActivated takes it away, within the same call.
TEST_F(AdPanelsTest, TheNoAdsButtonAsksEachTimeAndGoesWhenNoAdsIsActive) {
    NoAdsButton* button = nullptr;
    Build("NoAds", [&](engine::GameObject& o) {
        o.AddComponent<engine::Button>();
        button = o.AddComponent<NoAdsButton>();
    });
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

// GoogleTest picks this up to print a case by its name in place of its raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }
class RestoreButtonTest : public AdPanelsTest, public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreButtonTest, IsThereOnlyOnAnIPhone) {
    // The override must come before Build, because the button's visibility is checked right after
    // building, with no frame in between.
    engine::AppPlatform::Override(GetParam().platform);
    IAPRestoreButton* button = nullptr;
    Build("Restore", [&](engine::GameObject& o) {
        o.AddComponent<engine::Button>();
        button = o.AddComponent<IAPRestoreButton>();
    });
    EXPECT_EQ(button->GetGameObject().ActiveSelf(), GetParam().visible);
    // Pressing is tried only where the button is visible.
    if (GetParam().visible) {
        Click(*button);
        EXPECT_THAT(Trace({"IAPRestoreRequested"}), ElementsAre("IAPRestoreRequested"));
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, RestoreButtonTest,
                         testing::Values(RestoreCase{"IPhone", engine::RuntimePlatform::IPhonePlayer, true},
                                         RestoreCase{"Android", engine::RuntimePlatform::Android, false},
                                         RestoreCase{"Desktop", engine::RuntimePlatform::Desktop, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two conditions decide: the policy must be accepted, and no level may be in play. LevelStarted
// and ReviveUsed hide the display; LevelFinished shows it again, whether the level failed or was
// left.
TEST_F(AdPanelsTest, TheCurrencyDisplayWaitsForThePolicyAndHidesDuringPlay) {
    CurrencyPanel& panel = MakePanel<CurrencyPanel>("Currency");
    Frames(1);
    EXPECT_FALSE(panel.IsShown()) << "a first run: the policy is not accepted yet";
    PolicyAccepted{}.Invoke();
    EXPECT_TRUE(panel.IsShown());
    LevelStarted{0, 10, 0.1f}.Invoke();
    EXPECT_FALSE(panel.IsShown());
    LevelFinished{0, LevelResult::Failed, 0}.Invoke();
    EXPECT_TRUE(panel.IsShown());
    ReviveUsed{}.Invoke();
    EXPECT_FALSE(panel.IsShown()) << "a revived level is played on";
    LevelFinished{0, LevelResult::Exited, 0}.Invoke();
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(AdPanelsTest, TheCurrencyDisplayShowsAtStartOnceThePolicyWasAccepted) {
    // Stored before the panel is made and with no PolicyAccepted raised, so the panel must read
    // the saved value in its first frame.
    GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
    CurrencyPanel& panel = MakePanel<CurrencyPanel>("Currency");
    Frames(1);
    EXPECT_TRUE(panel.IsShown());
}

// What the answers to one press of the gain button credit.
struct GainCase {
    const char* name;
    // Raised in this order after a single press; the string is the source id each answer carries.
    std::vector<std::pair<AdResult, const char*>> answers;
    int32_t credited;
};

void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }
class GainAnswersTest : public AdPanelsTest, public testing::WithParamInterface<GainCase> {};

// A press makes the button wait for its ad. Watched pays and ends the wait, so a second Watched
// adds nothing. Skipped leaves it waiting, so a Watched that follows still pays. NotReady ends the
// wait without paying, so a later Watched comes too late. An answer with another source id pays
// nothing.
TEST_P(GainAnswersTest, CreditTheGainAtMostOnce) {
    GainCurrencyButton& button = MakeGainButton("Gain", 25);
    Click(button);
    for (const auto& [result, id] : GetParam().answers) Answer(AdType::Rewarded, result, id);
    // The balance starts at 0, so the whole balance is what was credited.
    EXPECT_EQ(Currency(), GetParam().credited);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GainAnswersTest,
    testing::Values(GainCase{"WatchedThenSkipped", {{AdResult::Watched, "GainCurrency"}, {AdResult::Skipped, "GainCurrency"}}, 25},
                    GainCase{"SkippedThenWatched", {{AdResult::Skipped, "GainCurrency"}, {AdResult::Watched, "GainCurrency"}}, 25},
                    GainCase{"WatchedTwice", {{AdResult::Watched, "GainCurrency"}, {AdResult::Watched, "GainCurrency"}}, 25},
                    GainCase{"ClosedEarly", {{AdResult::Skipped, "GainCurrency"}}, 0},
                    GainCase{"NotReady", {{AdResult::NotReady, "GainCurrency"}, {AdResult::Watched, "GainCurrency"}}, 0},
                    GainCase{"NoConnection", {{AdResult::NoConnection, "GainCurrency"}}, 0},
                    GainCase{"AnotherRequestersAd", {{AdResult::Watched, "Revive"}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both buttons use the id GainCurrency, so the id cannot tell them apart; only the press can. The
// second is paid 40, then the first 25, which makes 65. If the second were still waiting in the
// next round, the balance would be 105.
TEST_F(AdPanelsTest, OfTwoGainButtonsOnlyTheOneThatAskedIsPaid) {
    GainCurrencyButton& first = MakeGainButton("First", 25);
    GainCurrencyButton& second = MakeGainButton("Second", 40);
    Click(second);
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    Answer(AdType::Rewarded, AdResult::Skipped, "GainCurrency");
    EXPECT_EQ(Currency(), 40);
    Click(first);
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    EXPECT_EQ(Currency(), 65);
}

// The offer is reported on being enabled again, not on the first enabling, so building the button
// leaves no AdLureShown behind.
TEST_F(AdPanelsTest, TheGainButtonShowsItsAmountAndReportsTheOfferWhenEnabledAgain) {
    GainCurrencyButton& button = MakeGainButton("Gain", 25);
    EXPECT_EQ(button.GetComponent<engine::Text>()->GetText(), "+25");
    EXPECT_THAT(Trace({"AdLureShown"}), IsEmpty()) << "not the first time";
    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    EXPECT_THAT(Trace({"AdLureShown"}), ElementsAre("AdLureShown {SourceId:GainCurrency}"));
}

// The balance starts at 2147483637, and adding 25 would go 15 past the int32_t maximum. Signed
// overflow is undefined in C++, so the sum has to be limited before it is stored: the balance
// stops at the maximum.
TEST_F(AdPanelsTest, AGainNeverWrapsTheBalanceRound) {
    GameState::Default().Get<CurrencySavable>()->SetValue(std::numeric_limits<int32_t>::max() - 10);
    GainCurrencyButton& button = MakeGainButton("Gain", 25);
    Click(button);
    Answer(AdType::Rewarded, AdResult::Watched, "GainCurrency");
    EXPECT_EQ(Currency(), std::numeric_limits<int32_t>::max());
}

struct MessageCase {
    const char* name;
    AdType type;
    AdResult result;
    // The last two are compared only when shown is true.
    bool shown, notReadyOn, noConnectionOn;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
class AdsMessagesTest : public AdPanelsTest, public testing::WithParamInterface<MessageCase> {};

// Only a rewarded ad that could not be shown brings a message, NotReady and NoConnection each with
// its own text. An interstitial that fails says nothing, and neither does an ad that was watched
// or skipped.
TEST_P(AdsMessagesTest, FlashesTheMessageThatApplies) {
    AdsMessages& messages = MakePanel<AdsMessages>("AdsMessages", [&](AdsMessages& m) {
        engine::Transform& content = m.content->GetTransform();
        m.notReadyMessage = ActiveScene().CreateGameObject("NotReady", &content)->AddComponent<engine::Text>();
        m.noConnectionMessage = ActiveScene().CreateGameObject("NoConnection", &content)->AddComponent<engine::Text>();
    });
    Frames(1);
    // No request comes first: the panel reacts to the answer alone.
    Answer(GetParam().type, GetParam().result, "Revive");
    EXPECT_EQ(messages.IsShown(), GetParam().shown);
    // With no message on screen the two texts are not compared.
    if (GetParam().shown) {
        EXPECT_EQ(messages.notReadyMessage->GetGameObject().ActiveSelf(), GetParam().notReadyOn);
        EXPECT_EQ(messages.noConnectionMessage->GetGameObject().ActiveSelf(), GetParam().noConnectionOn);
        // In and straight out again: half a second in all with the defaults.
        Seconds(0.3f);
        // IsShown turns false as soon as the way out begins, so it is checked at 0.3 s; the
        // content is checked at 0.6 s, when the whole half second is over.
        EXPECT_FALSE(messages.IsShown());
        Seconds(0.3f);
        EXPECT_FALSE(messages.content->GetGameObject().ActiveSelf());
    }
}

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
