// The layout check on every designed level, and on small courses each broken in one way.
#include "qa/LayoutCheck.h"

#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Shared base of the two suites below. It holds a runtime with the game's types and systems in
// place, because a course can be spawned only from component types the runtime knows.
class LevelLayout : public testing_support::RuntimeFixture {
protected:
    // Types are registered once here and stay registered when the runtime is restarted; the
    // systems belong to one runtime and are added to each.
    LevelLayout() {
        gatefall::RegisterAllTypes();
        gatefall::AddGameSystems(Rt());
    }

    // Points the runtime at another assets folder. The restart comes first, then the systems go
    // into the restarted runtime, so a test must call this before it spawns from its own folder.
    void UseAssets(const fs::path& assets) {
        RestartWithAssets(assets);
        gatefall::AddGameSystems(Rt());
    }

    // Spawns the asset in the fixture's runtime and returns one message per fault found; an empty
    // list means the layout passes.
    std::vector<std::string> LayoutFaults(const std::string& asset) { return LayoutCheck::SpawnAndCheck(Rt(), asset); }
};

// The designed levels: the `_customLevels` list of the level manager in the main scene.
std::vector<std::string> DesignedLevels() {
    const fs::path scene = fs::path(GF_TEST_ASSETS) / "scenes" / "main.json";
    std::vector<std::string> levels;
    try {
        // A missing file needs no check of its own: the stream yields nothing, parsing empty input
        // throws a parse error, and the handler below turns that into an empty list.
        std::ifstream in(scene);
        const nlohmann::json json = nlohmann::json::parse(in);
        // Optional parts are read with `value` and a default, so objects without components are
        // skipped. Required ones are read with `at`, which throws, so a level manager without its
        // list is reported rather than taken for one with no levels.
        for (const nlohmann::json& object : json.at("objects"))
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "LevelManager")
                    levels = component.at("fields").at("_customLevels").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        // No levels leave the suite below without cases, which the test run reports as a failure.
        std::cerr << scene.string() << ": the designed levels cannot be read: " << error.what() << "\n";
    }
    return levels;
}

// Takes the parameter through WithParamInterface, since the base is already a test fixture;
// TestWithParam would bring in a second testing::Test.
class DesignedLevelLayout : public LevelLayout, public testing::WithParamInterface<std::string> {};

// One case per designed level, so a failure names the level and prints each of its faults.
TEST_P(DesignedLevelLayout, KeepsGatesApartAndInsideTheCourse) {
    EXPECT_THAT(LayoutFaults(GetParam()), testing::IsEmpty());
}

// The list is read while GoogleTest registers the tests, before any fixture or runtime exists,
// which is why DesignedLevels() reads the scene as plain JSON and lets no JSON exception out.
INSTANTIATE_TEST_SUITE_P(Levels, DesignedLevelLayout, testing::ValuesIn(DesignedLevels()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    // GoogleTest accepts only letters, digits and underscores in a case name, so a stem such as
    // `two-doors` becomes `two_doors`. Names must also be unique: two levels whose stems differ
    // only in punctuation would clash. The cast keeps isalnum defined for negative chars.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Small courses, each broken in one way (or a near miss that is fine), built from the game's own
// walls, gates and cup: the check must name exactly the faults listed.
const std::string kSideWalls = R"(
  {"name": "SideL", "template": "templates/wall.json", "position": [-4.35, -2], "scale": [0.3, 19, 1]},
  {"name": "SideR", "template": "templates/wall.json", "position": [4.35, -2], "scale": [0.3, 19, 1]})";
// Each funnel wall spans 3.342 x cos 26.565 = 2.99 across, so the right one covers x from about
// 1.26 to 4.24. It meets the side wall's inner face at 4.2 and roofs the counter board beside the
// cup. Cases about an uncovered board leave this string out and place the finish alone.
const std::string kCup = R"(
  {"name": "CupFunnelL", "template": "templates/wall.json", "position": [-2.75, -5.275], "scale": [3.342, 0.3, 1], "rotation": -26.565},
  {"name": "CupFunnelR", "template": "templates/wall.json", "position": [2.75, -5.275], "scale": [3.342, 0.3, 1], "rotation": 26.565},
  {"template": "levels/parts/finish.json", "position": [0, -9]})";
