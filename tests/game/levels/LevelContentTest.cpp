// Level assets and level lists a designer got wrong are rejected where they load, with one message
// that names the file, the place and what is wrong.
#include "app/GameTypes.h"
#include "engine/core/Errors.h"
#include "game/levels/CustomLevel.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace {

using testing::HasSubstr;

// A level asset whose template is `course`, both written into a folder of assets that also holds
// the game's own ball, wall and gate templates.
std::string Level(const std::string& fields) {
    // Takes the bare inside of the fields object, without braces, so a case can add to a fragment
    // by appending text that begins with a comma. Some expected messages give a column in the
    // finished text, so even a change of spacing here can break them.
    return R"({"type": "CustomLevel", "fields": {)" + fields + "}}";
}
// Valid values that the course cases reuse, so that the course is the one thing wrong in them.
const std::string kFine = R"("levelTemplate": "levels/courses/course.json", "ballsStartCount": 4, "amountBallsToWin": 2)";
const std::string kCourse = R"({"root": {"name": "Level", "children": [
  {"name": "Gate", "template": "templates/gates/adding.json", "position": [0, 1]}
]}})";

// Each test gets its own temporary asset folder. Files are written there, the runtime is restarted
// on it, and the load either succeeds or throws a ContentError whose text is examined.
class LevelContent : public testing_support::RuntimeFixture {
protected:
    LevelContent() {
        // Component and asset types are looked up by the names in the JSON, so they have to be
        // registered before anything loads. Otherwise valid content would be rejected as well.
        gatefall::RegisterAllTypes();
        // Courses refer to gates by paths such as "templates/gates/adding.json", which are
        // resolved inside the temporary folder, so the real templates have to be there too.
        std::filesystem::copy(std::filesystem::path(GF_TEST_ASSETS) / "templates", assets.Path() / "templates",
                              std::filesystem::copy_options::recursive);
    }

    // Loads "levels/level.json" and returns the message it was rejected with, or "" when it loaded.
    std::string Rejection(const std::string& levelText, const std::string& courseText) {
        assets.Write("levels/level.json", levelText);
        assets.Write("levels/courses/course.json", courseText);
        // The restart comes after both files are written and points the runtime at this folder.
        // The runtime stays on it when the function returns, so a caller can go on loading from
        // there.
        RestartWithAssets(assets.Path());
        try {
            Rt().Assets().Load<CustomLevel>("levels/level.json");
        } catch (const engine::ContentError& error) {
            // Only ContentError counts as a rejection. Another kind of exception passes through
            // and fails the test instead of being compared as a message.
            return error.what();
        }
        return "";
    }

    testing_support::TempFolder assets;
};

// This is the control for the cases below: with the same helpers and valid text nothing is
// rejected, so their rejections come from the one thing each changes.
TEST_F(LevelContent, AWellMadeLevelLoads) {
    EXPECT_EQ(Rejection(Level(kFine), kCourse), "");
    const auto level = Rt().Assets().Load<CustomLevel>("levels/level.json");
    EXPECT_EQ(level->ballsStartCount, 4);
    EXPECT_EQ(level->amountBallsToWin, 2);
    // The root's name comes from the course file, which shows that the template was resolved and
    // not merely accepted as a path.
    EXPECT_EQ(level->levelTemplate->Root().Name(), "Level");
}

struct BadLevel {
    const char* name;
    std::string level;
    std::string course;
    std::string message;  // the whole place and problem, after the file name
};

void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }

class BadLevels : public LevelContent, public testing::WithParamInterface<BadLevel> {};

// A substring match, so text around the expected part is allowed. DivisorZero uses this: its
// message stops after the field's name and leaves the reason open.
TEST_P(BadLevels, AreRejectedNamingFileAndPlace) {
    EXPECT_THAT(Rejection(GetParam().level, GetParam().course), HasSubstr(GetParam().message));
}

// Just the template field, for cases that supply their own counts. Its length matters to
// CountBeyondDouble: the wrapper takes 35 columns, and this field with the next key brings 1e400
// to column 102, the place named in the message.
const std::string kTemplate = R"("levelTemplate": "levels/courses/course.json")";

