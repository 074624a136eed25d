// The screens after a level, played headless through the real game: a win through the summary
// and the curtain to the next level (the advance stored for the next start), a loss revived by
// currency and then declined, and the double-coins ad answered as a well-behaved and as a
// misbehaving ad network answers, paying once and handing over once.
#include "engine/platform/SqlitePrefsStore.h"
#include "tests/scenario/GatefallRun.h"
#include "tests/support/PixelColor.h"
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

using scenario::RunGatefall;
using scenario::RunResult;
using testing::ElementsAre;

// The events of the flow after a level, as "Type Field=Value ..." (a few fields each).
const std::set<std::string> kFlow = {"LevelFinished", "PauseToggled", "LevelSummaryStarted", "LevelSummaryFinished",
                                     "RewardPanelRequested", "ReviveUsed", "ReviveDeclined", "LevelTransitionStarted",
                                     "LevelSpawned", "LevelTransitionFinished", "AdFinished"};

using testing_support::NearColor;
using testing_support::Rgb;

// A designer colour (0 to 1 a channel) as a drawn frame holds it.
Rgb Bytes(float r, float g, float b) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(r), byte(g), byte(b)};
}

// The colour of a screenshot's pixel, x and y from the top left.
Rgb PixelAt(const std::filesystem::path& png, int x, int y) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* image = stbi_load(png.string().c_str(), &width, &height, &channels, 3);
    if (!image || x >= width || y >= height) {
        ADD_FAILURE() << "cannot read " << png << " at " << x << ", " << y;
        if (image) stbi_image_free(image);
        return {-1, -1, -1};
    }
    const stbi_uc* p = image + (static_cast<size_t>(y) * width + x) * 3;
    const Rgb colour{p[0], p[1], p[2]};
    stbi_image_free(image);
    return colour;
}

class AfterLevel : public testing::Test {
protected:
    // A store with the policy accepted, the saved level, the balance and the reward progress.
    void Store(int32_t level, int32_t currency, int32_t rewardProgress = 0) const {
        std::filesystem::create_directories(Data());
        engine::SqlitePrefsStore store(Data());
        store.SetString("DefaultGameState",
                        fmt::format(R"([{{"$type": "LevelIndexSavable, Gatefall", "Value": {}}}, {{"$type": "CurrencySavable, Gatefall", "Value": {}}},
                                       {{"$type": "PolicyAcceptedSavable, Gatefall", "Value": true}},
                                       {{"$type": "RewardProgressSavable, Gatefall", "Value": {}}}])",
                                    level, currency, rewardProgress));
        store.Flush();
    }
    // The shipped assets copied into `assets`, with these fields of the local ad network changed.
    static void CopyAssetsWithAdNetwork(const testing_support::TempFolder& assets, const nlohmann::ordered_json& fields) {
        std::filesystem::copy(GF_SHIPPED_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
        const auto settings = assets.Path() / "ads" / "local-ad-network.json";
        auto json = nlohmann::ordered_json::parse(std::ifstream(settings));
        json["fields"].update(fields);
        std::ofstream(settings) << json.dump(2);
    }
    // One value of the stored progress, by its class.
    int32_t Stored(const std::string& type) const {
        const engine::SqlitePrefsStore store(Data(), engine::SqlitePrefsStore::Access::ReadOnly);
        for (const auto& e : nlohmann::json::parse(store.GetString("DefaultGameState", "[]")))
            if (e["$type"] == type + ", Gatefall") return e["Value"];
        return -1;
    }
    // The ids of the collectibles the stored progress holds as unlocked.
    std::vector<std::string> UnlockedIds() const {
        const engine::SqlitePrefsStore store(Data(), engine::SqlitePrefsStore::Access::ReadOnly);
        std::vector<std::string> ids;
        for (const auto& e : nlohmann::json::parse(store.GetString("DefaultGameState", "[]")))
            if (e["$type"] == "CollectionSavable, Gatefall")
                for (const auto& [id, unlocked] : e["Dictionary"].items()) ids.push_back(id);
        return ids;
    }
    // The colour of the ball ("Fill") in the shipped preview of the collectible with this id.
    static Rgb PreviewFill(const std::string& id) {
        const std::filesystem::path assets = GF_SHIPPED_ASSETS;
        for (const auto& file : std::filesystem::directory_iterator(assets / "collectibles")) {
            if (file.path().extension() != ".json") continue;
            const auto collectible = nlohmann::json::parse(std::ifstream(file.path()));
            if (collectible["root"]["name"] != id) continue;
            const std::string preview = collectible["root"]["components"][0]["fields"]["preview"];
            const auto picture = nlohmann::json::parse(std::ifstream(assets / preview));
            for (const auto& part : picture["root"]["children"])
                if (part["name"] == "Fill") {
                    const auto& c = part["components"][0]["fields"]["color"];
                    return Bytes(c[0].get<float>(), c[1].get<float>(), c[2].get<float>());
                }
        }
        ADD_FAILURE() << "no preview with a Fill for " << id;
        return {-1, -1, -1};
    }

    std::filesystem::path Data() const { return folder.Path() / "data"; }

    // Plays the script; the flow's events in order.
    std::vector<std::string> Play(const std::string& script, const std::string& extra = "") const {
        const auto file = folder.Write("script.json", script);
        const auto trace = folder.Path() / "trace.jsonl";
        const RunResult run = RunGatefall(fmt::format("--headless --seed 5 --script {} --trace {} --data-dir {}{}", file.string(),
                                                      trace.string(), Data().string(), extra));
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::vector<std::string> flow;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            const auto e = nlohmann::ordered_json::parse(line);
            if (!kFlow.count(e["event"])) continue;
            std::string text = e["event"];
            for (const auto& [key, value] : e.items())
                if (key != "frame" && key != "t" && key != "event" && key != "TotalScore" && key != "LevelIndex" && key != "AdType")
                    text += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            flow.push_back(text);
        }
        return flow;
    }

    testing_support::TempFolder folder;
};

