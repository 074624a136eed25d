// Contact enter between solid colliders: the impulse a ball's impact sound is gated on, once per
// pair of colliders however many shapes they touch with.
#include "engine/physics/EdgeCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace physics_test;
using testing::ElementsAre;

namespace {

class CollisionEventsTest : public PhysicsTest {};

struct ImpactCase {
    float speed;
    float floorThickness;
};

std::string NameOf(const ImpactCase& c) {
    return "Speed" + testing_support::CaseName::Number(c.speed) + "Floor" + testing_support::CaseName::Number(c.floorThickness);
}
void PrintTo(const ImpactCase& c, std::ostream* os) { *os << NameOf(c); }

class ImpactTest : public CollisionEventsTest, public testing::WithParamInterface<ImpactCase> {};

TEST_P(ImpactTest, ImpulseIsMassTimesSpeedLost) {
    world.SetGravity({0, 0});
    Probe* atFloor = Listen(Box("Floor", {0, 0}, {4, GetParam().floorThickness}));
    GameObject* ball = Ball("Ball", {0, 1});
    Probe* atBall = Listen(ball);
    Body(ball).SetVelocity({0, -GetParam().speed});
    Steps(40);

    ASSERT_THAT(atBall->Lines(), ElementsAre("hit Floor"));
    ASSERT_THAT(atFloor->Lines(), ElementsAre("hit Ball"));
    // Mass 1, no bounce: the contact takes all the speed.
    EXPECT_NEAR(atBall->heard[0].impulse, GetParam().speed, 0.1f * GetParam().speed);
    EXPECT_EQ(atFloor->heard[0].impulse, atBall->heard[0].impulse);
    EXPECT_NEAR(atBall->heard[0].normal.y, -1.0f, 1e-3f) << "from the ball towards the floor";
    EXPECT_NEAR(atFloor->heard[0].normal.y, 1.0f, 1e-3f);
}

// A fast ball that went through a thin floor in one step is put back at it: the impact that
// follows must still take all of its speed.
INSTANTIATE_TEST_SUITE_P(Speeds, ImpactTest,
                         testing::Values(ImpactCase{1, 0.5f}, ImpactCase{4, 0.5f}, ImpactCase{8, 0.5f},
                                         ImpactCase{20, 0.05f}),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(CollisionEventsTest, RollingAlongAnEdgeChainIsOneContact) {
    GameObject* ramp = Make("Ramp", {0, 0});
    ramp->AddComponent<EdgeCollider2D>()->points = {{-3, 1.5f}, {-2, 1}, {-1, 0.5f}, {0, 0}, {1, -0.5f}, {2, -1}};
    Probe* atRamp = Listen(ramp);
    GameObject* ball = Ball("Ball", {-2.8f, 1.55f});
    Seconds(2);
    EXPECT_GT(Where(ball).x, 2.0f) << "rolled off the end";
    EXPECT_THAT(atRamp->Lines(), ElementsAre("hit Ball"));
}

TEST_F(CollisionEventsTest, EdgesAreSolidFromBothSidesAndAtTheirEnds) {
    world.SetGravity({0, 0});
    GameObject* wall = Make("Wall", {0, 0});
    wall->AddComponent<EdgeCollider2D>()->points = {{0, -1}, {0, 1}};
    GameObject* fromLeft = Ball("Left", {-1, 0.5f});
    GameObject* fromRight = Ball("Right", {1, -0.5f});
    GameObject* ontoTop = Ball("Top", {0, 2});
    GameObject* ontoBottom = Ball("Bottom", {0, -2});
    Body(fromLeft).SetVelocity({6, 0});
    Body(fromRight).SetVelocity({-6, 0});
    Body(ontoTop).SetVelocity({0, -6});
    Body(ontoBottom).SetVelocity({0, 6});
    Steps(30);
    EXPECT_LT(Where(fromLeft).x, 0.0f);
    EXPECT_GT(Where(fromRight).x, 0.0f);
    EXPECT_GT(Where(ontoTop).y, 1.0f) << "stopped by the upper end";
    EXPECT_LT(Where(ontoBottom).y, -1.0f) << "stopped by the lower end";
}

}  // namespace
