// Counters: counting with a pulse, cut counts that go on from the number on screen, values shown
// at once when there is nothing to animate, and the counters bound to the balance, the score and
// the combo multiplier.
#include "game/events/LevelEvents.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/ui/hud/ComboMultiplierCounter.h"
#include "game/ui/hud/CurrencyCounter.h"
#include "game/ui/hud/ScoreCounter.h"
#include "game/util/Culture.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/UIParticleJumpAnimation.h"
#include "tests/game/ui/hud/HudFixture.h"

#include <gmock/gmock.h>

namespace {

using hud_test::HudTest;

// Make builds a counter over a label and remembers that label; Shown, ShownNumber and LabelScale
// read whichever label was stored last, so a test that makes several counters sees the newest.
class CounterTest : public HudTest {
protected:
    template <class C = Counter>
    C& Make(const std::string& designed = "{0}") {
        C* made = nullptr;
        Build("Counter", [&](engine::GameObject& o) {
            // The label goes in before the counter, so its designed text, which serves as the
            // format, is there when the component is added.
            LabelBelow(o, designed);
            made = o.AddComponent<C>();
        });
        // The type of made depends on C, so the compiler needs the word template to read the angle
        // bracket as a template argument.
        label = made->GetGameObject().template GetComponentInChildren<engine::Text>();
        return *made;
    }
    std::string Shown() const { return label->GetText(); }
    float LabelScale() const { return label->GetTransform().LocalScale().x; }
    // stoi reads the leading number and stops at the first other character, so this suits plain
    // formats and values below a thousand: "1,234" would read as 1, and "x3" would throw.
    int ShownNumber() const { return std::stoi(Shown()); }

    engine::Text* label = nullptr;
};

TEST_F(CounterTest, TheDesignedTextIsTheTranslatedFormat) {
    // This text is a key of the translation tables, and the translation supplies the place for the
    // number.
    Make("BallsToWin").Initialize(7);
    EXPECT_EQ(Shown(), "Balls to win: 7");
    Make("{0} coins").Initialize(-3);
    EXPECT_EQ(Shown(), "-3 coins") << "a key without translation is the format";
}

TEST_F(CounterTest, CountsThroughTheNumbersWithAPulseAndEndsExactly) {
    Counter& counter = Make();
    counter.Initialize(0);
    counter.Set(30);
    // CurrentValue is the target as soon as Set returns; only the text on screen lags behind it.
    EXPECT_EQ(counter.CurrentValue(), 30);
    Seconds(0.1f);
    EXPECT_GT(LabelScale(), 1.0f) << "growing";
    // Now 0.25 s after Set: the growth is over and the number is on its way.
    Seconds(0.15f);
    EXPECT_GT(ShownNumber(), 0);
    EXPECT_LT(ShownNumber(), 30);
    EXPECT_NEAR(LabelScale(), Counter::scale, 1e-4f) << "held large while counting";
    // At 0.5 s the count has ended on the exact target, while the label may still be shrinking.
    Seconds(0.25f);
    EXPECT_EQ(Shown(), "30");
    // This makes 0.66 s, just past the whole animation.
    Seconds(0.16f);
    EXPECT_NEAR(LabelScale(), 1.0f, 1e-4f) << "back to size after 0.65 s";
}

TEST_F(CounterTest, ASecondCountGoesOnFromTheNumberOnScreen) {
    Counter& counter = Make();
    counter.Initialize(0);
    counter.Set(100);
    Seconds(0.2f);
    const int reached = ShownNumber();
    // Both bounds matter: only a number strictly between 0 and 100 can tell a count that goes on
    // from one that starts over.
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 100);
    counter.Set(50);
    Seconds(0.02f);
    // The 0.02 s since the second Set allow only a small step, hence the margin of 10 around the
    // number reached.
    EXPECT_NEAR(ShownNumber(), reached, 10) << "from where it was, not from 0 or 100";
    Seconds(0.7f);
    EXPECT_EQ(Shown(), "50");
    EXPECT_NEAR(LabelScale(), 1.0f, 1e-4f);
}

TEST_F(CounterTest, ABalanceIsGroupedAsThePlayersCultureWritesIt) {
    const struct {
        const char* culture;
        const char* shown;
    } cases[] = {{"en_US", "1,234,567"}, {"de_DE", "1.234.567"}, {"ru_RU", "1\u00A0234\u00A0567"}};
    for (const auto& c : cases) {
        // The culture holds until the end of this pass of the loop, so it is in force when
        // Initialize formats the number, and is undone before the next case.
        Quarn::Utils::Culture::Scope culture(c.culture);
        Make().Initialize(1234567);
        EXPECT_EQ(Shown(), c.shown) << c.culture;
    }
}