// Centred on (0, -2), the bounds reach from -4.6 to 4.6 across and from -12 to 8 in height. The
// side walls are a little shorter, from -11.5 to 7.5.
const std::string kBounds = R"({"type": "CourseBounds", "fields": {"size": [9.2, 20], "offset": [0, -2]}})";

// Returns one child as JSON text with a leading comma, so it can follow other children but never
// come first. `at` is a JSON array, and `extra` must bring its own leading comma, as in `,
// "rotation": 45`. Nothing is escaped.
std::string Gate(const std::string& name, const std::string& kind, const std::string& at, const std::string& extra = "") {
    return R"(, {"name": ")" + name + R"(", "template": ")" + kind + R"(", "position": )" + at + extra + "}";
}
// The expected points below follow from a gate 2.4 wide and 0.8 high: placed at x = 3.5, its right
// edge is at 4.70. A change to the template's size shifts those numbers.
const std::string kPlus = "templates/gates/adding.json";
const std::string kTimes = "templates/gates/multiplier.json";
const std::string kNarrowMinus = "levels/parts/narrow-subtract.json";

// Wraps the children in a root named Level, the first part of every path in the fault messages.
// Passing an empty `rootComponents` gives a root without bounds.
std::string Course(const std::string& children, const std::string& rootComponents = kBounds) {
    return R"({"root": {"name": "Level", "components": [)" + rootComponents + R"(], "children": [)" + children + "]}}";
}

// An empty `faults` marks a near miss that has to pass.
struct BrokenCourse {
    const char* name;
    std::string course;
    std::vector<std::string> faults;  // each the start of one fault message, after "levels/broken.json: "
};

// Lets GoogleTest print a case by its name in failure output instead of dumping the struct's
// bytes.
void PrintTo(const BrokenCourse& course, std::ostream* out) { *out << course.name; }

// Runs the check on a folder of its own holding the game's real pieces and a single level, whose
// course each test supplies.
class BrokenLayout : public LevelLayout, public testing::WithParamInterface<BrokenCourse> {
protected:
    BrokenLayout() {
        const fs::path game(GF_TEST_ASSETS);
        fs::copy(game / "templates", assets.Path() / "templates", fs::copy_options::recursive);
        // fs::copy creates the target folder but not its parents, so `levels` has to exist before
        // `levels/parts` is copied.
        fs::create_directories(assets.Path() / "levels");
        fs::copy(game / "levels" / "parts", assets.Path() / "levels" / "parts", fs::copy_options::recursive);
        // The level asset is the same in every case and only names the course file, which does not
        // exist until the test body writes it.
        assets.Write("levels/broken.json", R"({"type": "CustomLevel", "fields": {
            "levelTemplate": "levels/courses/broken.json", "ballsStartCount": 5, "amountBallsToWin": 3}})");
    }

    testing_support::TempFolder assets;
};

// Writes the course, moves the runtime to the folder, then compares the complete list of faults.
TEST_P(BrokenLayout, IsReportedNamingTheObjectsToMove) {
    assets.Write("levels/courses/broken.json", GetParam().course);
    UseAssets(assets.Path());
    // Prefix matchers let a case stop before a point that is tedious to derive, such as where a
    // turned ramp crosses a gate.
    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string& fault : GetParam().faults)
        expected.push_back(testing::StartsWith("levels/broken.json: " + fault));
    // Each fault must pair with exactly one expected text, in whatever order, so an unexpected
    // extra fault fails the case as surely as a missing one.
    EXPECT_THAT(LayoutFaults("levels/broken.json"), testing::UnorderedElementsAreArray(expected));
}

