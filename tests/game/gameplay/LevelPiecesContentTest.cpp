// Pieces of a course that cannot work with their designer-set values make the level they are in
// fail to load, with one message naming the course file, the piece and the field; a dividing gate
// that reaches play some other way lets every ball through instead of dividing by zero.
#include "engine/core/AssetStore.h"
#include "game/gameplay/BallsDivide.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gmock/gmock.h>

using namespace gameplay_test;
using testing::HasSubstr;

namespace {

// Builds a tiny level on disk around one piece under test, loads it through a real asset store,
// and checks either that a level comes back or that the load throws an error with the expected
// text. Each case supplies the piece's JSON and the message parts to look for, and LoadLevel wraps
// that JSON in a ball template, a level file and a course. These cases need only the registered
// types and a folder, with no running game. The last test takes the other route: it builds a gate
// in code, so no course file is loaded, and drops balls through it in a running world.
struct PieceCase {
    const char* name;
    // Pasted as it stands between the brackets of the components array, so it may also be several
    // entries separated by commas, as in the rope cases that put a collider and a drawing before
    // the RopePart.
    std::string component;  // the piece's one component entry, as the course file holds it
    // Empty when the level loads; otherwise what the message says about the field.
    std::string field;
    // Matched as a substring, so a fragment such as "found -3" is enough.
    std::string problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class LevelPiecesTest : public testing::TestWithParam<PieceCase> {
protected:
    LevelPiecesTest() { RegisterTypes(); }

    // A level whose course holds the piece, in a folder of its own.
    std::shared_ptr<CustomLevel> LoadLevel(const std::string& component) {
        // A name and a tag are enough here: the ball only has to be there for cases whose
        // ballTemplate refers to it, and no ball is dropped.
        folder.Write("templates/ball.json", R"({"root": {"name": "Ball", "tag": "Ball"}})");
        folder.Write("levels/level.json", R"({"type": "CustomLevel", "fields": {"levelTemplate": "levels/course.json",
                                              "ballsStartCount": 3, "amountBallsToWin": 1}})");
        // Wall, A and B are there for the trampoline cases to refer to by path, such as
        // "Course/A"; renaming them or the root breaks those cases and the "Course/Piece" check.
        folder.Write("levels/course.json", R"({"root": {"name": "Course", "children": [
                         {"name": "Wall"}, {"name": "A"}, {"name": "B"},
                         {"name": "Piece", "components": [)" + component + "]}]}}");
        engine::AssetStore store(folder.Path());
        return store.Load<CustomLevel>("levels/level.json");
    }

    testing_support::TempFolder folder;
};

TEST_P(LevelPiecesTest, APieceThatCannotWorkRejectsItsLevelNamingFilePieceAndField) {
    const PieceCase& c = GetParam();
    // An empty field marks a case that must load; its problem text is then not looked at.
    if (c.field.empty()) {
        EXPECT_NE(LoadLevel(c.component), nullptr);
        return;
    }
    try {
        LoadLevel(c.component);
        // Reached only when the load returns normally. An exception of another type is not caught
        // below, and GoogleTest reports it as a failure.
        FAIL() << "the level was accepted";
    } catch (const engine::ContentError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, HasSubstr("levels/course.json"));
        EXPECT_THAT(message, HasSubstr("Course/Piece"));
        EXPECT_THAT(message, HasSubstr(c.field));
        EXPECT_THAT(message, HasSubstr(c.problem));
    }
}

