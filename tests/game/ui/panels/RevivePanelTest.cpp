// The revive offer after a failed level: by ad, by currency only while the balance covers the
// price, or declined; each showing revives or declines once, whatever order a watched ad's two
// answers come in.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/persistence/CurrencySavable.h"
#include "game/ui/panels/ReviveButtonCurrency.h"
#include "game/ui/panels/RevivePanel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds one revive panel with a price of 50 and all four buttons under a single canvas group, so
// hiding that group takes every choice away together.
class RevivePanelTest : public PanelsTest {
protected:
    RevivePanelTest() {
        cost->Value = 50;
        panel = &MakePanel<RevivePanel>("Revive", [&](RevivePanel& p) {
            engine::GameObject* buttons = ActiveScene().CreateGameObject("Buttons", &p.content->GetTransform());
            p.buttonGroup = buttons->AddComponent<engine::CanvasGroup>();
            const auto button = [&](const char* name) {
                return ActiveScene().CreateGameObject(name, &buttons->GetTransform())->AddComponent<engine::Button>();
            };
            // Each chained assignment sets the panel's field and the fixture's own pointer,
            // through which the cases tap the button.
            p.reviveButton = adButton = button("Ad");
            p.reviveButtonCurrency = currencyButton = button("Currency");
            p.declineReviveButton = declineButton = button("Decline");
            // No pointer is kept for this one, as no case taps it.
            p.declineReviveButtonBasic = button("DeclineBasic");
            p.reviveCost = cost;
        });
        // Runs the start-up hide before a case fails the level.
        Frames(1);
    }
    static bool Tap(engine::Button* button) {
        return engine::CanvasGroup::Resolve(button->GetGameObject()).blocksRaycasts && button->Press();
    }
    static void SetCurrency(int32_t value) { GameState::Default().Get<CurrencySavable>()->SetValue(value); }
    static int32_t Currency() { return GameState::Default().Get<CurrencySavable>()->Value(); }
    // The 0.3 s outlast the panel's 0.25 s show animation, so the buttons can be tapped on return.
    void Fail() {
        LevelFinished{0, LevelResult::Failed, 2}.Invoke();
        Seconds(0.3f);
    }
    // The events that tell how an offer went, in delivery order. Comparing the whole list also
    // proves what did not happen, such as play being resumed after a decline.
    std::vector<std::string> Outcome() const {
        return Trace({"PauseToggled", "AdLureShown", "AdRequested", "ReviveUsed", "ReviveDeclined"});
    }

    std::shared_ptr<IntVariable> cost = std::make_shared<IntVariable>();
    RevivePanel* panel = nullptr;
    engine::Button* adButton = nullptr;
    engine::Button* currencyButton = nullptr;
    engine::Button* declineButton = nullptr;
};

struct BalanceCase {
    const char* name;
    int32_t balance;
    // Also the expected look of the button, and whether the panel closes.
    bool revives;
    int32_t balanceAfter;
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }
class ReviveByCurrencyTest : public RevivePanelTest, public testing::WithParamInterface<BalanceCase> {};

TEST_P(ReviveByCurrencyTest, TheCurrencyReviveIsOfferedOnlyWhileTheBalanceCoversThePrice) {
    SetCurrency(GetParam().balance);
    Fail();
    EXPECT_EQ(currencyButton->Interactable(), GetParam().revives);
    // Pressed whatever its look says (a press in the frame the balance changed).
    currencyButton->onClick.Invoke();
    // Invoking onClick directly goes past the Interactable check, so the handler has to compare
    // balance and price itself: with 30 against 50 nothing is taken.
    EXPECT_EQ(Currency(), GetParam().balanceAfter);
    EXPECT_EQ(Trace({"ReviveUsed"}).size(), GetParam().revives ? 1u : 0u);
    // IsShown changes with the Hide call, so no wait is needed here. A refused press leaves the
    // offer open.
    EXPECT_EQ(panel->IsShown(), !GetParam().revives);
}

