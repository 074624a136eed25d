// The random unlock: pressable only when something is left and the balance covers the price; the
// press pays, draws and stores the unlock in one flushed write before anything is shown; the
// jumps over four seconds; one collectible left is unlocked at once; none left is never sold; the
// blocker through the jumps and after a closed screen; the toast and the shop button's mark.
#include "engine/platform/SqlitePrefsStore.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/ui/collection/CollectibleUnlockedToast.h"
#include "game/ui/collection/ShopButtonNotification.h"
#include "game/ui/collection/UnlockRandomCollectibleButton.h"
#include "tests/game/ui/collection/CollectionFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace collection_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Balances are written relative to this price, so a test shows at once how many unlocks its player
// can afford.
constexpr int32_t kPrice = 100;

// Adds the unlock button with its price, label, overlay and blocker. It works without the
// collection panel, so a test calls MakeScreen only when it has to look at slots or the featured
// element; the rest is read from the store, the balance and the events.
class RandomUnlockTest : public CollectionScreenTest {
protected:
    // Each call makes a variable of its own, so the unlock button and the shop mark are given
    // equal prices but share no object.
    static std::shared_ptr<IntVariable> Price() {
        auto price = std::make_shared<IntVariable>();
        price->Value = kPrice;
        return price;
    }
    // Tests set the balance before calling this, so the button's first frame already sees it. The
    // events of the setup are cleared, and the trace starts with the press.
    UnlockRandomCollectibleButton& MakeButton() {
        Build("Unlock", [&](engine::GameObject& o) {
            pressable = o.AddComponent<engine::Button>();
            unlock = o.AddComponent<UnlockRandomCollectibleButton>();
            unlock->currencyCost = Price();
            label = ActiveScene().CreateGameObject("Label", &o.GetTransform())->AddComponent<engine::Text>();
            // The label's text is the format; the button puts the price in place of {0}, so it has
            // to be set before the first frame.
            label->SetText("Unlock for {0}");
            unlock->currencyCostLabel = label;
            unlock->inactiveOverlay = ActiveScene().CreateGameObject("Inactive", &o.GetTransform());
            unlock->inputBlocker = ActiveScene().CreateGameObject("Blocker", &o.GetTransform());
        });
        Frames(1);
        events.clear();
        return *unlock;
    }
    // Writes the saved balance directly, where Wallet::Credit would also take a reason.
    static void SetBalance(int32_t coins) { GameState::Default().Get<CurrencySavable>()->SetValue(coins); }
    static int32_t Balance() { return Wallet::Balance(); }
    // Needs both signs at once: a button that takes presses and no overlay over it. An expected
    // false therefore passes when either one is off.
    bool Pressable() const { return pressable->Interactable() && !unlock->inactiveOverlay->ActiveSelf(); }
    bool Blocked() const { return unlock->inputBlocker->ActiveSelf(); }
    // Asks the saved state and not the slots, because during the jumps the two differ: the unlock
    // is stored while the ball still shows its lock. Only the three currency balls are looked at.
    static std::set<std::string> Stored() {
        std::set<std::string> ids;
        for (const char* id : {"MintBall", "CoralBall", "NightBall"})
            if (GameState::Default().Get<CollectionSavable>()->IsUnlocked(id)) ids.insert(id);
        return ids;
    }