constexpr const char* kPlayLevel = R"({"do": "wait", "frames": 20}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1.5},
    {"do": "press", "path": "Level/Start/Lid"})";

TEST_F(AfterLevel, AWinPaysThroughTheSummaryAndTheNextLevelFollowsTheCurtainAlsoAfterARestart) {
    Store(0, 0);
    const auto flow = Play(fmt::format(R"([{}, {{"do": "wait", "seconds": 10}}, {{"do": "press", "path": "UI/Summary/Continue/Button"}},
                                           {{"do": "wait", "seconds": 2}}])", kPlayLevel));
    EXPECT_THAT(flow, ElementsAre("LevelSpawned levels/first-drop.json", "LevelFinished Completed", "PauseToggled true",
                                  "LevelSummaryStarted", "LevelSummaryFinished", "LevelTransitionStarted",
                                  "LevelSpawned levels/plus-gate.json", "PauseToggled false", "LevelTransitionFinished"));
    EXPECT_EQ(Stored("LevelIndexSavable"), 1);
    EXPECT_EQ(Stored("CurrencySavable"), 20) << "10 balls at 2 coins a ball, paid once";
    const auto restarted = Play(R"([{"do": "wait", "frames": 3}])");
    EXPECT_THAT(restarted, ElementsAre("LevelSpawned levels/plus-gate.json"));
}

