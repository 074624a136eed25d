// `gatefall validate-levels` on small level sets: a level won without a cut, one that cannot be
// won, one won only by cutting its rope; its lines, its exit code, and the trace of its runs.
#include "app/Game.h"
#include "tests/qa/LevelAssets.h"
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::HasSubstr;

// What one run of the command left behind: its exit code and everything it printed on each stream.
struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

class LevelValidation : public testing::Test {
protected:
    // Calls RunGame with the command line a shell would pass, with `options` after the assets
    // folder.
    CommandRun Validate(const std::vector<std::string>& options) {
        std::vector<std::string> args = {"gatefall", "validate-levels", "--assets", assets.Path().string()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        // The pointers refer to the strings in `args`, so `args` must be complete before this loop
        // and outlive the call.
        for (std::string& arg : args) argv.push_back(arg.data());
        // Both streams are captured around the call alone, and each capture must be ended before
        // the next Validate can start one.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = gatefall::RunGame(static_cast<int>(argv.size()), argv.data());
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        return {code, out, err};
    }

    // Lies in the temporary folder, so tests neither share a trace nor leave one behind.
    std::string TraceFile() const { return (assets.Path() / "trace.jsonl").string(); }

    // The traced runs, each from its LevelSpawned on: the level events only.
    std::vector<std::vector<Json>> TracedRuns() const {
        // The trace holds one JSON object per line, with all runs one after another. A
        // LevelSpawned opens a new run, and whatever comes before the first one is dropped.
        std::vector<std::vector<Json>> runs;
        std::ifstream in(TraceFile());
        std::string line;
        while (std::getline(in, line)) {
            const Json event = Json::parse(line);
            const std::string type = event["event"];
            if (type == "LevelSpawned") runs.emplace_back();
            // Other events are left out because the tests address a run by position: 0 is
            // LevelSpawned, 1 is LevelStarted, and the scores and the decision follow.
            const bool levelEvent = type == "LevelSpawned" || type == "LevelStarted" || type == "ScoreAdded" ||
                                    type == "LevelWin" || type == "LevelFailed" || type == "LevelFinished";
            if (levelEvent && !runs.empty()) runs.back().push_back(event);
        }
        return runs;
    }

    // Reduces a run to its event names, for tests where only the sequence matters.
    static std::vector<std::string> Types(const std::vector<Json>& run) {
        std::vector<std::string> types;
        for (const Json& event : run) types.push_back(event["event"]);
        return types;
    }

    // Returns the first line that begins with `start`, or an empty string when there is none,
    // which a test can also use to show that a level was not reported. Callers end `start` with a
    // space so that `level 1 ` does not match level 10.
    static std::string Line(const std::string& out, const std::string& start) {
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line))
            if (line.rfind(start, 0) == 0) return line;
        return "";
    }

    LevelAssets assets;
};

// The events of a run after LevelSpawned and LevelStarted: ScoreAdded counting up by one, the
// decision, and LevelFinished with `result` two seconds of game time after the decision. After a
// win the cup still counts the balls that land before the finish (and a gate may still take the
// last ball in play, which changes nothing). Returns the balls landed.
int ExpectFinish(const std::vector<Json>& run, const std::string& decision, const std::string& result) {
    // ASSERT macros work only in functions returning void, so the size is expected here and then
    // tested again to leave early. The -1 equals no real count, so the caller's comparison fails
    // too.
    EXPECT_GE(run.size(), 4u);
    if (run.size() < 4) return -1;
    int total = 0;
    std::optional<double> decidedAt;
    // Starts after the two opening events and stops before the last one, which is checked
    // separately. In a run of four events only index 2 is visited, and it must be the decision.
    for (size_t i = 2; i + 1 < run.size(); ++i) {
        if (run[i]["event"] == "ScoreAdded") {
            // The total is raised before comparing, so the scores must read 1, 2, 3 with no gap or
            // repeat.
            EXPECT_EQ(run[i]["TotalScore"], ++total);
        } else if (!decidedAt) {
            // Only the first event that is not a score is held against `decision`; `decidedAt` is
            // then set, and later ones pass unchecked.
            EXPECT_EQ(run[i]["event"], decision);
            decidedAt = run[i]["t"].get<double>();
        }
    }
    EXPECT_TRUE(decidedAt);
    const Json& finished = run.back();
    EXPECT_EQ(finished["event"], "LevelFinished");
    EXPECT_EQ(finished["LevelResult"], result);
    // Balls counted after the decision are part of the total, so the finish must report the last
    // count, not the one at the decision.
    EXPECT_EQ(finished["TotalScore"], total);
    if (decidedAt) {
        // Both times come from the trace's game clock, so the machine's speed does not matter;
        // 0.02 s is left for the finish falling on a step.
        EXPECT_NEAR(finished["t"].get<double>() - *decidedAt, 2.0, 0.02);
    }
    return total;
}