    engine::Button* pressable = nullptr;
    UnlockRandomCollectibleButton* unlock = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(RandomUnlockTest, ThePriceFillsTheLabelAndTheButtonNeedsTheWholePrice) {
    // One coin short at 99; the single coin credited below makes exactly 100, so a balance equal
    // to the price is enough.
    SetBalance(kPrice - 1);
    MakeButton();
    EXPECT_EQ(label->text, "Unlock for 100");
    EXPECT_THAT(unlock->UnlockableCollectibles().size(), 3u);
    EXPECT_FALSE(Pressable());
    Wallet::Credit(1, "Test");
    EXPECT_TRUE(Pressable()) << "any saved change updates the button";
}

TEST_F(RandomUnlockTest, ThePressPaysAndStoresTheUnlockBeforeTheJumpsWhichOnlyShowIt) {
    SetBalance(kPrice + 50);
    MakeButton();
    pressable->Press();
    EXPECT_EQ(Balance(), 50) << "paid at the press";
    ASSERT_EQ(Stored().size(), 1u) << "stored at the press";
    // The draw is random, so the test takes the id from the store and compares everything later
    // with it. The assertion above keeps this from dereferencing an empty set.
    const std::string chosen = *Stored().begin();
    // Durable at once: a reader beside the running game sees the coins and the unlock.
    {
        // A second, read-only connection to the same folder sees only what has been committed, so
        // an unlock held in memory or in an open transaction would not be found.
        const engine::SqlitePrefsStore committed(storeFolder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
        const std::string progress = committed.GetString("DefaultGameState", "");
        EXPECT_NE(progress.find(chosen), std::string::npos) << progress;
    }
    EXPECT_TRUE(Blocked());
    EXPECT_THAT(Trace({"CollectibleUnlocked"}), IsEmpty()) << "announced only after the jumps";
    EXPECT_THAT(Trace({"CurrencyChanged"}), ElementsAre("CurrencyChanged {Amount:-100,Balance:50,Reason:UnlockRandomCollectible}"));

    // 3.9 s and then 0.2 s more stand on either side of the four seconds, so the announcement
    // comes neither early nor much late.
    Seconds(3.9f);
    EXPECT_THAT(Trace({"CollectibleUnlocked"}), IsEmpty());
    Seconds(0.2f);
    EXPECT_THAT(Trace({"CollectibleUnlocked"}), ElementsAre("CollectibleUnlocked {Collectible:" + chosen + "}"));
    const std::vector<std::string> featured = Featured();
    // Three unlockable: 30 - (29 / 4 + 1) = 22 jumps, then the unlocked one.
    ASSERT_EQ(featured.size(), 23u);
    // The 23rd entry is the featuring that goes with the announcement, which is why it has to be
    // the stored ball whatever the last jump showed.
    EXPECT_EQ(featured.back(), chosen);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Balance(), 50) << "paid once";
    EXPECT_THAT(unlock->UnlockableCollectibles().size(), 2u);
}

TEST_F(RandomUnlockTest, TheJumpsAreRandomOrderingsOfTheUnlockableOnesSlowingDownOverFourSeconds) {
    SetBalance(kPrice);
    MakeButton();
    std::vector<float> times;
    std::vector<std::string> ids;
    // Keeps the time of each featuring next to its id, since the trace used elsewhere gives only
    // the text of the events.
    Ostra::Callback<CollectionElementFeatured> onFeatured{[&](const CollectionElementFeatured& e) {
        times.push_back(Now());
        ids.push_back(e.Collectible->UniqueId());
    }};
    Ostra::Event<CollectionElementFeatured>::AddListener(onFeatured);
    const float start = Now();
    pressable->Press();
    Seconds(4.2f);
    // Removed before the assertions, because a failed ASSERT leaves the test at once and the
    // listener refers to local variables.
    Ostra::Event<CollectionElementFeatured>::RemoveListener(onFeatured);
    // Seven whole rounds of three make 21 jumps, the 22nd begins an eighth round, and the unlock
    // is at index 22. The exact size also guards the indexing below.
    ASSERT_EQ(ids.size(), 23u);
    // Every round of three is an ordering of the three; the last round is cut short.
    for (size_t round = 0; round + 3 <= 22; round += 3)
        EXPECT_EQ(std::set<std::string>(ids.begin() + round, ids.begin() + round + 3).size(), 3u) << "round at " << round;
    // Jump i (from 1) at ((i - 1) / 21)^2 x 4 s: 0, 0, 0.009, 0.036, ... 3.628, but no two in one
    // frame: each comes at its time or its frame, whichever is later, within a frame, never drifting.
    EXPECT_NEAR(times[0], start, 1e-4f);
    for (size_t i = 1; i < 22; ++i) {
        // For i = 11 the share is 10 / 21, its square about 0.227, and the jump is due about 0.907
        // s after the press.
        const float share = static_cast<float>(i - 1) / 21.0f;
        // For i = 1 the curve gives 0, the same as the first jump, so the frame count decides and
        // puts it one frame later. Further on the curve passes the frame count and decides
        // instead.
        const float due = std::max(share * share * 4.0f, static_cast<float>(i) * kFrame);
        EXPECT_GE(times[i] - start, due - 1e-3f) << "jump " << i;
        EXPECT_LE(times[i] - start, due + 2 * kFrame + 1e-3f) << "jump " << i;
    }
    EXPECT_GE(times[22] - start, 4.0f - 1e-3f) << "the unlock at 4 s";
    EXPECT_LE(times[22] - start, 4.0f + 2 * kFrame + 1e-3f);
}

TEST_F(RandomUnlockTest, WithOneLeftItIsUnlockedAtOnceAndWithNoneLeftNothingIsSold) {
    Find("MintBall")->Unlock();
    Find("CoralBall")->Unlock();
    // Money for three unlocks with only NightBall left: after one sale 200 coins remain, so the
    // button goes dead for want of a ball and not of coins.
    SetBalance(kPrice * 3);
    MakeButton();
    pressable->Press();
    // No time has passed since the press, so there were no jumps: one announcement, then one
    // featuring of the same ball.
    EXPECT_THAT(Trace({"CollectibleUnlocked", "CollectionElementFeatured"}),
                ElementsAre("CollectibleUnlocked {Collectible:NightBall}", "CollectionElementFeatured {Collectible:NightBall}"));
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Balance(), kPrice * 2);
    EXPECT_FALSE(Pressable()) << "nothing left to unlock";