TEST_F(AfterLevel, AFullRewardProgressGoesThroughTheRewardScreenWhichHandsOverOnce) {
    Store(0, 0, 95);
    const auto screenshot = folder.Path() / "reward.png";
    const auto flow = Play(fmt::format(R"([{}, {{"do": "wait", "seconds": 10}}, {{"do": "press", "path": "UI/Summary/Continue/Button"}},
        {{"do": "wait", "seconds": 1}}, {{"do": "screenshot", "file": "{}"}}, {{"do": "press", "path": "UI/Reward/Claim/Button"}},
        {{"do": "wait", "frames": 5}}, {{"do": "press", "path": "UI/Reward/Claim/Button"}}, {{"do": "wait", "seconds": 3}}])",
                                       kPlayLevel, screenshot.string()));
    EXPECT_THAT(flow, ElementsAre("LevelSpawned levels/first-drop.json", "LevelFinished Completed", "PauseToggled true",
                                  "LevelSummaryStarted", "RewardPanelRequested", "LevelSummaryFinished", "LevelTransitionStarted",
                                  "LevelSpawned levels/plus-gate.json", "PauseToggled false", "LevelTransitionFinished"));
    EXPECT_EQ(Stored("RewardProgressSavable"), 0);
    EXPECT_EQ(Stored("LevelIndexSavable"), 1);
    // The first collectible is won (a random one of the locked reward-progress ones), not coins.
    EXPECT_EQ(Stored("CurrencySavable"), 20);
    const std::vector<std::string> won = UnlockedIds();
    ASSERT_EQ(won.size(), 1u) << "one reward for the two presses";
    // The screen showed the preview of the collectible that the claim then gave: the middle of
    // its picture (270, 440 on the 540 x 960 screen) has the colour of the preview's ball.
    EXPECT_THAT(PixelAt(screenshot, 270, 440), NearColor(PreviewFill(won.front()), 12)) << won.front() << "'s preview";
}

// A new player accepts the policy and wins the first three levels, going on from each summary:
// the third fills the reward progress, and the reward screen comes after it, not before.
TEST_F(AfterLevel, ANewPlayersFirstRewardComesAfterTheThirdLevel) {
    std::string script = R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"})";
    for (int level = 0; level < 3; ++level)
        script += fmt::format(R"(, {}, {{"do": "wait", "seconds": 10}}, {{"do": "press", "path": "UI/Summary/Continue/Button"}},
            {{"do": "wait", "seconds": 1}}, {{"do": "press", "path": "UI/Reward/Claim/Button"}}, {{"do": "wait", "seconds": 3}})", kPlayLevel);
    const auto flow = Play(script + "]");
    std::vector<std::string> handOvers;
    for (const std::string& e : flow)
        if (e.rfind("LevelFinished", 0) == 0 || e == "RewardPanelRequested") handOvers.push_back(e);
    EXPECT_THAT(handOvers, ElementsAre("LevelFinished Completed", "LevelFinished Completed", "LevelFinished Completed",
                                       "RewardPanelRequested"));
    EXPECT_EQ(Stored("LevelIndexSavable"), 3);
    EXPECT_EQ(Stored("RewardProgressSavable"), 0) << "spent on the reward screen";
    EXPECT_EQ(UnlockedIds().size(), 1u);
}

// The first rope level is lost when its rope is left alone; the revive drops the balls again,
// so the level is lost a second time, and then the offer is declined.
TEST_F(AfterLevel, ALossRevivedByCurrencyPlaysOnAndADeclineBringsTheSameLevelBack) {
    Store(3, 80);
    const auto flow = Play(fmt::format(R"([{}, {{"do": "wait", "seconds": 20}}, {{"do": "press", "path": "UI/Revive/Buttons/Currency"}},
        {{"do": "wait", "seconds": 25}}, {{"do": "press", "path": "UI/Revive/Buttons/Currency"}}, {{"do": "wait", "seconds": 1}},
        {{"do": "press", "path": "UI/Revive/Buttons/Decline"}}, {{"do": "wait", "seconds": 2}}])", kPlayLevel));
    EXPECT_THAT(flow, ElementsAre("LevelSpawned levels/first-rope.json", "LevelFinished Failed", "PauseToggled true",
                                  "PauseToggled false", "ReviveUsed", "LevelFinished Failed", "PauseToggled true",
                                  "ReviveDeclined", "LevelTransitionStarted", "LevelSpawned levels/first-rope.json",
                                  "PauseToggled false", "LevelTransitionFinished"));
    EXPECT_EQ(Stored("CurrencySavable"), 30) << "one revive paid; the second press found 30 short of 50";
    EXPECT_EQ(Stored("LevelIndexSavable"), 3);
}