TEST_F(LevelValidation, TellsWhichLevelsCanBeWonAndHow) {
    assets.UseLevels(Json::array({"levels/straight-win.json", "levels/minus-lose.json", "levels/door-cut-wins.json"}));
    const CommandRun run = Validate({"--plays", "0", "--trace", TraceFile()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;

    EXPECT_THAT(Line(run.out, "level 0 "),
                HasSubstr("level 0 (levels/straight-win.json): can be won with no cut; landed 6 of 5; finished at "));
    EXPECT_THAT(Line(run.out, "level 1 "), HasSubstr("level 1 (levels/minus-lose.json): CANNOT be won; landed 3 of 5;"));
    // How many land through the open door is up to the physics; at least the 6 needed, at most 5 x 2.
    const std::string door = Line(run.out, "level 2 ");
    std::smatch landed;
    ASSERT_TRUE(std::regex_search(door, landed, std::regex("can be won with cut Level/Door/Rope; landed ([0-9]+) of 6;")))
        << door;
    const int doorLanded = std::stoi(landed[1]);
    EXPECT_GE(doorLanded, 6);
    EXPECT_LE(doorLanded, 10);
    EXPECT_THAT(door, HasSubstr("[no cut: Failed 0/6 at "));
    EXPECT_THAT(door, HasSubstr("; cut Level/Door/Rope: Completed " + std::to_string(doorLanded) + "/6 at "));

    // Can win, can lose, best landed, time, margins best/worst, timing, no pass rate without
    // simulated players, winning | losing cuts.
    EXPECT_THAT(run.out, testing::ContainsRegex("\n0 +levels/straight-win.json +yes +no +6/5 +[0-9.]+s +1.20/1.20 +no +- +- +no cut \\| -\n"));
    EXPECT_THAT(run.out, testing::ContainsRegex("\n1 +levels/minus-lose.json +NO +yes +3/5 +[0-9.]+s +0.60/0.60 +no +- +- +- \\| no cut\n"));
    EXPECT_THAT(run.out, testing::ContainsRegex(fmt::format("\n2 +levels/door-cut-wins.json +yes +yes +{}/6 +[0-9.]+s +{:.2f}/0.00 +no +- +- "
                                                            "+cut Level/Door/Rope \\| no cut\n", doorLanded, doorLanded / 6.0)));
    EXPECT_THAT(run.out, HasSubstr("\n2 of 3 levels can be won\n"));

    // One traced run per try: each level without a cut, then the door level with its rope cut.
    const auto runs = TracedRuns();
    ASSERT_EQ(runs.size(), 4u);
    const char* assetsOfRuns[] = {"levels/straight-win.json", "levels/minus-lose.json", "levels/door-cut-wins.json",
                                  "levels/door-cut-wins.json"};
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_GE(runs[i].size(), 2u);
        EXPECT_EQ(runs[i][0]["CustomLevel"], assetsOfRuns[i]);
        EXPECT_EQ(runs[i][1]["event"], "LevelStarted");
        EXPECT_EQ(runs[i][1]["LevelIndex"], i < 3 ? i : 2);
    }
    EXPECT_EQ(ExpectFinish(runs[0], "LevelWin", "Completed"), 6);
    EXPECT_EQ(ExpectFinish(runs[1], "LevelFailed", "Failed"), 3);
    EXPECT_THAT(Types(runs[2]), testing::ElementsAre("LevelSpawned", "LevelStarted", "LevelFailed", "LevelFinished"));
    EXPECT_EQ(ExpectFinish(runs[3], "LevelWin", "Completed"), doorLanded);
}

TEST_F(LevelValidation, OneLevelWithTheSameSeedPlaysTheSameEveryTime) {
    assets.UseLevels(Json::array({"levels/straight-win.json", "levels/minus-lose.json", "levels/door-cut-wins.json"}));
    const CommandRun first = Validate({"--level", "2", "--seed", "9", "--trace", TraceFile()});
    std::ifstream firstTrace(TraceFile());
    const std::string firstText((std::istreambuf_iterator<char>(firstTrace)), std::istreambuf_iterator<char>());
    const CommandRun second = Validate({"--level", "2", "--seed", "9", "--trace", TraceFile()});
    std::ifstream secondTrace(TraceFile());
    const std::string secondText((std::istreambuf_iterator<char>(secondTrace)), std::istreambuf_iterator<char>());

    EXPECT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(Line(first.out, "level 0 "), "");
    EXPECT_THAT(first.out, HasSubstr("\n1 of 1 levels can be won\n"));
    EXPECT_EQ(first.out, second.out);
    EXPECT_FALSE(firstText.empty());
    EXPECT_EQ(firstText, secondText);
}

// A level that can be won but whose gate reaches into the side wall: the validator prints what its
// layout check found and the level does not pass.
TEST_F(LevelValidation, ALevelWithALayoutFaultDoesNotPass) {
    std::ifstream in(fs::path(GF_TEST_FIXTURES) / "levels" / "levels" / "courses" / "straight.json");
    Json course = Json::parse(in);
    course["root"]["children"].push_back(
        {{"name", "Plus"}, {"template", "templates/gates/adding.json"}, {"position", {4.2, 0}}});
    assets.Write("levels/courses/overlap.json", course.dump(2));
    assets.Write("levels/overlap.json", R"({"type": "CustomLevel", "fields": {"levelTemplate": "levels/courses/overlap.json",
        "ballsStartCount": 6, "amountBallsToWin": 5}})");
    assets.UseLevels(Json::array({"levels/overlap.json"}));
    const CommandRun run = Validate({});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_THAT(Line(run.out, "level 0 "), HasSubstr("can be won with no cut"));
    EXPECT_THAT(run.out, HasSubstr("\n  layout: levels/overlap.json: gate Level/Plus overlaps the wall Level/SideR around "));
    EXPECT_THAT(run.out, HasSubstr("\n1 of 1 levels can be won\n1 of 1 levels have layout faults\n"));
}