    events.clear();
    // Called directly, because the button no longer takes presses; the method has to refuse by
    // itself.
    unlock->Unlock();  // even a press that got through
    EXPECT_EQ(Balance(), kPrice * 2);
    EXPECT_THAT(Trace({"CurrencyChanged", "CollectibleUnlocked", "CollectionElementFeatured"}), IsEmpty());
}

TEST_F(RandomUnlockTest, TheJumpsShowEveryBallLockedUntilTheDrawnOneIsAnnounced) {
    MakeScreen({{Type::Currency, 3}});
    CollectionPanelRequested{}.Invoke();
    SetBalance(kPrice);
    MakeButton();
    pressable->Press();
    const std::string chosen = *Stored().begin();
    bool lockSeen = false;
    // A jump may last only a short time, so the loop looks after every single frame. Each round of
    // three jumps holds the drawn ball, so it comes up long before the 200 frames are over.
    for (int frame = 0; frame < 200 && !lockSeen; ++frame) {
        Frames(1);
        if (FeaturedOf(*featured) == chosen) lockSeen = featured->lockIcon->ActiveSelf();
    }
    EXPECT_TRUE(lockSeen) << "featured during the jumps, the drawn ball still shows its lock";
    // The store already holds the unlock at this point, yet no slot may give the result away.
    EXPECT_THAT(Slots(Type::Currency), testing::Each(testing::EndsWith("*")));
    Seconds(4.0f);
    EXPECT_FALSE(featured->lockIcon->ActiveSelf()) << chosen << " announced and featured unlocked";
}

TEST_F(RandomUnlockTest, ASecondPressDuringTheJumpsBuysNothing) {
    // Enough for two unlocks, so it is the draw in progress and not the balance that turns the
    // second one down.
    SetBalance(kPrice * 2);
    MakeButton();
    pressable->Press();
    // Goes past the button and the blocker, straight to the method that has to refuse.
    unlock->Unlock();
    Seconds(4.2f);
    EXPECT_EQ(Balance(), kPrice);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(RandomUnlockTest, AScreenClosedDuringTheJumpsKeepsTheUnlockAndShowsAgainWithoutTheBlocker) {
    SetBalance(kPrice);
    MakeButton();
    pressable->Press();
    Seconds(1.0f);
    // Switching the object off stands for closing the screen one second into the jumps.
    unlock->GetGameObject().SetActive(false);
    // With the second before it this makes 4.5 s, past the end of the jumps, all spent while the
    // object is inactive.
    Seconds(3.5f);
    EXPECT_EQ(Stored().size(), 1u);
    unlock->GetGameObject().SetActive(true);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Trace({"CollectibleUnlocked"}).size(), 1u) << "the jumps ended while the screen was away";
}

TEST_F(RandomUnlockTest, TheToastShowsForItsTimeAfterEveryUnlockAndAnotherRestartsTheWait) {
    // With 3 s per showing, the first unlock alone would end at 3 s. The second comes at 2 s and
    // moves the end to 5 s, so the toast is still up at 4 s and gone at 5.5 s.
    CollectibleUnlockedToast& toast = MakePanel<CollectibleUnlockedToast>("Toast", [](CollectibleUnlockedToast& t) { t.showDuration = 3.0f; });
    Frames(1);
    // GoldenBall is a reward ball unlocked without the button, so the toast answers to the unlock
    // itself and not to a purchase.
    Find("GoldenBall")->Unlock();  // as the reward screen does
    EXPECT_TRUE(toast.IsShown());
    Seconds(2.0f);
    Find("StarBall")->Unlock();
    Seconds(2.0f);
    EXPECT_TRUE(toast.IsShown()) << "the wait began again";
    Seconds(1.5f);
    EXPECT_FALSE(toast.IsShown());
}

TEST_F(RandomUnlockTest, TheShopMarkShowsWhenAnUnlockIsAffordableAndSomethingIsLeft) {
    SetBalance(kPrice);
    ShopButtonNotification* shop = nullptr;
    Build("Shop", [&](engine::GameObject& o) {
        shop = o.AddComponent<ShopButtonNotification>();
        shop->currencyCost = Price();
        shop->notification = ActiveScene().CreateGameObject("Mark", &o.GetTransform());
    });
    Frames(1);
    EXPECT_TRUE(shop->notification->ActiveSelf());
    SetBalance(kPrice - 1);
    EXPECT_TRUE(shop->notification->ActiveSelf()) << "a balance change alone does not refresh it";
    // The event serves only as the trigger that makes the mark look at the balance again; no
    // collectible is needed for that.
    CollectionElementFeatured{nullptr}.Invoke();
    EXPECT_FALSE(shop->notification->ActiveSelf());
    // The balance covers the price again, so the only thing left that can hide the mark is that
    // all three balls are unlocked.
    SetBalance(kPrice);
    for (const char* id : {"MintBall", "CoralBall", "NightBall"}) Find(id)->Unlock();
    CollectionElementFeatured{nullptr}.Invoke();
    EXPECT_FALSE(shop->notification->ActiveSelf()) << "nothing left to unlock";
}

}  // namespace
}  // namespace collection_test
