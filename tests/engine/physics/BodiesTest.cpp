// Bodies and transforms: velocity before and after the body exists, the kinematic switch, the
// transform following its body under a parent, game code moving objects, waking, scale, speed cap.
#include "engine/core/Template.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseName.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

using namespace engine;
using namespace physics_test;

namespace {

// Moves objects from both sides, through the Rigidbody2D and through the transform, and checks
// that the other side agrees. A test builds its objects with Ball, Box or Make, advances the world
// with Steps or Seconds, then reads places through Where and velocities through Body. Steps takes
// 0.02 second per step, so 25 steps are half a second; the expected distances are worked out from
// that. Gravity acts unless a test sets it to zero first.
class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, VelocitySetRightAfterInstantiateHolds) {
    world.SetGravity({0, 0});
    GameObject* pattern = Ball("Pattern", {0, 0});
    GameObject* copy = Instantiate(*pattern, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    Body(copy).SetVelocity({3, 1});
    EXPECT_EQ(Body(copy).Velocity(), glm::vec2(3, 1));
    Steps(10);
    EXPECT_NEAR(Where(copy).x, 5 + 3 * 10 * kStep, 1e-4f);
    EXPECT_NEAR(Where(copy).y, 1 * 10 * kStep, 1e-4f);
    EXPECT_EQ(Where(pattern), glm::vec2(0, 0));
}

// While the object is inactive a set velocity can be read back at once, but an impulse waits for
// activation: the reading stays (0, 2) until SetActive(true) makes it (1, 2).
TEST_F(BodiesTest, VelocitySetWhileInactiveAppliesWhenActivated) {
    world.SetGravity({0, 0});
    GameObject* ball = Ball("Ball", {0, 0});
    ball->SetActive(false);
    Body(ball).SetVelocity({0, 2});
    Body(ball).AddImpulse({1, 0});  // mass 1: one more unit of speed along x
    EXPECT_EQ(Body(ball).Velocity(), glm::vec2(0, 2));
    ball->SetActive(true);
    EXPECT_EQ(Body(ball).Velocity(), glm::vec2(1, 2));
    ball->SetActive(false);
    EXPECT_EQ(Body(ball).Velocity(), glm::vec2(1, 2)) << "kept while out of the world";
}

TEST_F(BodiesTest, KinematicHoldsUntilSwitchedToDynamic) {
    GameObject* piece = Ball("Piece", {0, 0});
    Rigidbody2D& body = Body(piece);
    body.SetKinematic(true);
    EXPECT_TRUE(body.IsKinematic());
    Steps(25);
    EXPECT_EQ(Where(piece), glm::vec2(0, 0)) << "gravity does not move a kinematic body";
    body.SetVelocity({1, 0});
    Steps(25);
    EXPECT_NEAR(Where(piece).x, 0.5f, 1e-4f);
    EXPECT_NEAR(Where(piece).y, 0.0f, 1e-6f);
    body.SetKinematic(false);
    EXPECT_FALSE(body.IsKinematic());
    // Half a second of free fall is about 1.23 units, enough to pass the -1 mark.
    Steps(25);
    EXPECT_LT(Where(piece).y, -1.0f) << "falls once dynamic";
}

TEST_F(BodiesTest, TransformFollowsBodyUnderARotatedScaledParent) {
    GameObject* parent = Make("Balls", {10, 5});
    parent->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* ball = Ball("Ball", {0, 0});
    ball->GetTransform().SetParent(&parent->GetTransform());
    // Set in world space after parenting: 3 above the parent becomes local x 1.5 under its quarter
    // turn and scale of 2. Falling in world space therefore shrinks local x, so a body position
    // copied straight into the local one would fail here.
    ball->GetTransform().SetPosition({10, 8, 3});
    Steps(25);
    // Half a second of free fall in world space, whatever the parent's placement.
    const glm::vec3 world3 = ball->GetTransform().Position();
    const float fall = 0.5f * 9.81f * 0.5f * 0.5f;
    EXPECT_NEAR(world3.x, 10, 1e-3f);
    // The formula gives y near 6.77; moving in steps strays a little from the exact curve, hence
    // the wider tolerance.
    EXPECT_NEAR(world3.y, 8 - fall, 0.05f);
    EXPECT_NEAR(world3.z, 3, 1e-4f) << "depth is left alone";
    EXPECT_NEAR(Body(ball).Position().y, world3.y, 1e-4f);

    // Game code moving the parent carries the ball along: the body jumps with it.
    parent->GetTransform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_NEAR(Body(ball).Position().x, 0, 1e-3f);
}

// Turns of a second at the given speed, into every quarter and past a whole turn.
class RotationTest : public BodiesTest, public testing::WithParamInterface<float> {};

TEST_P(RotationTest, ComesBackAsTheZAngle) {
    world.SetGravity({0, 0});
    GameObject* ball = Ball("Ball", {0, 0});
    // Any damping would slow the spin and leave the turn after one second short of the parameter.
    Body(ball).angularDamping = 0;
    Body(ball).ApplyFields();
    Body(ball).SetAngularVelocity(GetParam());
    Steps(50);
    // Angles a whole turn apart are equal. The remainder lies within -180 to 180, so a reading of
    // 60 for 420, or 225 for -135, counts as 0 off.
    const auto turnFromExpected = [](float degrees) { return std::remainder(degrees - GetParam(), 360.0f); };
    EXPECT_NEAR(turnFromExpected(ball->GetTransform().EulerZ()), 0, 0.5f);
    EXPECT_NEAR(turnFromExpected(Body(ball).Rotation()), 0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotationTest, testing::Values(90.0f, 179.5f, 180.5f, -135.0f, 300.0f, 420.0f),
                         [](const auto& info) { return "Degrees" + testing_support::CaseName::Number(info.param); });

// The values index the names in NameOf, so a new entry needs its name at the same position.
enum class LidOpening { SlideAside, Destroy, Deactivate };
std::string NameOf(LidOpening how) {
    static const char* names[] = {"SlideAside", "Destroy", "Deactivate"};
    return names[static_cast<int>(how)];
}
void PrintTo(LidOpening how, std::ostream* os) { *os << NameOf(how); }

class LidTest : public BodiesTest, public testing::WithParamInterface<LidOpening> {};

TEST_P(LidTest, SleepingBallsFallWhenTheLidOpens) {
    GameObject* lid = Box("Lid", {0, 0}, {2, 0.2f});
    std::vector<GameObject*> balls;
    // Centres 0.25 apart with radius 0.1 keep the balls from touching each other. They start 0.05
    // above their resting height of 0.2.
    for (int i = 0; i < 5; ++i) balls.push_back(Ball("Ball", {-0.5f + 0.25f * i, 0.25f}));
    Seconds(3);
    // Stops the test if a ball is still awake, since its fall would not prove that opening the lid
    // woke it.
    for (GameObject* ball : balls) ASSERT_FALSE(Body(ball).IsAwake()) << "resting balls fall asleep";

    switch (GetParam()) {
        // The lid is 2 wide, so at x 4 it spans 3 to 5, clear of the balls.
        case LidOpening::SlideAside: lid->GetTransform().SetPosition({4, 0, 0}); break;
        case LidOpening::Destroy: engine::Destroy(lid); break;
        case LidOpening::Deactivate: lid->SetActive(false); break;
    }
    Seconds(1);
    for (GameObject* ball : balls) EXPECT_LT(Where(ball).y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Each, LidTest, testing::Values(LidOpening::SlideAside, LidOpening::Destroy, LidOpening::Deactivate),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(BodiesTest, ScaleAppliesToShapesAndFollowsChanges) {
    GameObject* disc = Make("Disc", {0, 0});
    disc->GetTransform().SetLocalScale({2, 1, 1});
    disc->AddComponent<CircleCollider2D>()->radius = 0.5f;
    Probe* atDisc = Listen(disc);
    // Radius 0.5 times the larger scale 2 gives a circle of radius 1, not an ellipse: along y, 0.9
    // is inside and 1.1 outside.
    EXPECT_TRUE(disc->GetComponent<CircleCollider2D>()->OverlapPoint({0, 0.9f})) << "radius follows the larger axis";
    EXPECT_FALSE(disc->GetComponent<CircleCollider2D>()->OverlapPoint({0, 1.1f}));

    GameObject* plank = Box("Plank", {5, 0}, {1, 1});
    plank->GetTransform().SetLocalScale({4, 0.5f, 1});
    // A box scales on each axis separately: 4 by 0.5 around x 5 covers x 3 to 7 and y -0.25 to
    // 0.25.
    EXPECT_TRUE(plank->GetComponent<BoxCollider2D>()->OverlapPoint({6.9f, 0.2f}));
    EXPECT_FALSE(plank->GetComponent<BoxCollider2D>()->OverlapPoint({5, 0.3f}));

    disc->GetTransform().SetLocalScale({1, 1, 1});
    Steps(1);
    EXPECT_FALSE(disc->GetComponent<CircleCollider2D>()->OverlapPoint({0, 0.9f})) << "rebuilt at the new scale";
    EXPECT_TRUE(atDisc->heard.empty());
}

// A collider on a child object moves with the body, and also on its own: a paddle slid or stretched
// along a resting arm takes its new place at the next step.
TEST_F(BodiesTest, ColliderOnAChildFollowsItsOwnMovesWhileTheBodyRests) {
    struct Case {
        const char* name;
        void (*change)(Transform& paddle);
        glm::vec2 nowInside, nowOutside;
    };
    // The box is 0.2 square at x 1. Slid to x 2, it must be gone from x 1; stretched four times,
    // it covers x 0.6 to 1.4 while y still ends at 0.1, so 0.15 is outside.
    const Case cases[] = {
        {"slid", [](Transform& paddle) { paddle.SetLocalPosition({2, 0, 0}); }, {2, 0}, {1, 0}},
        {"stretched", [](Transform& paddle) { paddle.SetLocalScale({4, 1, 1}); }, {1.35f, 0}, {1, 0.15f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* arm = Make("Arm", {0, 0});
        arm->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        GameObject* paddle = Make("Paddle", {1, 0}, &arm->GetTransform());
        auto* box = paddle->AddComponent<BoxCollider2D>();
        box->size = {0.2f, 0.2f};
        Steps(1);
        ASSERT_TRUE(box->OverlapPoint({1, 0}));
        test.change(paddle->GetTransform());
        Steps(1);
        EXPECT_TRUE(box->OverlapPoint(test.nowInside));
        EXPECT_FALSE(box->OverlapPoint(test.nowOutside));
        // Removed at once, so the next case does not share the world with this arm.
        ActiveScene().DestroyImmediate(*arm);
    }
}

TEST_F(BodiesTest, SpeedIsCappedByTheWorldOrTheBody) {
    world.SetGravity({0, 0});
    world.SetMaxSpeed(10);
    GameObject* plain = Ball("Plain", {0, 0});
    GameObject* own = Ball("Own", {0, 2});
    Body(own).maxSpeed = 4;
    Body(plain).SetVelocity({50, 0});
    Body(own).SetVelocity({0, -50});
    Steps(10);
    EXPECT_NEAR(glm::length(Body(plain).Velocity()), 10, 1e-3f);
    // Ten steps at speed 10 cover 2 units. A first step taken at 50 would add 0.8, so the cap must
    // act before the body moves.
    EXPECT_NEAR(Where(plain).x, 10 * 10 * kStep, 1e-3f);
    EXPECT_NEAR(glm::length(Body(own).Velocity()), 4, 1e-3f);
    world.SetMaxSpeed(0);
    Body(plain).SetVelocity({50, 0});
    Steps(1);
    EXPECT_NEAR(Body(plain).Velocity().x, 50, 1e-3f) << "0 turns the cap off";
}

TEST_F(BodiesTest, SetMassOrMassFromShapes) {
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(Body(ball).Mass(), 1.0f);
    // Mass 0 means area times density: 2 times pi times 0.5 squared, about 1.57.
    Body(ball).mass = 0;
    ball->GetComponent<CircleCollider2D>()->density = 2;
    ball->GetComponent<CircleCollider2D>()->ApplyFields();
    Body(ball).ApplyFields();
    EXPECT_NEAR(Body(ball).Mass(), 2 * 3.14159265f * 0.25f, 1e-4f);
}

TEST_F(BodiesTest, ColliderWithoutBodyIsStaticAndRigidbodyLeavingMakesItStatic) {
    GameObject* ball = Ball("Ball", {0, 0});
    auto* collider = ball->GetComponent<CircleCollider2D>();
    EXPECT_EQ(collider->AttachedRigidbody(), &Body(ball));
    // The body is gone after this, but the collider pointer stays usable because the object and
    // its other components live on.
    engine::DestroyImmediate(&Body(ball));
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(collider->IsInWorld());
    Steps(20);
    EXPECT_EQ(Where(ball), glm::vec2(0, 0));
}

// Copies of a ball made where it stood (a multiplying gate) come apart and keep their speed.
TEST_F(BodiesTest, BallsMadeOnTheSameSpotPartAndFlyOn) {
    world.SetGravity({0, 0});
    std::vector<GameObject*> copies;
    for (int i = 0; i < 3; ++i) {
        copies.push_back(Ball("Copy" + std::to_string(i), {1, 2}, 0.1f));
        Body(copies.back()).SetVelocity({0, -3});
    }
    // Coinciding centres give no direction to push in, yet after 0.3 second the balls must be
    // nearly their full 0.2 apart.
    Steps(15);
    for (size_t a = 0; a < copies.size(); ++a) {
        EXPECT_LT(Body(copies[a]).Velocity().y, -2.0f) << copies[a]->Name();
        for (size_t b = a + 1; b < copies.size(); ++b)
            EXPECT_GT(glm::distance(Where(copies[a]), Where(copies[b])), 0.15f) << copies[a]->Name() << " and " << copies[b]->Name();
    }
}


}  // namespace
