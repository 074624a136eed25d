// The monkey run's random players: a seed gives one player again, consecutive seeds go round every
// ad setup, every script is one the game's script reader takes, and each ends with the rescue.
#include "app/ScriptRunner.h"
#include "qa/MonkeyScript.h"

#include <gmock/gmock.h>

#include <set>

namespace {

TEST(MonkeyScript, TheSameSeedGivesTheSamePlayerAndConsecutiveSeedsCoverEveryAdSetup) {
    EXPECT_EQ(MonkeyScript::Generate(42).actions, MonkeyScript::Generate(42).actions);
    EXPECT_NE(MonkeyScript::Generate(42).actions, MonkeyScript::Generate(43).actions);
    std::set<MonkeyAds> setups;
    for (uint64_t seed = 1000; seed < 1000 + kMonkeyAdSetups; ++seed) setups.insert(MonkeyScript::Generate(seed).ads);
    EXPECT_EQ(setups.size(), static_cast<size_t>(kMonkeyAdSetups));
}

TEST(MonkeyScript, EveryScriptReadsAndEndsWithPlayPressedAndAMinuteToStart) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
        const MonkeyScript script = MonkeyScript::Generate(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Throws, naming the action, for anything the game would refuse (a point off the screen).
        const gatefall::Script read = gatefall::Script::Parse("monkey.json", script.actions.dump());
        ASSERT_GT(script.rescueFrom, 1u);
        ASSERT_LT(script.rescueFrom, read.Actions().size());
        const auto& actions = read.Actions();
        const gatefall::ScriptAction& play = actions[actions.size() - 2];
        EXPECT_EQ(play.kind, gatefall::ScriptAction::Kind::Press);
        EXPECT_EQ(play.text, "UI/Home/Play");
        EXPECT_EQ(actions.back().kind, gatefall::ScriptAction::Kind::Wait);
        EXPECT_EQ(actions.back().seconds, MonkeyScript::kRescueWaitSeconds);
        // Nothing in the rescue leaves the app in the background.
        for (size_t i = script.rescueFrom; i < actions.size(); ++i) EXPECT_NE(actions[i].kind, gatefall::ScriptAction::Kind::Pause);
    }
}

}  // namespace