// Past the first three levels each should ask for a decision: one where every tried play wins and
// one where none does are named, one where the cut decides is not. The figures go to the JSON file
// as the table shows them, and the chart to its PNG.
TEST_F(LevelValidation, WarnsOfLevelsThatAskNoDecisionAndWritesItsFigures) {
    assets.UseLevels(Json::array({"levels/straight-win.json", "levels/straight-win.json", "levels/straight-win.json",
                                  "levels/straight-win.json", "levels/easy-cut-wins.json", "levels/late-cut-wins.json"}));
    const std::string json = (assets.Path() / "figures.json").string();
    const std::string plot = (assets.Path() / "chart" / "pack.png").string();
    const CommandRun run = Validate({"--json", json, "--plot", plot});
    EXPECT_EQ(run.exitCode, 1) << "a layout fault of the straight level" << run.out << run.err;

    EXPECT_THAT(run.out, HasSubstr("\nwarning: level 3 (levels/straight-win.json) asks for no decision: every tried play wins\n"));
    EXPECT_THAT(run.out, HasSubstr("\nwarning: level 5 (levels/late-cut-wins.json) asks for no decision: no tried play wins\n"));
    EXPECT_THAT(run.out, testing::Not(HasSubstr("warning: level 0 ")));
    EXPECT_THAT(run.out, testing::Not(HasSubstr("warning: level 4 ")));
    EXPECT_THAT(run.out, HasSubstr("\nchart: " + plot + "\n"));

    std::ifstream in(json);
    const Json figures = Json::parse(in);
    ASSERT_EQ(figures["levels"].size(), 6u);
    EXPECT_EQ(figures["plays"], 200);
    const Json& easy = figures["levels"][4];
    EXPECT_EQ(easy["asset"], "levels/easy-cut-wins.json");
    EXPECT_EQ(easy["canWin"], true);
    EXPECT_EQ(easy["canBeLost"], true);
    EXPECT_EQ(easy["asksForDecision"], true);
    EXPECT_EQ(easy["winningCuts"], Json::array({"Level/Door/Rope"}));
    EXPECT_EQ(easy["losingCuts"], Json::array({nullptr}));
    EXPECT_EQ(easy["plays"], 200);
    EXPECT_DOUBLE_EQ(easy["passRate"].get<double>(), easy["wins"].get<double>() / 200);
    EXPECT_LT(easy["passRateLow"].get<double>(), easy["passRate"].get<double>());
    EXPECT_GT(easy["passRateHigh"].get<double>(), easy["passRate"].get<double>());
    // The table's line of the level shows the same rate.
    EXPECT_THAT(run.out, testing::ContainsRegex(fmt::format("\n4 +levels/easy-cut-wins.json .* {:.0f}% +{:.0f}%-{:.0f}% ",
                                                            easy["passRate"].get<double>() * 100, easy["passRateLow"].get<double>() * 100,
                                                            easy["passRateHigh"].get<double>() * 100)));
    const Json& late = figures["levels"][5];
    EXPECT_EQ(late["canWin"], true) << "a cut at the right moment wins it";
    EXPECT_EQ(late["winningCuts"], Json::array());
    EXPECT_EQ(late["timingMatters"], true);
    EXPECT_EQ(figures["levels"][0]["timingMatters"], false);
    EXPECT_EQ(figures["levels"][0]["canBeLost"], false);

    std::ifstream png(plot, std::ios::binary);
    std::string head(8, '\0');
    png.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
}

