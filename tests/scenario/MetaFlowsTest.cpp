// Around the levels, played headless through the real game with every level made the first one
// (won by opening the lid) and no ad ever filled (no interstitial between levels): the rate screen after the fourth and the eighth level, its stars
// opening the store page or the feedback mail; the random unlock with three, one and no
// collectibles left; and the daily activity of starts on set days.
#include "engine/platform/SqlitePrefsStore.h"
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using scenario::RunGatefall;
using scenario::RunResult;
using testing::ElementsAre;
using testing::IsEmpty;

// An unbracketed list of steps, so the tests can chain several wins and add their own presses
// between them before closing the array. It begins at the home screen's Play button, so whatever
// comes before it has to leave the game at home.
constexpr const char* kWinLevel = R"({"do": "wait", "frames": 20}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5},
    {"do": "press", "path": "Level/Start/Lid"}, {"do": "wait", "seconds": 10}, {"do": "press", "path": "UI/Summary/Continue/Button"},
    {"do": "wait", "seconds": 1})";

// Each test gets fresh copies of both folders. A test first seeds the save with Store, then starts
// the game with Play, then reads back what the game saved. Play leaves the data folder as it is,
// so a second Play in the same test continues from the first one's save.
class MetaFlows : public testing::Test {
protected:
    MetaFlows() {
        // The shipped assets, every level the first one, no ad filled.
        std::filesystem::copy(GF_SHIPPED_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
        const auto ads = assets.Path() / "ads" / "local-ad-network.json";
        // The reading stream is a temporary that closes with this statement, before the same path
        // is opened again and truncated for writing. The ordered type keeps the keys in their file
        // order.
        auto network = nlohmann::ordered_json::parse(std::ifstream(ads));
        network["fields"]["fillRate"] = 0;
        std::ofstream(ads) << network.dump(1);
        const auto scene = assets.Path() / "scenes" / "main.json";
        auto json = nlohmann::ordered_json::parse(std::ifstream(scene));
        // The elements are taken by reference, so the assignment changes the parsed scene in
        // place. Index 0 means that the component with _customLevels has to stay the first one of
        // LevelManager.
        for (auto& object : json["objects"])
            if (object["name"] == "LevelManager")
                for (auto& level : object["components"][0]["fields"]["_customLevels"]) level = "levels/first-drop.json";
        std::ofstream(scene) << json.dump(1);
    }

    // A store with the policy accepted, the saved level, the balance and the unlocked collectibles.
    void Store(int32_t level, int32_t currency, const std::vector<std::string>& unlocked = {}, const std::string& skin = "") const {
        std::filesystem::create_directories(Data());
        engine::SqlitePrefsStore store(Data());
        // Made an object up front, because with no unlocked ids a default value would be dumped as
        // null instead of {}.
        nlohmann::ordered_json ids = nlohmann::ordered_json::object();
        for (const std::string& id : unlocked) ids[id] = true;
        // Doubled braces are literal ones to fmt; the four single pairs take level, currency, the
        // unlocked ids and the skin in that order.
        store.SetString("DefaultGameState",
                        fmt::format(R"([{{"$type": "LevelIndexSavable, Gatefall", "Value": {}}}, {{"$type": "CurrencySavable, Gatefall", "Value": {}}},
                                       {{"$type": "PolicyAcceptedSavable, Gatefall", "Value": true}},
                                       {{"$type": "CollectionSavable, Gatefall", "Dictionary": {}}},
                                       {{"$type": "BallSkinSavable, Gatefall", "Value": "{}"}}])",
                                    level, currency, ids.dump(), skin));
        store.Flush();
    }
    // A subfolder, so a test can delete the save and still keep the script and trace beside it.
    std::filesystem::path Data() const { return folder.Path() / "data"; }
    std::string StoredText(const std::string& key) const {
        const engine::SqlitePrefsStore store(Data(), engine::SqlitePrefsStore::Access::ReadOnly);
        return store.GetString(key, "");
    }
    // A missing key gives -1, which keeps "not stored" apart from a stored 0.
    int32_t StoredInt(const std::string& key) const {
        const engine::SqlitePrefsStore store(Data(), engine::SqlitePrefsStore::Access::ReadOnly);
        return store.GetInt(key, -1);
    }

    // Plays the script; the events of `types` in order, as "Type Value ..." (their fields' values).
    std::vector<std::string> Play(const std::string& script, const std::set<std::string>& types, const std::string& extra = "") const {
        const auto file = folder.Write("script.json", script);
        const auto trace = folder.Path() / "trace.jsonl";
        // The seed is fixed, so runs with equal input can be compared. `extra` follows the data
        // folder without a separator, so it has to begin with a space, as " --clock ..." does.
        const RunResult run = RunGatefall(fmt::format("--headless --seed 5 --assets {} --script {} --trace {} --data-dir {}{}",
                                                      assets.Path().string(), file.string(), trace.string(), Data().string(), extra));
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::vector<std::string> flow;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            const auto e = nlohmann::ordered_json::parse(line);
            // An empty set drops every event; such a call is made just for the trace file it
            // leaves behind.
            if (!types.count(e["event"])) continue;
            std::string text = e["event"];
            // Field names are left out and values keep their trace order: amounts -300 and 700
            // with a reason become "CurrencyChanged -300 700 UnlockRandomCollectible". Strings go
            // in without quotes, other values as JSON text.
            for (const auto& [key, value] : e.items())
                if (key != "frame" && key != "t" && key != "event" && key != "TotalScore" && key != "LevelIndex")
                    text += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            flow.push_back(text);
        }
        return flow;
    }

    testing_support::TempFolder assets;
    testing_support::TempFolder folder;
};