// After the revive the player cuts the rope the first try missed: the new balls win the level.
TEST_F(AfterLevel, ARevivedLevelCanStillBeWon) {
    Store(3, 80);
    const auto flow = Play(fmt::format(R"([{}, {{"do": "wait", "seconds": 20}}, {{"do": "press", "path": "UI/Revive/Buttons/Currency"}},
        {{"do": "wait", "seconds": 0.5}}, {{"do": "press", "path": "Level/Door/Rope"}}, {{"do": "wait", "seconds": 15}}])", kPlayLevel));
    EXPECT_THAT(flow, ElementsAre("LevelSpawned levels/first-rope.json", "LevelFinished Failed", "PauseToggled true",
                                  "PauseToggled false", "ReviveUsed", "LevelFinished Completed", "PauseToggled true",
                                  "LevelSummaryStarted"));
    EXPECT_EQ(Stored("LevelIndexSavable"), 4);
}

// A shown ad covers the game: a scripted press of the play button under it is refused, as a
// finger's would be, and said so; the ad's own close button is pressed by its path, once its
// countdown is over; then the play button works again.
TEST_F(AfterLevel, UnderAShownAdOnlyItsCloseButtonTakesAScriptedPress) {
    const testing_support::TempFolder assets;
    CopyAssetsWithAdNetwork(assets, {{"fillRate", 1.0}});
    Store(0, 0);
    const auto script = folder.Write("script.json", R"([{"do": "wait", "seconds": 3}, {"do": "press", "path": "UI/Currency/Gain"},
        {"do": "wait", "seconds": 1}, {"do": "press", "path": "UI/Home/Play"}, {"do": "press", "path": "Level/Start/Lid"},
        {"do": "press", "path": "Overlay/Close"}, {"do": "wait", "seconds": 1}, {"do": "press", "path": "UI/Home/Play"},
        {"do": "wait", "seconds": 9}, {"do": "press", "path": "Overlay/Close"}, {"do": "wait", "seconds": 1},
        {"do": "press", "path": "Overlay/Close"}, {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 1}])");
    const auto trace = folder.Path() / "trace.jsonl";
    const RunResult run = RunGatefall(fmt::format("--headless --seed 5 --script {} --trace {} --data-dir {} --assets {}", script.string(),
                                                  trace.string(), Data().string(), assets.Path().string()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event"] == "AdFinished") events.push_back("AdFinished " + e["AdResult"].get<std::string>());
        else if (e["event"] == "LevelStartRequested" || e["event"] == "AdStarted") events.push_back(e["event"]);
    }
    EXPECT_THAT(events, ElementsAre("AdStarted", "AdFinished Watched", "AdFinished Skipped", "LevelStartRequested"))
        << "the level starts only after the ad";
    EXPECT_EQ(scenario::LinesWith(run.out, "is under a full-screen ad or the mediation debugger: the press is refused").size(), 3u)
        << "the play button twice and the lid: " << run.out;
    EXPECT_EQ(scenario::LinesWith(run.out, "the ad can be closed once its countdown is over, in ").size(), 1u) << run.out;
    EXPECT_EQ(scenario::LinesWith(run.out, "\"Overlay/Close\": no full-screen ad or mediation debugger is up to close").size(), 1u)
        << "the third press, after the ad: " << run.out;
    EXPECT_EQ(Stored("CurrencySavable"), 100) << "the coins of the watched ad";
}

struct AdFault {
    const char* name;
    const char* fault;  // as the local ad network's settings name it
    std::vector<std::string> answers;
    int32_t currency;  // stored at the end: 20 for the level, 20 more when the ad paid
};

void PrintTo(const AdFault& c, std::ostream* os) { *os << c.name; }
class DoubleCoinsAd : public AfterLevel, public testing::WithParamInterface<AdFault> {};