struct FirstScreenCase {
    const char* name;
    double startY;      // where the start container stands
    double cupY;        // where the cup stands
    bool progressBar;   // the scene keeps its display of the balls still needed
    const char* warning;  // "" for none
};

void PrintTo(const FirstScreenCase& c, std::ostream* os) { *os << c.name; }

class FirstScreens : public LevelValidation, public testing::WithParamInterface<FirstScreenCase> {};

// A level's first screen shows where the balls start and where they must go: the cup, or else the
// display of the balls still needed.
TEST_P(FirstScreens, WarnWhenTheStartOrTheGoalIsNotShown) {
    std::ifstream in(fs::path(GF_TEST_FIXTURES) / "levels" / "levels" / "courses" / "straight.json");
    Json course = Json::parse(in);
    course["root"]["children"][0]["position"] = {0, GetParam().startY};
    course["root"]["children"][1]["position"] = {0, GetParam().cupY};
    assets.Write("levels/courses/seen.json", course.dump(2));
    assets.Write("levels/seen.json", R"({"type": "CustomLevel", "fields": {"levelTemplate": "levels/courses/seen.json",
        "ballsStartCount": 6, "amountBallsToWin": 5}})");
    assets.UseLevels(Json::array({"levels/seen.json"}));
    if (!GetParam().progressBar) {
        std::ifstream sceneIn(assets.Path() / "scenes" / "main.json");
        Json scene = Json::parse(sceneIn);
        std::function<void(Json&)> strip = [&](Json& object) {
            if (object.contains("components")) {
                Json kept = Json::array();
                for (const Json& component : object["components"])
                    if (component["type"] != "BallGoalProgressBar") kept.push_back(component);
                object["components"] = kept;
            }
            if (object.contains("children"))
                for (Json& child : object["children"]) strip(child);
        };
        for (Json& object : scene["objects"]) strip(object);
        assets.Write("scenes/main.json", scene.dump(2));
    }
    const CommandRun run = Validate({"--plays", "0"});
    if (*GetParam().warning)
        EXPECT_THAT(run.out, HasSubstr(std::string("\n  layout warning: levels/seen.json: ") + GetParam().warning + "\n")) << run.out << run.err;
    else
        EXPECT_THAT(run.out, testing::Not(HasSubstr("layout warning"))) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstScreens,
    testing::Values(FirstScreenCase{"AllInView", 3.5, -3, false, ""},
                    FirstScreenCase{"StartAboveTheView", 12, -3, true, "the first screen does not show the start container"},
                    FirstScreenCase{"CupBelowWithTheDisplay", 3.5, -12.5, true, ""},
                    FirstScreenCase{"CupBelowWithoutTheDisplay", 3.5, -12.5, false,
                                    "the first screen shows neither the cup nor the balls still needed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's own levels, as designed, on the curve the pack is made for: a change of the physics,
// the pieces or the simulated players that makes one of them unwinnable, too hard for the first
// session, or a level past the third that asks for no decision shows here.
TEST(DesignedLevels, EveryOneCanBeWonOnTheCurve) {
    testing_support::TempFolder folder;
    const std::string json = (folder.Path() / "figures.json").string();
    std::string arguments[] = {"gatefall", "validate-levels", "--assets", GF_TEST_ASSETS, "--json", json};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(), arguments[4].data(),
                    arguments[5].data()};
    testing::internal::CaptureStdout();
    const int code = gatefall::RunGame(6, argv);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << out;
    EXPECT_THAT(out, testing::Not(HasSubstr("\nwarning: level "))) << "every level past the third asks for a decision";
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(out, summary, std::regex("\n([0-9]+) of ([0-9]+) levels can be won\n"))) << out;
    EXPECT_EQ(summary[1], summary[2]);
    EXPECT_GE(std::stoi(summary[2]), 60);

    std::ifstream in(json);
    const Json figures = Json::parse(in);
    int hard = 0;
    for (const Json& level : figures["levels"]) {
        const int index = level["index"];
        const double rate = level["passRate"];
        EXPECT_GE(rate, index < 9 ? 0.9 : 0.15) << level["asset"];
        if (index >= 9 && rate <= 0.5) ++hard;
    }
    // About one level in five after the first session is hard.
    const int later = static_cast<int>(figures["levels"].size()) - 9;
    EXPECT_GE(hard * 6, later) << hard << " hard levels of " << later;
    EXPECT_LE(hard * 4, later) << hard << " hard levels of " << later;
}