TEST_F(CounterTest, NothingToAnimateShowsAtOnce) {
    const struct {
        const char* name;
        std::function<void(Counter&)> act;
        const char* shown;
    } cases[] = {
        {"SetToTheTarget", [](Counter& c) { c.Initialize(5); c.Set(5); }, "5"},
        {"SetWhileHidden", [](Counter& c) { c.GetGameObject().SetActive(false); c.Set(40); }, "40"},
        {"InitializeDuringACount", [](Counter& c) { c.Set(80); c.Initialize(12); }, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh counter, so a count left over from the case before cannot touch
        // the label being read.
        Counter& counter = Make();
        c.act(counter);
        EXPECT_EQ(Shown(), c.shown);
        // Longer than the 0.65 s of a whole count, so a count started by mistake, or one that
        // Initialize failed to stop, would have changed the text by now.
        Seconds(0.7f);
        EXPECT_EQ(Shown(), c.shown) << "no count runs afterwards";
        EXPECT_NEAR(LabelScale(), 1.0f, 1e-4f);
    }
}

TEST_F(CounterTest, TheCurrencyCounterFollowsTheBalanceOnly) {
    auto currency = GameState::Default().Get<CurrencySavable>();
    // Set before the counter exists, so 120 is its starting number and not the end of a count.
    currency->SetValue(120);
    Make<CurrencyCounter>();
    EXPECT_EQ(Shown(), "120");
    // Another value of the same saved state changes; the counter has to tell it from a change of
    // the balance.
    GameState::Default().Get<LevelIndexSavable>()->SetValue(3);
    Seconds(0.7f);
    EXPECT_EQ(Shown(), "120");
    currency->SetValue(90);  // spent
    // A loss is counted down like a gain: still above 90 after 0.25 s, and finished by 0.55 s.
    Seconds(0.25f);
    EXPECT_GT(ShownNumber(), 90);
    Seconds(0.3f);
    EXPECT_EQ(Shown(), "90");
}

// Five coins 0.1 s apart, each flying 0.5 s: the first lands 0.5 s after the start, the last 0.9 s.
TEST_F(CounterTest, TheCurrencyCounterCountsAGainAsTheCoinsOfItsFlightLand) {
    GameState::Default().Get<CurrencySavable>()->SetValue(100);
    UIParticleJumpAnimation* flight = nullptr;
    Build("CoinFlight", [&](engine::GameObject& o) {
        auto* coin = ActiveScene().CreateGameObject("Coin", &o.GetTransform());
        coin->AddComponent<engine::RectTransform>();
        flight = o.AddComponent<UIParticleJumpAnimation>();
        flight->particleTemplate = coin;
        flight->source = ActiveScene().CreateGameObject("Card", &o.GetTransform())->AddComponent<engine::RectTransform>();
        flight->destination = ActiveScene().CreateGameObject("Balance", &o.GetTransform())->AddComponent<engine::RectTransform>();
    });
    CurrencyCounter* balance = nullptr;
    Build("Counter", [&](engine::GameObject& o) {
        LabelBelow(o, "{0}");
        balance = o.AddComponent<CurrencyCounter>();
        // Tells the counter which flights to wait for; without it a gain would start counting at
        // once.
        balance->coinFlights.emplace_back(flight);
    });
    // Built without Make, because the flight has to be attached, so the label the helpers read is
    // set by hand.
    label = balance->GetGameObject().GetComponentInChildren<engine::Text>();
    // As a screen pays: the flight first, then the credit.
    flight->Play();
    GameState::Default().Get<CurrencySavable>()->SetValue(200);
    // Just before the first landing at 0.5 s, so the old balance must still stand although the
    // save already holds 200.
    Seconds(0.45f);
    EXPECT_EQ(Shown(), "100") << "counted before the first coin landed";
    // At 0.7 s some coins have landed and the last, due at 0.9 s, has not, so the number lies
    // strictly between the two balances.
    Seconds(0.25f);
    EXPECT_GT(ShownNumber(), 100);
    EXPECT_LT(ShownNumber(), 200);
    // At 0.95 s, shortly after the last landing.
    Seconds(0.25f);
    EXPECT_EQ(Shown(), "200") << "counted in full once the last coin has landed";
    GameState::Default().Get<CurrencySavable>()->SetValue(150);  // a price, with no coins in the air
    Seconds(0.55f);
    EXPECT_EQ(Shown(), "150");
}

TEST_F(CounterTest, TheScoreCounterCountsTheLevelTotalAndStartsEachLevelAtZero) {
    Make<ScoreCounter>();
    // The event carries 1 and 4, and the counter shows the 4, so it takes the total from the event
    // and does not add up the points.
    ScoreAdded{1, 4, {}}.Invoke();
    Seconds(0.6f);
    EXPECT_EQ(Shown(), "4");
    LevelStarted{1, 10, 0.5f}.Invoke();
    // No time has passed since the level started, so the zero is written directly and not counted
    // down to.
    EXPECT_EQ(Shown(), "0") << "at once";
}

TEST_F(CounterTest, TheComboCounterShowsOnlyWhileACombo) {
    ComboMultiplierCounter* combo = nullptr;
    Build("Combo", [&](engine::GameObject& o) {
        // The plain counter sits on a child of the combo object, so hiding the combo hides its
        // number along with it.
        engine::GameObject& inner = Build("Counter", [&](engine::GameObject& c) {
            LabelBelow(c, "ComboMultiplier");
            c.AddComponent<Counter>();
        }, &o.GetTransform());
        label = inner.GetComponentInChildren<engine::Text>(true);
        combo = o.AddComponent<ComboMultiplierCounter>();
    });
    engine::GameObject& object = combo->GetGameObject();
    LevelStarted{0, 10, 0}.Invoke();
    EXPECT_FALSE(object.ActiveSelf());
    ComboMultiplierChanged{3}.Invoke();
    EXPECT_TRUE(object.ActiveSelf());
    Seconds(0.1f);
    EXPECT_NE(Shown(), "x3") << "counting up";
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "x3");
    // A multiplier of 1 means no combo, so the whole object goes; its counter, now hidden, writes
    // the value without animating.
    ComboMultiplierChanged{1}.Invoke();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(Shown(), "x1") << "written at once while hidden";
}

}  // namespace