// The ad is watched to its end (10 s) and closed with its close button; a second later the player
// tries the continue button, which must be gone when the ad paid (the summary hands over by
// itself) and back when it did not.
TEST_P(DoubleCoinsAd, AWatchedAdPaysOnceMoreAtMostAndTheSummaryHandsOverOnce) {
    const testing_support::TempFolder assets;
    CopyAssetsWithAdNetwork(assets, {{"fault", GetParam().fault}, {"fillRate", 1.0}});

    Store(0, 0);
    const auto flow = Play(fmt::format(R"([{}, {{"do": "wait", "seconds": 10}}, {{"do": "press", "path": "UI/Summary/Multiply/Button"}},
        {{"do": "wait", "seconds": 10.5}}, {{"do": "tap", "at": [476, 896]}}, {{"do": "wait", "seconds": 1}},
        {{"do": "press", "path": "UI/Summary/Continue/Button"}}, {{"do": "wait", "seconds": 3}}])", kPlayLevel),
                           " --assets " + assets.Path().string());
    std::vector<std::string> expected = {"LevelSpawned levels/first-drop.json", "LevelFinished Completed", "PauseToggled true",
                                         "LevelSummaryStarted"};
    for (const std::string& answer : GetParam().answers) expected.push_back("AdFinished " + answer + " MultiplyCurrency");
    for (const char* rest : {"LevelSummaryFinished", "LevelTransitionStarted", "LevelSpawned levels/plus-gate.json", "PauseToggled false",
                             "LevelTransitionFinished"})
        expected.push_back(rest);
    EXPECT_EQ(flow, expected);
    EXPECT_EQ(Stored("CurrencySavable"), GetParam().currency);
}

