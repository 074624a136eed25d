// Colliders from designer data: loading from a scene file, many-cornered polygons, and shapes
// Box2D cannot take, which are left out with an error naming the object.
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <glm/gtc/constants.hpp>
#include <gmock/gmock.h>

using namespace engine;
using namespace physics_test;
using testing::HasSubstr;

namespace {

// Feeds colliders good and bad shape data and checks where a mistake surfaces. A bad shape built
// in code stays out of the world and leaves one error in the fixture's log, while an edge chain
// with an empty segment keeps its other segments. Bad values in a scene file stop the load
// instead, with a ContentError that carries the file, the place in it and the problem.
class ShapesTest : public PhysicsTest {};

TEST_F(ShapesTest, ConvexPolygonOfManyCornersIsSplitAndWhole) {
    GameObject* wheel = Make("Wheel", {0, 0});
    auto* polygon = wheel->AddComponent<PolygonCollider2D>();
    for (int i = 0; i < 20; ++i) {
        const float a = 2 * glm::pi<float>() * i / 20;
        polygon->points.push_back({std::cos(a), std::sin(a)});  // counter-clockwise
    }
    // The loop adds the corners counter-clockwise, so this tests the clockwise order. Box2D
    // polygons hold at most 8 corners by default, so 20 need several pieces.
    std::reverse(polygon->points.begin(), polygon->points.end());  // either winding
    for (int i = 0; i < 20; ++i) {
        // Half steps aim at the middle of each side, where the outline comes nearest the centre,
        // at about 0.988. A missing piece would show as a point at 0.9 that is not covered.
        const float a = 2 * glm::pi<float>() * (i + 0.5f) / 20;
        EXPECT_TRUE(polygon->OverlapPoint({0.9f * std::cos(a), 0.9f * std::sin(a)})) << i;
        EXPECT_FALSE(polygon->OverlapPoint({1.05f * std::cos(a), 1.05f * std::sin(a)})) << i;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

struct BadShape {
    const char* name;
    std::function<void(GameObject&)> add;
    const char* message;
};

void PrintTo(const BadShape& c, std::ostream* os) { *os << c.name; }

class BadShapeTest : public ShapesTest, public testing::WithParamInterface<BadShape> {};

TEST_P(BadShapeTest, IsLeftOutWithAnError) {
    GameObject* wall = Make("Wall", {0, 0});
    GetParam().add(*wall);
    Steps(1);
    // Asked for by the base type, so one test body finds whichever collider the case added.
    auto* collider = wall->GetComponent<Collider>();
    EXPECT_FALSE(collider->IsInWorld());
    // Stops here on a wrong count, because the next lines read the first entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(std::string("[Physics] ") + collider->GetType().Name() + " on 'Wall': "));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(GetParam().message));
}

// In Concave, point 2, counted from 0, is (1, 0.2), where the outline turns the other way. In Flat
// the count is enough, but the three points share one line.
INSTANTIATE_TEST_SUITE_P(
    Each, BadShapeTest,
    testing::Values(
        BadShape{"Concave", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {1, 0.2f}, {2, 1}, {0, 1}}; },
                 "not convex at point 2"},
        BadShape{"TwoPoints", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}}; },
                 "at least 3 points, found 2"},
        BadShape{"Flat", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {2, 0}}; }, "no area"},
        BadShape{"NoRadius", [](GameObject& o) { o.AddComponent<CircleCollider2D>()->radius = 0; }, "radius 0"},
        BadShape{"NegativeSize", [](GameObject& o) { o.AddComponent<BoxCollider2D>()->size = {1, -1}; }, "size must be above 0"},
        BadShape{"ZeroScale", [](GameObject& o) {
                     // Both axes are 0 because a circle follows the larger one: with one left at 1
                     // it would keep its radius.
                     o.GetTransform().SetLocalScale({0, 0, 1});
                     o.AddComponent<CircleCollider2D>();
                 }, "scaled 0"},
        BadShape{"OnePointEdge", [](GameObject& o) { o.AddComponent<EdgeCollider2D>()->points = {{0, 0}}; },
                 "an edge chain needs at least 2 points, found 1"},
        BadShape{"NegativeDensity", [](GameObject& o) { o.AddComponent<CircleCollider2D>()->density = -1; },
                 "density and friction must be 0 or above"}),
    [](const testing::TestParamInfo<BadShape>& info) { return info.param.name; });

