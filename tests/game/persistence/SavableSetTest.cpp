/*
 * Exercises the two default sets against a real store: when they write, when they reload, and
 * which savables survive a reload. A Get creates a missing savable and stores it, a later change
 * rewrites the text of both sets, and deleting any key makes them read the store again. Several
 * tests use that last rule as their way to reload, by deleting a key that does not exist after
 * writing the text to be read. Savables fetched before a reload are then stale and have to be
 * fetched again.
 */
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

using SavableSetTest = PersistenceTest;

// What the store holds after the very first Get of a fresh install, byte for byte.
constexpr const char* kFirstRunGameState = R"([
  {
    "$type": "LevelIndexSavable, Gatefall",
    "Value": 0
  }
])";

TEST_F(SavableSetTest, AFirstGetOnAnEmptyStoreWritesAndFlushesTheSavableAtOnce) {
    EXPECT_EQ(GameState::Default().Get<LevelIndexSavable>()->Value(), 0);
    // Another connection sees only what was committed.
    const engine::SqlitePrefsStore other(folder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
    // No Prefs::Save is called in this test, so finding the text through a second connection
    // proves that Get committed it itself.
    EXPECT_EQ(other.GetString("DefaultGameState", ""), kFirstRunGameState);
    EXPECT_FALSE(other.HasKey("DefaultSettings"));
    EXPECT_TRUE(changed.empty());
}

TEST_F(SavableSetTest, GetGivesTheSameObjectUntilTheSetReloads) {
    auto currency = GameState::Default().Get<CurrencySavable>();
    EXPECT_EQ(GameState::Default().Get<CurrencySavable>(), currency);
    // The old pointer is still held here, so the new object cannot land on the same address and
    // the comparison below is meaningful.
    Prefs::DeleteAll();
    auto fresh = GameState::Default().Get<CurrencySavable>();
    EXPECT_NE(fresh, currency);
    EXPECT_EQ(fresh->Value(), 0);
}

TEST_F(SavableSetTest, AChangeInEitherSetRewritesBothKeys) {
    GameState::Default().Get<CurrencySavable>();
    auto music = GameSettings::Default().Get<MusicSettingSavable>();
    // This read also uses up the first access, so the SetValue below counts as an ordinary change.
    EXPECT_TRUE(music->Value());
    const std::string gameState = Stored("DefaultGameState");
    // Equivalent text in another layout, to see the rewrite.
    Prefs::SetString("DefaultGameState", nlohmann::ordered_json::parse(gameState).dump());

    // Only the settings set changes, yet the progress text must return from the compact layout to
    // the indented one, which happens only if that key is rewritten too.
    music->SetValue(false);
    EXPECT_EQ(Stored("DefaultGameState"), gameState);
    EXPECT_NE(Stored("DefaultSettings").find("\"Value\": false"), std::string::npos) << Stored("DefaultSettings");
}

// What another connection reads of one savable of the progress set (-1 when it is not stored).
int32_t StoredValue(const testing_support::TempFolder& folder, const std::string& type) {
    // Opened anew for each call and read only, so the result is what is committed at that moment
    // and not what the game holds in memory.
    const engine::SqlitePrefsStore other(folder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
    // A missing key reads as an empty array, so it ends in -1 like a missing element does.
    for (const auto& element : nlohmann::ordered_json::parse(other.GetString("DefaultGameState", "[]")))
        if (element["$type"] == type + ", Gatefall") return element["Value"].get<int32_t>();
    return -1;
}

TEST_F(SavableSetTest, ChangesWrittenTogetherReachTheStoreInOneWriteAfterTheLast) {
    auto level = GameState::Default().Get<LevelIndexSavable>();
    auto currency = GameState::Default().Get<CurrencySavable>();
    // These two reads use up the first access. Without them the first SetValue of each would be
    // silent and the count of announcements below would not reach two.
    level->Value();
    currency->Value();
    GameState::Default().WriteTogether([&] {
        level->SetValue(1);
        // Killed here, the store would still hold the level unfinished and unpaid.
        EXPECT_EQ(StoredValue(folder, "LevelIndexSavable"), 0);
        // When the inner call returns, the outer one is still open, so the 40 must not be stored
        // yet; writing here would also store the level before the outer group is finished.
        GameState::Default().WriteTogether([&] { currency->SetValue(40); });
        EXPECT_EQ(StoredValue(folder, "CurrencySavable"), 0) << "a nested call leaves the write to the outer one";
    });
    EXPECT_EQ(StoredValue(folder, "LevelIndexSavable"), 1);
    EXPECT_EQ(StoredValue(folder, "CurrencySavable"), 40);
    EXPECT_EQ(changed.size(), 2u) << "each change is still announced";
    // Afterwards every change is written at once again.
    currency->SetValue(41);
    EXPECT_EQ(StoredValue(folder, "CurrencySavable"), 41);
}

TEST_F(SavableSetTest, ElementsOfClassesTheGameDoesNotHaveAreDroppedQuietly) {
    // Of these five elements two survive. GemsSavable is no class of the game, std::vector<int> is
    // no savable, and the first LevelIndexSavable carries another game's name, so its 9 must not
    // replace the 4 that follows. The extra field of CurrencySavable is ignored and its 12 is
    // still read.
    Prefs::SetString("DefaultGameState", R"([
  {"$type": "CurrencySavable, Gatefall", "Value": 12, "AddedInALaterRelease": [1, 2]},
  {"$type": "GemsSavable, Gatefall", "Value": 3},
  {"$type": "std::vector<int>, Gatefall", "Value": 3},
  {"$type": "LevelIndexSavable, SomeOtherGame", "Value": 9},
  {"$type": "LevelIndexSavable, Gatefall", "Value": 4}
])");
    Prefs::Delete("nothing");  // reload
    EXPECT_EQ(GameState::Default().Get<CurrencySavable>()->Value(), 12);
    EXPECT_EQ(GameState::Default().Get<LevelIndexSavable>()->Value(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // The first write after the load is where the unknown elements and the extra field vanish from
    // the store. The two known ones keep their order.
    GameState::Default().Get<LevelIndexSavable>()->SetValue(5);
    EXPECT_EQ(Stored("DefaultGameState"), R"([
  {
    "$type": "CurrencySavable, Gatefall",
    "Value": 12
  },
  {
    "$type": "LevelIndexSavable, Gatefall",
    "Value": 5
  }
])");
}

TEST_F(SavableSetTest, LoadingIsSilentAndWritesNothing) {
    // The text is on one line on purpose: a rewrite would indent it, so the unchanged text below
    // proves that loading and reading wrote nothing.
    const std::string stored = R"([{"$type": "CurrencySavable, Gatefall", "Value": 7}, )"
                               R"({"$type": "CollectionSavable, Gatefall", "Dictionary": {"ball-red": true}}])";
    Prefs::SetString("DefaultGameState", stored);
    Prefs::Delete("nothing");
    EXPECT_EQ(GameState::Default().Get<CurrencySavable>()->Value(), 7);
    EXPECT_TRUE(GameState::Default().Get<CollectionSavable>()->IsUnlocked("ball-red"));
    EXPECT_EQ(Stored("DefaultGameState"), stored);
    EXPECT_TRUE(changed.empty());
}

TEST_F(SavableSetTest, AnElementWithoutValueKeepsTheDefaultAndItsFirstWriteIsSilent) {
    Prefs::SetString("DefaultSettings", R"([{"$type": "AudioSettingSavable, Gatefall"}])");
    Prefs::Delete("nothing");
    auto audio = GameSettings::Default().Get<AudioSettingSavable>();
    // The element was found but gave no value, so the first access is still unused and this write
    // passes without an announcement, even though it turns the default true into false.
    audio->SetValue(false);
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(audio->Value());
}

TEST_F(SavableSetTest, DeletingOneKeyReloadsEverySet) {
    GameState::Default().Get<RewardProgressSavable>()->SetValue(40);
    auto audio = GameSettings::Default().Get<AudioSettingSavable>();
    audio->SetValue(false);
    // The deleted key belongs to the progress set, but the settings set reloads as well. Its
    // object is therefore a new one, while its false comes back from the store because that key
    // was left in place.
    Prefs::Delete("DefaultGameState");
    EXPECT_EQ(GameState::Default().Get<RewardProgressSavable>()->Value(), 0);
    auto reloaded = GameSettings::Default().Get<AudioSettingSavable>();
    EXPECT_NE(reloaded, audio);
    EXPECT_FALSE(reloaded->Value());
}

TEST_F(SavableSetTest, ASavableDroppedByAReloadNoLongerReachesTheStore) {
    auto currency = GameState::Default().Get<CurrencySavable>();
    Prefs::DeleteAll();
    // The held pointer keeps the old object usable, but the set no longer contains it. Its 100 may
    // set off a rewrite and still must not appear in the text.
    currency->SetValue(100);
    EXPECT_EQ(Stored("DefaultGameState"), "[]");  // every set rewrites itself on any change
    EXPECT_EQ(GameState::Default().Get<CurrencySavable>()->Value(), 0);
}

TEST_F(SavableSetTest, GetBoolIsTrueOnlyForOne) {
    Prefs::SetInt("one", 1);
    Prefs::SetInt("two", 2);
    Prefs::SetInt("zero", 0);
    Prefs::SetString("text", "1");
    struct Case {
        const char* key;
        bool defaultValue, expected;
    };
    // A stored int other than 1 gives false even when the default is true, so "two" and "zero" do
    // not fall back to it. The default is used for the absent key, and the string "1" is not taken
    // for the int 1.
    for (const Case& c : {Case{"one", false, true}, Case{"two", true, false}, Case{"zero", true, false},
                          Case{"absent", true, true}, Case{"absent", false, false}, Case{"text", false, false}}) {
        SCOPED_TRACE(std::string(c.key) + (c.defaultValue ? " default true" : " default false"));
        EXPECT_EQ(Prefs::GetBool(c.key, c.defaultValue), c.expected);
    }
    Prefs::SetBool("flag", true);
    // The default of -1 would show if SetBool had stored something other than an int.
    EXPECT_EQ(Prefs::GetInt("flag", -1), 1);
}

}  // namespace