// One setup the command must refuse. `testLevel` comes last with a default, so a case that does
// not need it can leave it out.
struct BadValidation {
    const char* name;
    std::vector<std::string> options;
    const char* course;  // written as levels/courses/bad.json, used by levels/bad.json; empty: none
    // Empty adds no second level, the text `null` adds a null entry to the list, and anything else
    // becomes the content of the file.
    const char* level;   // levels/bad.json
    const char* message;
    const char* testLevel = "";
};

void PrintTo(const BadValidation& c, std::ostream* os) { *os << c.name; }

class BadValidations : public LevelValidation, public testing::WithParamInterface<BadValidation> {};

TEST_P(BadValidations, StopWithCodeTwoAndOneClearMessage) {
    Json levels = Json::array({"levels/straight-win.json"});
    if (std::string(GetParam().level) == "null") {
        levels.push_back(nullptr);
    } else if (*GetParam().level) {
        assets.Write("levels/bad.json", GetParam().level);
        levels.push_back("levels/bad.json");
    }
    if (*GetParam().course) assets.Write("levels/courses/bad.json", GetParam().course);
    assets.UseLevels(levels, GetParam().testLevel);
    const CommandRun run = Validate(GetParam().options);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

// With a single level in the list the valid range reads `0 to 0`, so index 1 is the nearest one
// outside it. The two doors share a name, which gives both ropes the path Level/Door/Rope; as a
// cut is reported by path, it could not say which rope is meant.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadValidations,
    testing::Values(
        BadValidation{"LevelOutOfRange", {"--level", "1"}, "", "", "--level 1 is not a designed level (0 to 0)"},
        BadValidation{"NegativeLevel", {"--level", "-1"}, "", "", "--level"},
        BadValidation{"TestLevelSet", {}, "", "",
                      "scenes/main.json: LevelManager._testLevel: set to levels/minus-lose.json: every run would play it",
                      "levels/minus-lose.json"},
        BadValidation{"EmptyEntry", {}, "", "null", "scenes/main.json: LevelManager._customLevels[1]: names no level"},
        BadValidation{"BadLevelAsset", {}, "",
                      R"({"type": "CustomLevel", "fields": {"levelTemplate": "levels/courses/straight.json", "amountBallsToWin": 0}})",
                      "levels/bad.json: fields.amountBallsToWin: must be at least 1, found 0"},
        BadValidation{"TwoRopesOnePath", {},
                      R"({"root": {"name": "Level", "children": [
                           {"template": "levels/parts/start.json", "position": [0, 3.5]},
                           {"name": "Door", "template": "levels/parts/trapdoor.json", "position": [-2, 0]},
                           {"name": "Door", "template": "levels/parts/trapdoor.json", "position": [2, -2]},
                           {"template": "levels/parts/finish.json", "position": [0, -7]}]}})",
                      R"({"type": "CustomLevel", "fields": {"levelTemplate": "levels/courses/bad.json", "ballsStartCount": 2, "amountBallsToWin": 1}})",
                      "levels/courses/bad.json: Level/Door/Rope: two rope pieces have this path; give them different names"},
        BadValidation{"UnwritableTrace", {"--trace", "/nonexistent-folder/trace.jsonl"}, "", "",
                      "cannot write the trace file /nonexistent-folder/trace.jsonl"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