TEST_F(ShapesTest, EdgeChainLeavesOutOnlyItsEmptySegment) {
    GameObject* wall = Make("Wall", {0, 0});
    auto* edges = wall->AddComponent<EdgeCollider2D>();
    // Points 1 and 2 coincide, so the middle segment has no length; those from -2 to 0 and from 0
    // to 2 remain.
    edges->points = {{-2, 0}, {0, 0}, {0, 0}, {2, 0}};
    GameObject* ball = Ball("Ball", {1, 1});
    // Falling 0.9 takes about 0.43 second, so the ball has landed by then, its centre one radius
    // above the chain.
    Seconds(1);
    EXPECT_TRUE(edges->IsInWorld());
    EXPECT_NEAR(Where(ball).y, 0.1f, 0.02f) << "the rest of the chain holds the ball";
    EXPECT_TRUE(log.Contains("points 1 and 2 lie on top of each other", LogLevel::Error));
}

class SceneFileTest : public testing_support::RuntimeFixture {
protected:
    // Scene files name components by type, so the types are registered before a test loads one.
    SceneFileTest() { RegisterPhysicsTypes(); }
    void Load(const std::string& text) {
        // The order matters: the world is added to the restarted runtime, and the file is written
        // before LoadScene reads it.
        RestartWithAssets(folder.Path());
        Rt().AddSystem<PhysicsWorld>();
        folder.Write("scenes/course.json", text);
        Rt().LoadScene("scenes/course.json");
    }
    testing_support::TempFolder folder;
};

TEST_F(SceneFileTest, CourseFromAFileSimulates) {
    Load(R"({"objects": [
      {"name": "Floor", "position": [0, -2], "components": [{"type": "BoxCollider2D", "fields": {"size": [6, 0.2], "friction": 0.6}}]},
      {"name": "Ramp", "components": [{"type": "EdgeCollider2D", "fields": {"points": [[-3, 0.5], [3, -0.5]]}}]},
      {"name": "Rope", "position": [2, 3], "children": [
        {"name": "Piece0", "position": [0, -0.25], "components": [
          {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
          {"type": "BoxCollider2D", "fields": {"size": [0.1, 0.5]}},
          {"type": "HingeJoint2D", "fields": {"anchor": [0, 0.25]}}]},
        {"name": "Piece1", "position": [0, -0.75], "components": [
          {"type": "HingeJoint2D", "fields": {"anchor": [0, 0.25], "connectedBody": "Rope/Piece0"}},
          {"type": "Rigidbody2D", "fields": {"collisionDetection": "Continuous"}},
          {"type": "PolygonCollider2D", "fields": {"points": [[-0.05, -0.25], [0.05, -0.25], [0.05, 0.25], [-0.05, 0.25]]}}]}]},
      {"name": "Ball", "tag": "Ball", "position": [-2, 1], "components": [
        {"type": "Rigidbody2D", "fields": {"mass": 1, "gravityScale": 1, "linearDamping": 0.1, "maxSpeed": 15}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.1, "restitution": 0.2}}]}
    ]})");
    Scene& scene = ActiveScene();
    EXPECT_TRUE(scene.Find("Rope/Piece1")->GetComponent<HingeJoint2D>()->IsConnected());
    Seconds(1);
    // The anchor of Piece1 is at 3 - 0.75 + 0.25 = 2.5, the lower end of Piece0, so the piece
    // already hangs in place and must stay there.
    EXPECT_NEAR(scene.Find("Rope/Piece1")->GetTransform().Position().y, 3 - 0.75f, 0.01f) << "hangs from the kinematic piece";
    // At x -2 the ramp is at about 0.33, so the ball first meets it with its centre near 0.43 and
    // then moves down towards the end at -0.5. Having gone through, it would lie on the floor at
    // about -1.8.
    const float ballY = scene.Find("Ball")->GetTransform().Position().y;
    EXPECT_LT(ballY, 0.5f);
    EXPECT_GT(ballY, -0.6f) << "on the ramp, not through it";
}

TEST_F(SceneFileTest, RadiusOfNoSizeNamesFileObjectAndField) {
    try {
        Load(R"({"objects": [{"name": "Level", "children": [
          {"name": "Ball", "components": [{"type": "CircleCollider2D", "fields": {"radius": -0.1}}]}]}]})");
        // Reached when Load did not throw; FAIL records the failure and leaves the test.
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "scenes/course.json");
        // The place counts indexes from 0 down through the children to the field, while the
        // problem text names the object by its scene path.
        EXPECT_EQ(error.Place(), "objects[0].children[0].components[0].fields.radius");
        EXPECT_THAT(error.Problem(), HasSubstr("'Level/Ball'"));
    }
}

TEST_F(SceneFileTest, UnknownBodyTypeNamesFileAndPlace) {
    try {
        Load(R"({"objects": [{"name": "Ball", "components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}}]}]})");
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "scenes/course.json");
        EXPECT_EQ(error.Place(), "objects[0].components[0].fields.bodyType");
        EXPECT_THAT(error.Problem(), HasSubstr("Dynamic, Kinematic, Static"));
    }
}

}  // namespace