// 80 - 50 leaves 30, and a balance of exactly 50 is enough and leaves 0. Below the price the
// balance stays as it was.
INSTANTIATE_TEST_SUITE_P(, ReviveByCurrencyTest,
                         testing::Values(BalanceCase{"Plenty", 80, true, 30}, BalanceCase{"Exactly", 50, true, 0},
                                         BalanceCase{"Short", 30, false, 30}, BalanceCase{"Empty", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RevivePanelTest, TheCurrencyButtonFollowsTheBalanceWhileShown) {
    SetCurrency(30);
    Fail();
    EXPECT_FALSE(currencyButton->Interactable());
    SetCurrency(60);  // a gain-currency ad watched meanwhile
    // No frame runs after the balance changes, so the button must follow the change itself and not
    // a later update.
    EXPECT_TRUE(currencyButton->Interactable());
    EXPECT_TRUE(Tap(currencyButton));
    // Play resumes before ReviveUsed is sent, and paying with currency asks for no ad.
    EXPECT_THAT(Outcome(), ElementsAre("PauseToggled {IsPaused:true}", "AdLureShown {SourceId:Revive}",
                                       "PauseToggled {IsPaused:false}", "ReviveUsed"));
}

TEST_F(RevivePanelTest, DeclineLeavesPlayPausedForTheCurtain) {
    Fail();
    EXPECT_TRUE(Tap(declineButton));
    // The second tap comes in the same frame, so the first must already have closed the choice;
    // otherwise the level would be declined twice.
    EXPECT_FALSE(Tap(declineButton));
    Seconds(0.5f);
    // No PauseToggled with false follows, so the game is still paused when the decline is sent and
    // half a second later.
    EXPECT_THAT(Outcome(), ElementsAre("PauseToggled {IsPaused:true}", "AdLureShown {SourceId:Revive}", "ReviveDeclined"));
}

TEST_F(RevivePanelTest, OnlyAFailedLevelShowsTheOffer) {
    LevelFinished{0, LevelResult::Completed, 5}.Invoke();
    LevelFinished{0, LevelResult::Exited, 1}.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(panel->IsShown());
    // Covers the pause as well: a completed or exited level must not be paused by this panel.
    EXPECT_THAT(Outcome(), IsEmpty());
}

struct AdAnswersCase {
    const char* name;
    // The source id says which screen asked for the ad; the panel's own is "Revive".
    std::vector<std::pair<AdResult, const char*>> answers;  // result and source id
    bool revives;
    // 0 when the panel's own request gets no answer, as the offer then stays open with its buttons
    // hidden.
    size_t waysOut;  // revived or declined
};

void PrintTo(const AdAnswersCase& c, std::ostream* os) { *os << c.name; }
class ReviveAdTest : public RevivePanelTest, public testing::WithParamInterface<AdAnswersCase> {};

TEST_P(ReviveAdTest, AWatchedAdRevivesOnceAndAnythingElseBringsTheButtonsBack) {
    Fail();
    ASSERT_TRUE(Tap(adButton));
    EXPECT_FALSE(Tap(declineButton)) << "the buttons are hidden while the ad is asked for";
    for (const auto& [result, source] : GetParam().answers) {
        AdFinished{AdType::Rewarded, result, source}.Invoke();
        Frames(1);
        // The result is ignored on purpose: after a watched ad, or an answer meant for another
        // screen, the buttons are not there to be tapped.
        Tap(declineButton);  // the player declines as soon as the buttons come back
    }
    Seconds(0.5f);
    EXPECT_EQ(Trace({"ReviveUsed"}).size(), GetParam().revives ? 1u : 0u);
    // Counts both events together, so a revive followed by a decline would give 2 and fail.
    EXPECT_EQ(Trace({"ReviveUsed", "ReviveDeclined"}).size(), GetParam().waysOut) << "one way out per showing";
}

// Order decides here. After Watched the revive is done and the later Skipped changes nothing.
// After Skipped the buttons return and the player declines, so the later Watched comes too late to
// revive. The answer with another source id brings no buttons back, so there is no way out at all.
INSTANTIATE_TEST_SUITE_P(, ReviveAdTest,
                         testing::Values(AdAnswersCase{"WatchedThenSkipped", {{AdResult::Watched, "Revive"}, {AdResult::Skipped, "Revive"}}, true, 1},
                                         AdAnswersCase{"SkippedThenWatched", {{AdResult::Skipped, "Revive"}, {AdResult::Watched, "Revive"}}, false, 1},
                                         AdAnswersCase{"NoConnection", {{AdResult::NoConnection, "Revive"}}, false, 1},
                                         AdAnswersCase{"AnotherScreensAd", {{AdResult::Watched, "MultiplyCurrency"}}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RevivePanelTest, ThePriceLabelShowsTheCost) {
    engine::Text* label = nullptr;
    Build("Price", [&](engine::GameObject& o) {
        label = o.AddComponent<engine::Text>();
        // The label's own text is the format, set before the price component wakes.
        label->SetText("{0}");
        auto* price = o.AddComponent<ReviveButtonCurrency>();
        price->reviveCost = cost;
        price->reviveCostLabel = label;
    });
    // Read without running a frame, so the component has to write the price as it wakes.
    EXPECT_EQ(label->GetText(), "50");
}

}  // namespace
}  // namespace panels_test
