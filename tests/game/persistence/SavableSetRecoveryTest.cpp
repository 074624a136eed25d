#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

// The progress set is live, so each reload below reads the text written before it.
class SavableSetRecoveryTest : public PersistenceTest {
protected:
    SavableSetRecoveryTest() { GameState::Default(); }
};

// Every key of the store that starts with prefix, with its text.
std::vector<std::pair<std::string, std::string>> KeysStartingWith(const engine::SqlitePrefsStore& store, const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : store.Entries())
        if (entry.key.rfind(prefix, 0) == 0) found.emplace_back(entry.key, std::get<std::string>(entry.value));
    return found;
}

// Text that cannot be read: kept aside byte for byte under a new key, one error line naming both
// keys and the problem, and the set goes on with, and stores, what could be read.
TEST_F(SavableSetRecoveryTest, UnreadableTextIsKeptAsideAndTheSetGoesOnWithWhatCouldBeRead) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // a part of the error line
        int32_t currency;     // what the set then holds
        std::vector<std::string> unlocked;
    };
    const std::vector<Case> cases = {
        {"cut short", R"([{"$type": "CurrencySavable, Gatefall", "Val)", "parse error", 0, {}},
        {"not an array", R"({"$type": "CurrencySavable, Gatefall", "Value": 5})", "not an array", 0, {}},
        {"values of the wrong kind",
         R"([{"$type": "CurrencySavable, Gatefall", "Value": 250},
             {"$type": "LevelIndexSavable, Gatefall", "Value": "three"},
             {"$type": "CollectionSavable, Gatefall", "Dictionary": {"ball-red": true, "ball-blue": "yes"}}])",
         "element 1 (LevelIndexSavable): \"Value\" is string, not an int", 250, {"ball-red"}},
        {"an int too big", R"([{"$type": "CurrencySavable, Gatefall", "Value": 4294967296}])", "not an int", 0, {}},
        // The JSON reader itself refuses a number beyond any double, whatever element it is in.
        {"a number beyond any double",
         R"([{"$type": "CurrencySavable, Gatefall", "Value": 7}, {"$type": "LevelIndexSavable, Gatefall", "Value": 1e400}])",
         "1e400", 0, {}},
        {"an element without a type", R"([{"Value": 3}, {"$type": "CurrencySavable, Gatefall", "Value": 8}])",
         "element 0 has no \"$type\"", 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture caseLog;
        Prefs::DeleteAll();
        Prefs::SetString("DefaultGameState", c.text);
        Prefs::Delete("nothing");  // reload

        const auto aside = KeysStartingWith(*store, "DefaultGameState.unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].second, c.text);
        ASSERT_EQ(caseLog.Count(engine::LogLevel::Error), 1u);
        const std::string& error = caseLog.Lines().back().text;
        EXPECT_NE(error.find("\"DefaultGameState\""), std::string::npos) << error;
        EXPECT_NE(error.find(aside[0].first), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;

        EXPECT_EQ(GameState::Default().Get<CurrencySavable>()->Value(), c.currency);
        EXPECT_EQ(GameState::Default().Get<LevelIndexSavable>()->Value(), 0);
        for (const auto& id : c.unlocked) EXPECT_TRUE(GameState::Default().Get<CollectionSavable>()->IsUnlocked(id)) << id;
        EXPECT_FALSE(GameState::Default().Get<CollectionSavable>()->IsUnlocked("ball-blue"));

        // The key now holds readable text: another reload keeps nothing more aside.
        Prefs::Delete("nothing");
        EXPECT_EQ(KeysStartingWith(*store, "DefaultGameState.unreadable-").size(), 1u);
        EXPECT_EQ(caseLog.Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(SavableSetRecoveryTest, TheKeptTextIsOnDiskBeforeAnythingOverwritesIt) {
    const std::string bad = "[{\"$type\": \"CurrencySavable, Gatefall\", \"Value\": tru";
    Prefs::SetString("DefaultGameState", bad);
    Prefs::Save();
    Prefs::Delete("nothing");
    const engine::SqlitePrefsStore other(folder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
    const auto aside = KeysStartingWith(other, "DefaultGameState.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].second, bad);
    EXPECT_EQ(other.GetString("DefaultGameState", ""), "[]");
}

TEST_F(SavableSetRecoveryTest, ASecondUnreadableTextGetsAKeyOfItsOwn) {
    for (const char* bad : {"[oops", "[again"}) {
        Prefs::SetString("DefaultGameState", bad);
        Prefs::Delete("nothing");
    }
    const auto aside = KeysStartingWith(*store, "DefaultGameState.unreadable-");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(aside[0].second, aside[1].second);
}

}  // namespace
