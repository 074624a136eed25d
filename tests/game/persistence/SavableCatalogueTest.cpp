/*
 * Checks the savables of the progress and settings sets against a real store: what they hold
 * before anything was saved, the JSON they leave there, and how the dictionary of unlocked ids
 * treats repeats and a stored false. The tests reach a savable through Get on one of the two
 * default sets and read the store's text through Stored. Both sets can outlive a single test, so
 * the fixture's new store, which makes them reload, is what gives a test a fresh start.
 */
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/ScreenEffectsSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LastUnlockedCollectibleSavable.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/persistence/VibrationsSettingSavable.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

using SavableCatalogueTest = PersistenceTest;

TEST_F(SavableCatalogueTest, OnAFirstRunEverySavableHoldsItsStartingValue) {
    SavableSet& progress = GameState::Default();
    SavableSet& settings = GameSettings::Default();
    EXPECT_EQ(progress.Get<CurrencySavable>()->Value(), 0);
    EXPECT_EQ(progress.Get<LevelIndexSavable>()->Value(), 0);
    EXPECT_EQ(progress.Get<RewardProgressSavable>()->Value(), 0);
    EXPECT_FALSE(progress.Get<CollectionSavable>()->IsUnlocked(""));
    EXPECT_EQ(progress.Get<LastUnlockedCollectibleSavable>()->Value(), "");
    EXPECT_FALSE(progress.Get<PolicyAcceptedSavable>()->Value());
    EXPECT_TRUE(settings.Get<AudioSettingSavable>()->Value());
    EXPECT_TRUE(settings.Get<MusicSettingSavable>()->Value());
    EXPECT_TRUE(settings.Get<VibrationsSettingSavable>()->Value());
    EXPECT_FALSE(settings.Get<DeveloperModeSavable>()->Value());
    EXPECT_FALSE(settings.Get<FakeAdsSavable>()->Value());
    EXPECT_TRUE(settings.Get<ScreenEffectsSavable>()->Value());
    // Putting the starting values in the store is no change, so nothing is announced, though the
    // text is already written.
    EXPECT_TRUE(changed.empty());

    // And that is what a later run reads back from the store.
    EXPECT_EQ(Stored("DefaultSettings"), R"([
  {
    "$type": "AudioSettingSavable, Gatefall",
    "Value": true
  },
  {
    "$type": "MusicSettingSavable, Gatefall",
    "Value": true
  },
  {
    "$type": "VibrationsSettingSavable, Gatefall",
    "Value": true
  },
  {
    "$type": "DeveloperModeSavable, Gatefall",
    "Value": false
  },
  {
    "$type": "FakeAdsSavable, Gatefall",
    "Value": false
  },
  {
    "$type": "ScreenEffectsSavable, Gatefall",
    "Value": true
  }
])");
    // Just this stretch of the progress text is compared. The comma at its end means another
    // element has to follow.
    EXPECT_NE(Stored("DefaultGameState").find(R"(
  {
    "$type": "CollectionSavable, Gatefall",
    "Dictionary": {}
  },
  {
    "$type": "LastUnlockedCollectibleSavable, Gatefall",
    "Value": ""
  },)"),
              std::string::npos)
        << Stored("DefaultGameState");
}

TEST_F(SavableCatalogueTest, UnlockingAnUnlockedIdLeavesTheStoredTextAlone) {
    auto collection = GameState::Default().Get<CollectionSavable>();
    collection->Unlock("ball-red");
    const std::string stored = Stored("DefaultGameState");
    EXPECT_NE(stored.find(R"("Dictionary": {
      "ball-red": true
    })"),
              std::string::npos)
        << stored;
    // The first unlock was announced; clearing the record lets the empty check below speak for the
    // second one alone.
    changed.clear();
    Prefs::SetString("DefaultGameState", stored + " ");  // any rewrite would drop the blank
    collection->Unlock("ball-red");
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(Stored("DefaultGameState"), stored + " ");
}

TEST_F(SavableCatalogueTest, AnIdStoredWithFalseStillCountsAsUnlocked) {
    Prefs::SetString("DefaultGameState",
                     R"([{"$type": "CollectionSavable, Gatefall", "Dictionary": {"ball-red": false, "ball-blue": true}}])");
    // Deleting a key that does not exist still makes a live set reload, so the text above is read
    // even when an earlier test has already created the set.
    Prefs::Delete("nothing");
    auto collection = GameState::Default().Get<CollectionSavable>();
    EXPECT_TRUE(collection->IsUnlocked("ball-red"));
    EXPECT_TRUE(collection->IsUnlocked("ball-blue"));
    EXPECT_FALSE(collection->IsUnlocked("ball-green"));
    // Starts as true, so the false checked afterwards must have come from the store. The key's
    // presence decides IsUnlocked, not its value.
    bool stored = true;
    EXPECT_TRUE(collection->TryGetValue("ball-red", stored));
    EXPECT_FALSE(stored);
}

}  // namespace