// The first cases break the level file, the next ones the course, and the last four are about
// numbers and null. Each number case passes a different limit: 1e400 does not fit a double and
// fails in the parser, 4294967296 is 2^32 and parses but does not fit the 32-bit count, and 1e39
// fits a double but not a float. In MalformedCourse, column 27 is the second of the two commas. A
// fault in a nested template is reported at the place that refers to it, followed by the inner
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevels,
    testing::Values(
        BadLevel{"NoBallToWin", Level(kTemplate + R"(, "ballsStartCount": 4, "amountBallsToWin": 0)"), kCourse,
                 "levels/level.json: fields.amountBallsToWin: must be at least 1, found 0"},
        BadLevel{"NegativeStart", Level(kTemplate + R"(, "ballsStartCount": -1, "amountBallsToWin": 1)"), kCourse,
                 "levels/level.json: fields.ballsStartCount: must be 0 or more, found -1"},
        BadLevel{"NoTemplate", Level(R"("ballsStartCount": 4, "amountBallsToWin": 1)"), kCourse,
                 "levels/level.json: fields.levelTemplate: a level needs a levelTemplate"},
        BadLevel{"MissingTemplate", Level(R"("levelTemplate": "levels/courses/gone.json", "amountBallsToWin": 1)"),
                 kCourse,
                 "levels/level.json: fields.levelTemplate: template \"levels/courses/gone.json\" cannot be used: "
                 "levels/courses/gone.json: file not found"},
        BadLevel{"UnknownField", Level(kFine + R"(, "_note": "first level")"), kCourse,
                 "levels/level.json: fields._note: unknown field \"_note\" of CustomLevel"},
        BadLevel{"UnknownGateType", Level(kFine),
                 R"({"root": {"name": "Level", "children": [{"name": "Gate", "components": [{"type": "BallsTeleport"}]}]}})",
                 "levels/courses/course.json: root.children[0].components[0].type: unknown component type \"BallsTeleport\""},
        BadLevel{"UnknownGateTemplate", Level(kFine),
                 R"({"root": {"name": "Level", "children": [{"template": "templates/gates/teleport.json"}]}})",
                 "levels/courses/course.json: root.children[0].template: template \"templates/gates/teleport.json\" "
                 "cannot be used: templates/gates/teleport.json: file not found"},
        BadLevel{"UnknownGateField", Level(kFine),
                 R"({"root": {"name": "Level", "children": [{"template": "templates/gates/adding.json",
                     "components": [{"type": "BallsAdding", "fields": {"countBall": 3}}]}]}})",
                 "levels/courses/course.json: root.children[0].components[0].fields.countBall: unknown field "
                 "\"countBall\" of BallsAdding"},
        BadLevel{"DivisorZero", Level(kFine),
                 R"({"root": {"name": "Level", "children": [{"template": "templates/gates/divide.json",
                     "components": [{"type": "BallsDivide", "fields": {"countBalls": 0}}]}]}})",
                 "levels/courses/course.json: Level/DivideGate (BallsDivide.countBalls): "},
        BadLevel{"MalformedCourse", Level(kFine), "{\"root\": {\"name\": \"Level\",,}}",
                 "levels/courses/course.json: line 1, column 27: malformed JSON"},
        BadLevel{"CountBeyondDouble", Level(kTemplate + R"(, "ballsStartCount": 1e400, "amountBallsToWin": 1)"), kCourse,
                 "levels/level.json: line 1, column 102: malformed JSON (number overflow parsing '1e400')"},
        BadLevel{"CountBeyondInt", Level(kTemplate + R"(, "ballsStartCount": 4294967296, "amountBallsToWin": 1)"), kCourse,
                 "levels/level.json: fields.ballsStartCount: expected a whole number, found 4294967296"},
        BadLevel{"GateBeyondFloat", Level(kFine),
                 R"({"root": {"name": "Level", "children": [{"template": "templates/gates/adding.json", "position": [0, 1e39]}]}})",
                 "levels/courses/course.json: root.children[0].position[1]: expected a number within +-3.4e38, found 1e+39"},
        BadLevel{"NullGateTemplate", Level(kFine),
                 R"({"root": {"name": "Level", "children": [{"name": "Gate", "template": null}]}})",
                 "levels/courses/course.json: root.children[0].template: expected a template path, found null"}),
    [](const auto& info) { return std::string(info.param.name); });

// The level list in the scene: a curve whose keys go back in time is rejected at the key.
TEST_F(LevelContent, ACurveOutOfOrderIsRejectedAtItsKey) {
    // The key times run 0, 5, 3, so the third key is the first to go back, and the message has to
    // name index 2, counted from 0.
    assets.Write("scenes/main.json", R"({"objects": [{"name": "LevelManager", "components": [{"type": "LevelManager",
        "fields": {"_difficultyCurve": [{"time": 0, "value": 0.1}, {"time": 5, "value": 0.5}, {"time": 3, "value": 1}]}}]}]})");
    RestartWithAssets(assets.Path());
    try {
        Rt().LoadScene("scenes/main.json");
        // Reached only when no exception was thrown. FAIL returns from the test, so a scene that
        // loads cannot pass unnoticed.
        FAIL() << "the scene loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("scenes/main.json: objects[0].components[0].fields._difficultyCurve[2].time: "
                                            "keys must be in increasing time order"));
    }
}

}  // namespace