INSTANTIATE_TEST_SUITE_P(, DoubleCoinsAd,
                         testing::Values(AdFault{"WatchedThenSkipped", "None", {"Watched", "Skipped"}, 40},
                                         AdFault{"SkippedThenWatched", "RewardAfterClose", {"Skipped", "Watched"}, 40},
                                         // The ad service passes the network's second reward on no more.
                                         AdFault{"RewardedTwice", "RewardTwice", {"Watched", "Skipped"}, 40},
                                         AdFault{"RewardNever", "RewardNever", {"Skipped"}, 20},
                                         AdFault{"CloseWithoutShow", "CloseWithoutShow", {"Skipped"}, 20},
                                         AdFault{"DisplayFails", "DisplayFails", {"NotReady"}, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a rewarded ad bought: the revive, the doubled coins, the reward claimed by ad.
struct BoughtByAd {
    const char* name;
    int32_t level, currency, rewardProgress;
    const char* beforeAd;  // the script from the level's start to the ad's button
    const char* adButton;
    const char* effect;    // the trace's event of what the ad earned
};

void PrintTo(const BoughtByAd& c, std::ostream* os) { *os << c.name; }
class AdEffect : public AfterLevel, public testing::WithParamInterface<BoughtByAd> {};

// The ad runs its 10 s countdown and is closed 10 s later. Behind it the world stands still (no
// game time passes: the revived level is not lost again, the summary does not move on), and what
// the ad earned takes effect after the close.
TEST_P(AdEffect, TakesEffectAfterTheCloseWithTheWorldStillBehindTheAd) {
    const BoughtByAd& c = GetParam();
    const testing_support::TempFolder assets;
    CopyAssetsWithAdNetwork(assets, {{"fillRate", 1.0}});
    Store(c.level, c.currency, c.rewardProgress);
    const auto script = folder.Write("script.json", fmt::format(R"([{}, {}, {{"do": "press", "path": "{}"}},
        {{"do": "wait", "seconds": 20.5}}, {{"do": "tap", "at": [476, 896]}}, {{"do": "wait", "seconds": 4}}])",
                                                                kPlayLevel, c.beforeAd, c.adButton));
    const auto trace = folder.Path() / "trace.jsonl";
    const RunResult run = RunGatefall(fmt::format("--headless --seed 5 --script {} --trace {} --data-dir {} --assets {}",
                                                  script.string(), trace.string(), Data().string(), assets.Path().string()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<nlohmann::json> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    const auto find = [&](size_t from, const std::function<bool(const nlohmann::json&)>& is) {
        for (size_t i = from; i < events.size(); ++i)
            if (is(events[i])) return i;
        return events.size();
    };
    const size_t started = find(0, [](const auto& e) { return e["event"] == "AdStarted"; });
    const size_t closed = find(started, [](const auto& e) { return e["event"] == "AdFinished" && e["AdResult"] == "Skipped"; });
    const size_t effect = find(started, [&](const auto& e) { return e["event"] == c.effect; });
    ASSERT_LT(closed, events.size()) << "the ad went up and was closed";
    ASSERT_LT(effect, events.size()) << c.effect << " never came";
    EXPECT_GT(effect, closed) << "the effect came before the ad was closed";
    EXPECT_GE(events[effect]["frame"].get<int>() - events[started]["frame"].get<int>(), 20 * 60 - 30)
        << "the ad was up 20 s: the effect came before the close";
    for (size_t i = started; i <= closed; ++i) {
        EXPECT_EQ(events[i]["t"], events[started]["t"]) << "game time passed behind the ad: " << events[i].dump();
        EXPECT_NE(events[i]["event"], "LevelFinished") << "the level went on behind the ad";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AdEffect,
    testing::Values(
        // The first rope level is lost when its rope is left alone.
        BoughtByAd{"Revive", 3, 0, 0, R"({"do": "wait", "seconds": 20})", "UI/Revive/Buttons/Ad", "ReviveUsed"},
        BoughtByAd{"DoubleCoins", 0, 0, 0, R"({"do": "wait", "seconds": 10})", "UI/Summary/Multiply/Button", "CurrencyChanged"},
        BoughtByAd{"RewardClaim", 0, 0, 95,
                   R"({"do": "wait", "seconds": 10}, {"do": "press", "path": "UI/Summary/Continue/Button"}, {"do": "wait", "seconds": 1})",
                   "UI/Reward/ClaimAd/Button", "CollectibleUnlocked"}),
    [](const auto& info) { return std::string(info.param.name); });

// Simulated ads, played by finger taps alone: "double coins", then "+100" a few frames later. The
// simulated ad takes input from the moment it starts to come in, so the second tap lands on it
// and asks for no second ad; the simulated ad answers the summary that asked, and the summary
// pays and hands over: no dead end. (A second request that does go out is refused with the "not
// ready" message: the ad panels' tests.)
TEST_F(AfterLevel, ASecondAdOfferTappedWhileAnAdComesInLandsOnTheAdAndTheFirstGoesOn) {
    Store(0, 0);
    {
        engine::SqlitePrefsStore store(Data());
        store.SetString("DefaultSettings", R"([{"$type": "FakeAdsSavable, Gatefall", "Value": true}])");
        store.Flush();
    }
    const auto script = folder.Write("script.json", fmt::format(R"([{}, {{"do": "wait", "seconds": 10}},
        {{"do": "press", "path": "UI/Summary/Multiply/Button"}}, {{"do": "wait", "frames": 6}}, {{"do": "press", "path": "UI/Currency/Gain"}},
        {{"do": "wait", "seconds": 1}}, {{"do": "press", "path": "UI/FakeAds/Rewarded/Watched"}}, {{"do": "wait", "seconds": 4}}])",
                                                                kPlayLevel));
    const auto trace = folder.Path() / "trace.jsonl";
    const RunResult run = RunGatefall(fmt::format("--headless --seed 5 --script {} --trace {} --data-dir {}", script.string(),
                                                  trace.string(), Data().string()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto e = nlohmann::json::parse(line);
        const std::string type = e["event"];
        if (type == "AdRequested" || type == "RewardedAdRefused" || type == "AdFinished")
            events.push_back(type + " " + e["SourceId"].get<std::string>() + (e.contains("AdResult") ? " " + e["AdResult"].get<std::string>() : ""));
        else if (type == "CurrencyChanged") events.push_back(type + " " + e["Reason"].get<std::string>());
        else if (type == "LevelSummaryFinished") events.push_back(type);
    }
    EXPECT_THAT(run.out, testing::HasSubstr("\"UI/Currency/Gain\" is under \"UI/FakeAds"));
    EXPECT_THAT(events, ElementsAre("CurrencyChanged LevelPayout", "AdRequested MultiplyCurrency", "AdFinished MultiplyCurrency Watched", "AdFinished MultiplyCurrency Skipped",
                                    "CurrencyChanged MultiplyCurrency", "LevelSummaryFinished"));
    EXPECT_EQ(Stored("CurrencySavable"), 40);
}

}  // namespace