// In the partly covered rope, the collider is 0.7 high and offset by 0.25, so it spans -0.10 to
// 0.60, while the 1.3 high drawing spans -0.65 to 0.65: the lower part is left bare. Each name
// becomes part of a test name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Course, LevelPiecesTest,
    testing::Values(
        PieceCase{"DivideByZero", R"({"type": "BallsDivide", "fields": {"countBalls": 0}})", "BallsDivide.countBalls",
                  "must be at least 1 (the divisor), found 0"},
        PieceCase{"DivideByMinusThree", R"({"type": "BallsDivide", "fields": {"countBalls": -3}})",
                  "BallsDivide.countBalls", "found -3"},
        PieceCase{"DivideByOne", R"({"type": "BallsDivide", "fields": {"countBalls": 1}})", "", ""},
        PieceCase{"DivideByFour", R"({"type": "BallsDivide", "fields": {"countBalls": 4}})", "", ""},
        PieceCase{"AddingWithoutBall", R"({"type": "BallsAdding", "fields": {"countBalls": 2}})",
                  "BallsAdding.ballTemplate", "needs the ball to create"},
        PieceCase{"AddingWithBall", R"({"type": "BallsAdding", "fields": {"ballTemplate": "templates/ball.json"}})", "", ""},
        PieceCase{"MultiplyingWithoutBall", R"({"type": "BallsMultiplier", "fields": {"count": 2}})",
                  "BallsMultiplier.ballTemplate", "needs the ball to create"},
        PieceCase{"RopeCutOnlyOnPartOfItsDrawing",
                  R"({"type": "BoxCollider2D", "fields": {"size": [0.16, 0.7], "offset": [0, 0.25]}},
                     {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": [0.08, 1.3]}}, {"type": "RopePart"})",
                  "RopePart.cut area", "the rope is drawn 0.08 x 1.3, but no solid collider or pickable trigger"},
        PieceCase{"RopeWhoseOnlyCoverIsAPlainTrigger",
                  R"({"type": "BoxCollider2D", "fields": {"size": [0.16, 1.3], "isTrigger": true}},
                     {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": [0.08, 1.3]}}, {"type": "RopePart"})",
                  "RopePart.cut area", "covers all of it"},
        PieceCase{"RopeCoveredByAPickableTrigger",
                  R"({"type": "BoxCollider2D", "fields": {"size": [0.16, 1.3], "isTrigger": true, "pickable": true}},
                     {"type": "ShapeRenderer", "fields": {"shape": "Box", "size": [0.08, 1.3]}}, {"type": "RopePart"})",
                  "", ""},
        PieceCase{"SpawnerWithoutBall", R"({"type": "BallsSpawner", "fields": {"spawnInterval": 0.2}})",
                  "BallsSpawner.ballTemplate", "needs the ball to drop"},
        PieceCase{"SpawnerGoingBackInTime",
                  R"({"type": "BallsSpawner", "fields": {"spawnInterval": -0.5, "ballTemplate": "templates/ball.json"}})",
                  "BallsSpawner.spawnInterval", "must be 0 or more seconds, found -0.5"},
        PieceCase{"TrampolineMissingABentPose",
                  R"({"type": "Finish", "fields": {"trampolineStraight": ["Course/A", "Course/B"], "trampolineBent": ["Course/Wall"]}})",
                  "Finish.trampolineBent", "needs one pose for each of the 2 trampolineStraight parts, found 1"},
        PieceCase{"TrampolineWithAnEmptyPart",
                  R"({"type": "Finish", "fields": {"trampolineStraight": [null], "trampolineBent": ["Course/Wall"]}})",
                  "Finish.trampolineStraight", "an entry names no object"},
        PieceCase{"TrampolineWithEveryPose",
                  R"({"type": "Finish", "fields": {"trampolineStraight": ["Course/A"], "trampolineBent": ["Course/B"]}})", "",
                  ""}),
    [](const testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, ADividingGateWithoutAUsableDivisorLetsEveryBallThroughAndSaysSo) {
    auto& gate = Gate<BallsDivide>("Divide", {0, 0}, [](BallsDivide& g) { g.countBalls = 0; });
    // Checked before any frame has run: Gate sets the count while the object is inactive and then
    // wakes it, so the error must already be logged by the time Gate returns.
    EXPECT_TRUE(log.Contains("[BallsDivide] Divide: countBalls must be at least 1 (the divisor), found 0",
                             engine::LogLevel::Error));
    // Starting heights are 1.5, 2.3 and 3.1, so the balls reach the gate one after another.
    for (int i = 0; i < 3; ++i) BallAt({0, 1.5f + 0.8f * static_cast<float>(i)});
    Seconds(2);
    EXPECT_EQ(InPlay(), 3u);
    // The label shows the divisor in effect, 1, and not the 0 that was set; with 1, each ball
    // entering is the one that passes, hence three in play.
    EXPECT_EQ(gate.label->Text(), "1 / 1");
}

}  // namespace
