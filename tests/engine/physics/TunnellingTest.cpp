// Fast small balls by the hundred in a closed course of thin walls, ramps and triggers of the
// thinnest legal thickness: none may leave the course, and none may cross a trigger unseen.
#include "engine/core/Random.h"
#include "engine/physics/EdgeCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <map>

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kRadius = 0.15f;
constexpr float kHalfWidth = 4;
constexpr float kHeight = 60;
constexpr float kWall = 0.02f;  // walls need no thickness: balls are swept against them
constexpr float kGatesY = 49;  // right below where the balls are thrown in at top speed
constexpr float kBandY = 10;   // after a free fall that brings them back to it
constexpr int kBalls = 300;

class TunnellingTest : public PhysicsTest, public testing::WithParamInterface<uint32_t> {
protected:
    void BuildCourse() {
        Box("Floor", {0, 0}, {2 * kHalfWidth, kWall});
        Box("LeftWall", {-kHalfWidth, kHeight / 2}, {kWall, kHeight});
        Make("RightWall", {kHalfWidth, 0})->AddComponent<EdgeCollider2D>()->points = {{0, 0}, {0, kHeight}};
        Make("Ceiling", {0, kHeight})->AddComponent<EdgeCollider2D>()->points = {{-kHalfWidth, 0}, {kHalfWidth, 0}};
        Ramp("HighRamp", {-1.5f, 46}, 5, -20);
        Make("MidRamp", {0, 42})->AddComponent<EdgeCollider2D>()->points = {{kHalfWidth, 0}, {1, -0.8f}, {-1, -1.2f}};
        Ramp("LowRamp", {1.5f, 6.5f}, 5, 15);
        const float thickness = world.MinTriggerThickness(kRadius);
        band_ = Listen(Box("Band", {0, kBandY}, {2 * kHalfWidth, thickness}, true));
        // Two gates side by side: every ball goes through one of them.
        gates_[0] = Listen(Box("LeftGate", {-kHalfWidth / 2, kGatesY}, {kHalfWidth, thickness}, true));
        gates_[1] = Listen(Box("RightGate", {kHalfWidth / 2, kGatesY}, {kHalfWidth, thickness}, true));
    }
    void Ramp(const std::string& name, glm::vec2 centre, float length, float degrees) {
        GameObject* ramp = Box(name, centre, {length, kWall});
        ramp->GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
    // Thrown down faster than the top speed, from all over the top of the course.
    void DropBalls() {
        Random::InitState(GetParam());
        for (int i = 0; i < kBalls; ++i) {
            const glm::vec2 at{Random::Range(-kHalfWidth + kRadius, kHalfWidth - kRadius), Random::Range(52.0f, kHeight - kRadius)};
            GameObject* ball = Ball("Ball" + std::to_string(i), at, kRadius);
            ball->GetComponent<CircleCollider2D>()->restitution = 0.3f;
            Body(ball).SetVelocity({Random::Range(-15.0f, 15.0f), Random::Range(-45.0f, -10.0f)});
            balls_.push_back(ball);
        }
    }
    static std::map<std::string, int> Count(const std::vector<Probe*>& probes, const std::string& what) {
        std::map<std::string, int> counts;
        for (const Probe* probe : probes)
            for (const Heard& h : probe->heard)
                if (h.what == what) ++counts[h.other];
        return counts;
    }

    Probe* band_ = nullptr;
    Probe* gates_[2] = {};
    std::vector<GameObject*> balls_;
};

TEST_P(TunnellingTest, NoBallLeavesTheCourseOrSkipsATrigger) {
    BuildCourse();
    DropBalls();
    Seconds(16);

    const auto bandEnters = Count({band_}, "enter"), bandExits = Count({band_}, "exit");
    const auto gateEnters = Count({gates_[0], gates_[1]}, "enter"), gateExits = Count({gates_[0], gates_[1]}, "exit");
    int faults = 0;
    for (GameObject* ball : balls_) {
        const glm::vec2 at = Where(ball);
        const std::string& name = ball->Name();
        const auto count = [&name](const std::map<std::string, int>& counts) {
            const auto it = counts.find(name);
            return it == counts.end() ? 0 : it->second;
        };
        const bool inside = std::abs(at.x) < kHalfWidth && at.y > kWall / 2 && at.y < kHeight;
        const bool down = at.y < kBandY - 1;
        const bool sawBand = count(bandEnters) >= 1 && count(bandEnters) == count(bandExits);
        const bool sawGate = count(gateEnters) >= 1 && count(gateEnters) == count(gateExits);
        if (inside && down && sawBand && sawGate) continue;
        if (++faults > 5) continue;  // a few are enough to tell what went wrong
        ADD_FAILURE() << name << " at (" << at.x << ", " << at.y << ")" << (inside ? "" : " left the course")
                      << (down ? "" : " did not reach the bottom") << ": band entered " << count(bandEnters)
                      << ", left " << count(bandExits) << "; gates entered " << count(gateEnters) << ", left "
                      << count(gateExits);
    }
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TunnellingTest, testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

class ContinuousPieceTest : public PhysicsTest {};

TEST_F(ContinuousPieceTest, StopsABallThatWouldJumpItInOneStep) {
    world.SetGravity({0, 0});
    // A rope piece: dynamic, thin, and marked to be swept.
    GameObject* piece = Box("Piece", {0, 0}, {0.05f, 2});
    auto* body = piece->AddComponent<Rigidbody2D>();
    body->collisionDetection = CollisionDetection2D::Continuous;
    body->mass = 10;
    body->fixedRotation = true;
    body->ApplyFields();
    // 0.5 a step: from 0.3 before the piece to 0.2 past it, touching it at neither end.
    GameObject* ball = Ball("Ball", {-0.8f, 0}, kRadius);
    Probe* atPiece = Listen(piece);
    Body(ball).SetVelocity({world.MaxSpeed(), 0});
    Steps(20);
    EXPECT_LT(Where(ball).x, Where(piece).x);
    EXPECT_THAT(atPiece->Lines(), testing::ElementsAre("hit Ball"));
}

}  // namespace