// Worked examples: Plus covers x -1.2 to 1.2 and y -0.4 to 0.4, Times at (1, 0.3) covers -0.2 to
// 2.2 and -0.1 to 0.7; their common area is centred on (0.50, 0.15). Gates 0.8 apart in height
// share only the edge y = -0.4, which is no overlap. The gate turned by 45 degrees has a bounding
// square reaching 1.13, which takes in the peg, but across its short side the peg's nearest corner
// is 1.06 from the centre and the gate ends at 0.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayout,
    testing::Values(
        BrokenCourse{"TwoGatesOverlap",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]") + Gate("Times", kTimes, "[1, 0.3]")),
                     {"gates Level/Plus and Level/Times overlap around (0.50, 0.15)"}},
        BrokenCourse{"GatesStackedEdgeToEdgeAreFine",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]") + Gate("Times", kTimes, "[0, -0.8]")),
                     {}},
        BrokenCourse{"GateReachesThroughTheSideWall",
                     Course(kSideWalls + "," + kCup + Gate("Times", kTimes, "[3.5, 0]")),
                     {"gate Level/Times overlaps the wall Level/SideR around (4.35, 0.00)",
                      "gate Level/Times lies outside the course bounds of Level at (4.70, -0.40)",
                      "gate Level/Times is not between the side walls Level/SideL and Level/SideR at (4.70, -0.40)"}},
        BrokenCourse{"GateCrossesARamp",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]") +
                            R"(, {"name": "Ramp", "template": "templates/wall.json", "position": [-1.5, 0.6],
                                  "scale": [2, 0.3, 1], "rotation": -30})"),
                     {"gate Level/Plus overlaps the wall Level/Ramp around "}},
        // The boxes' bounding rectangles overlap; the turned gate passes beside the peg.
        BrokenCourse{"TurnedGateBesideAPegIsFine",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, 0]", R"(, "rotation": 45)") +
                            R"(, {"name": "Peg", "template": "templates/wall.json", "position": [1, -0.8], "scale": [0.3, 0.3, 1]})"),
                     {}},
        BrokenCourse{"GateOnTheCupsWall",
                     Course(kSideWalls + "," + kCup + Gate("Times", kTimes, "[1.2, -8]")),
                     {"gate Level/Times overlaps the wall Level/Finish/WallR around (1.65, -8.00)"}},
        BrokenCourse{"GateBelowTheCourse",
                     Course(kSideWalls + "," + kCup + Gate("Plus", kPlus, "[0, -11.8]")),
                     {"gate Level/Plus lies outside the course bounds of Level at (-1.20, -12.20)",
                      "gate Level/Plus is not between the side walls Level/SideL and Level/SideR at (-1.20, -12.20)"}},
        BrokenCourse{"CupPastTheSideWall",
                     Course(kSideWalls + R"(, {"template": "levels/parts/finish.json", "position": [3, -9]})"),
                     {"cup Level/Finish lies outside the course bounds of Level at (4.80, -9.30)",
                      "cup Level/Finish is not between the side walls Level/SideL and Level/SideR at (4.50, -9.30)",
                      "the counter board Level/Finish/Rope/Board lies in the balls' path: nothing fixed and solid above (5.11, -6.40)"}},
        BrokenCourse{"CounterBoardUnderTheOpenSky",
                     Course(kSideWalls + R"(, {"template": "levels/parts/finish.json", "position": [0, -9]})"),
                     {"the counter board Level/Finish/Rope/Board lies in the balls' path: nothing fixed and solid above (2.11, -6.40)"}},
        BrokenCourse{"CounterBoardOverAGate",
                     Course(kSideWalls + "," + kCup + Gate("Minus", kNarrowMinus, "[3, -6.2]")),
                     {"the counter board Level/Finish/Rope/Board overlaps gate Level/Minus around (3.00, -6.50)"}},
        // A stretched parent skews a turned child: drawn as a rhombus, it collides as a box.
        BrokenCourse{"WallSkewedByItsParent",
                     Course(kSideWalls + "," + kCup + R"(, {"name": "Frame", "position": [0, 2], "scale": [3, 1, 1], "children": [
                              {"name": "Wall", "template": "templates/wall.json", "rotation": 45}]})"),
                     {"Level/Frame/Wall: its physics shape is not where its BoxCollider2D is drawn"}},
        BrokenCourse{"GateWithoutAWorkingTrigger",
                     Course(kSideWalls + "," + kCup +
                            Gate("Plus", kPlus, "[0, 0]", R"(, "components": [{"type": "BoxCollider2D", "fields": {"size": [0, 0.8]}}])")),
                     {"spawning it logged 1 error line",
                      "Level/Plus: its BoxCollider2D is not in the physics world"}},
        BrokenCourse{"RoundPost",
                     Course(kSideWalls + "," + kCup +
                            R"(, {"name": "Post", "position": [0, 1], "components": [{"type": "CircleCollider2D"}]})"),
                     {"Level/Post: its CircleCollider2D is left out of the layout check, which knows box colliders only"}},
        BrokenCourse{"NoBoundsNoSideWallsNoCup", Course(R"({"name": "Floor", "template": "templates/wall.json"})", ""),
                     {"the course root Level has no CourseBounds", "the course has 0 cups (objects with a Finish)",
                      "the course has no side wall Level/SideL"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