TEST_F(MetaFlows, TheRateScreenFollowsTheFourthAndTheEighthLevelUntilARatingIsGiven) {
    // The saved level counts from 0, so 3 makes the first win the fourth level.
    Store(3, 0);
    std::string script = std::string("[") + kWinLevel + R"(, {"do": "press", "path": "UI/Rating/Card/Decline"}, {"do": "wait", "seconds": 2})";
    // Four more wins, levels 5 to 8. Claim is pressed after each of them, whether or not the
    // reward screen came up.
    for (int level = 5; level <= 8; ++level)
        script += std::string(", ") + kWinLevel + R"(, {"do": "press", "path": "UI/Reward/Claim/Button"}, {"do": "wait", "seconds": 3})";
    // Slots count from 0, so Slot2 is the third star and the rating is 3.
    script += R"(, {"do": "press", "path": "UI/Rating/Card/Stars/Slot2/Star"}, {"do": "press", "path": "UI/Rating/Card/Submit"},
                 {"do": "wait", "seconds": 1}])";
    const auto flow = Play(script, {"LevelSummaryFinished", "RatingSubmitted", "UrlOpened"});
    // Levels 4 to 8; the reward screen, when it comes, closes with a second LevelSummaryFinished.
    ASSERT_GE(flow.size(), 7u);
    // Five wins give at least five summaries, and the link and the rating make seven. Counting
    // from the end keeps the check independent of how many reward screens added a summary.
    EXPECT_EQ(flow[flow.size() - 2], "UrlOpened mailto:support@gatefall.example.com?subject=Gatefall%20Feedback&body=Send%20us%20some%20feedback.");
    EXPECT_EQ(flow.back(), "RatingSubmitted 3");
    EXPECT_EQ(std::count(flow.begin(), flow.end(), "RatingSubmitted 3"), 1);
    EXPECT_EQ(StoredInt("Rated"), 1);
}

TEST_F(MetaFlows, FiveStarsAtTheFourthLevelOpenTheStorePage) {
    Store(3, 0);
    const auto flow = Play(std::string("[") + kWinLevel + R"(, {"do": "press", "path": "UI/Rating/Card/Stars/Slot4/Star"},
        {"do": "press", "path": "UI/Rating/Card/Submit"}, {"do": "wait", "seconds": 1}])",
                           {"LevelFinished", "LevelSummaryFinished", "RatingSubmitted", "UrlOpened"});
    EXPECT_THAT(flow, ElementsAre("LevelFinished Completed", "LevelSummaryFinished",
                                  "UrlOpened https://play.google.com/store/apps/details?id=com.ostra.gatefall", "RatingSubmitted 5"));
}

const std::set<std::string> kUnlockFlow = {"CurrencyChanged", "CollectionElementFeatured", "CollectibleUnlocked"};

// The last wait of 5 seconds outlasts the four seconds of jumping, so the unlock falls inside the
// run.
constexpr const char* kOpenAndUnlock = R"([{"do": "wait", "frames": 20}, {"do": "press", "path": "UI/Home/Collection"},
    {"do": "wait", "seconds": 1}, {"do": "press", "path": "UI/Collection/Card/Unlock"}, {"do": "wait", "seconds": 5}])";

TEST_F(MetaFlows, ARandomUnlockPaysOnceJumpsForFourSecondsAndUnlocksOneOfTheLockedBalls) {
    Store(0, 1000);
    const auto flow = Play(kOpenAndUnlock, kUnlockFlow);
    // Opening features the first currency ball; the press pays; 22 jumps among the three; the unlock.
    ASSERT_EQ(flow.size(), 1u + 1u + 22u + 2u);
    EXPECT_EQ(flow[0], "CollectionElementFeatured MintBall");
    EXPECT_EQ(flow[1], "CurrencyChanged -300 700 UnlockRandomCollectible");
    const std::string unlocked = flow[flow.size() - 2];
    // rfind from position 0 is a prefix test. It is an assertion because the id is cut off right
    // after that prefix.
    ASSERT_EQ(unlocked.rfind("CollectibleUnlocked ", 0), 0u) << unlocked;
    const std::string id = unlocked.substr(std::string("CollectibleUnlocked ").size());
    EXPECT_THAT(id, testing::AnyOf("MintBall", "CoralBall", "NightBall"));
    EXPECT_EQ(flow.back(), "CollectionElementFeatured " + id);
    // The save began with no ball in it, so finding the quoted id shows that the unlock was
    // stored.
    EXPECT_NE(StoredText("DefaultGameState").find("\"" + id + "\""), std::string::npos);
}

TEST_F(MetaFlows, WithOneBallLeftItIsUnlockedAtOnceAndWithNoneLeftTheButtonSellsNothing) {
    Store(0, 1000, {"MintBall", "CoralBall"});
    EXPECT_THAT(Play(kOpenAndUnlock, kUnlockFlow),
                ElementsAre("CollectionElementFeatured MintBall", "CurrencyChanged -300 700 UnlockRandomCollectible",
                            "CollectibleUnlocked NightBall", "CollectionElementFeatured NightBall"));
    // Played on the save of the run above: 700 coins still cover the price of 300, so it is the
    // lack of locked balls that stops the sale.
    EXPECT_THAT(Play(kOpenAndUnlock, kUnlockFlow), ElementsAre("CollectionElementFeatured MintBall"))
        << "nothing left: no coins taken, nothing unlocked";
}

TEST_F(MetaFlows, AChosenBallPlaysTheLevelExactlyAsTheGamesOwnBall) {
    const std::string script = std::string("[") + kWinLevel + "]";
    const auto whole = [&](const std::string& skin) {
        // Both runs start from a new save with CoralBall owned, so the worn skin is the one
        // difference between them.
        std::filesystem::remove_all(Data());
        Store(0, 0, {"CoralBall"}, skin);
        Play(script, {});
        return testing_support::ReadFileBytes(folder.Path() / "trace.jsonl");
    };
    const std::string plain = whole("");
    const std::string worn = whole("CoralBall");
    // Without this, two runs that both failed to finish the level could still compare equal.
    EXPECT_NE(plain.find("\"LevelResult\":\"Completed\""), std::string::npos);
    EXPECT_EQ(worn, plain) << "the same events at the same frames, to the last ball";
}

TEST_F(MetaFlows, EachStartOnASetDayTracesTheFirstSessionOfTheDayAndTheRunOfDays) {
    Store(0, 0);
    const std::string script = R"([{"do": "wait", "frames": 5}])";
    std::vector<std::string> days;
    for (const char* clock : {"2027-01-05T23:59", "2027-01-06T00:01", "2027-01-06T20:00", "2027-01-07T09:00", "2027-01-09T09:00"})
        for (const std::string& e : Play(script, {"DailyActivityDetected"}, std::string(" --clock ") + clock)) days.push_back(e);
    // Calendar days count, not hours: 23:59 to 00:01 is two minutes but raises the run from 0 to
    // 1. The second start on the 6th is not the day's first and keeps 1, the 7th gives 2, and
    // skipping the 8th puts it back to 0.
    EXPECT_THAT(days, ElementsAre("DailyActivityDetected true 0", "DailyActivityDetected true 1", "DailyActivityDetected false 1",
                                  "DailyActivityDetected true 2", "DailyActivityDetected true 0"));
    EXPECT_EQ(StoredText("LastSession"), "01/09/2027 09:00:00");

    // A script sets the day too, before the game looks at it; a clock put back starts a new run.
    const auto back = Play(R"([{"do": "clock", "at": "2027-01-03T12:00"}, {"do": "wait", "frames": 5}])", {"DailyActivityDetected"});
    EXPECT_THAT(back, ElementsAre("DailyActivityDetected true 0"));
    EXPECT_EQ(StoredText("LastSession"), "01/03/2027 12:00:00");
}

}  // namespace
