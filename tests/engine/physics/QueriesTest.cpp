// Point and segment queries: what a pointer presses (the lid, a rope piece) and what lies along a line.
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace physics_test;
using testing::ElementsAre;

namespace {

// Places boxes and balls at known spots and compares what the world's point, segment and ray
// queries return. Point queries are checked for order as well as content, by turning the colliders
// into object names. OverlapPoint includes triggers unless told to ignore them, while
// TopmostColliderAt and Linecast skip them unless told to include them. Most tests query without
// stepping first, so colliders must be found as soon as they are created, moved or switched off.
class QueriesTest : public PhysicsTest {
protected:
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->GetGameObject().Name());
        return out;
    }
};

TEST_F(QueriesTest, OverlapPointFindsNewCollidersTopmostFirst) {
    GameObject* back = Box("Back", {0, 0}, {2, 2});
    back->GetTransform().SetPosition({0, 0, 1});
    Box("Gate", {0, 0}, {4, 4}, true);
    Box("Front", {0.5f, 0}, {2, 2});
    Box("Later", {0.5f, 0}, {2, 2});
    // Found before any step; lower z is nearer the camera, and at equal z the later one is on top.
    EXPECT_THAT(Names(world.OverlapPoint({0.2f, 0})), ElementsAre("Later", "Front", "Gate", "Back"));
    EXPECT_THAT(Names(world.OverlapPoint({0.2f, 0}, QueryTriggers::Ignore)), ElementsAre("Later", "Front", "Back"));
    // Front and Later start at x = -0.5, so -0.8 is only inside Back, from -1, and Gate, from -2.
    EXPECT_THAT(Names(world.OverlapPoint({-0.8f, 0})), ElementsAre("Gate", "Back"));
    EXPECT_TRUE(world.OverlapPoint({5, 5}).empty());
}

TEST_F(QueriesTest, TopmostColliderSkipsTriggersUnlessAsked) {
    GameObject* piece = Box("RopePiece", {0, 0}, {0.1f, 0.5f});
    GameObject* gate = Box("Gate", {0, 0}, {3, 1}, true);
    // Nearer than the piece, so the gate wins once triggers are included.
    gate->GetTransform().SetPosition({0, 0, -1});
    EXPECT_EQ(world.TopmostColliderAt({0, 0}), piece->GetComponent<Collider>());
    EXPECT_EQ(world.TopmostColliderAt({0, 0}, QueryTriggers::Include), gate->GetComponent<Collider>());
    // Inside the gate, which reaches 1.5, but past the piece, which ends at 0.05.
    EXPECT_EQ(world.TopmostColliderAt({1, 0}), nullptr);
    piece->SetActive(false);
    EXPECT_EQ(world.TopmostColliderAt({0, 0}), nullptr) << "an inactive object cannot be pressed";
}

TEST_F(QueriesTest, OverlapPointFollowsMovingBodies) {
    GameObject* ball = Ball("Ball", {0, 0}, 0.2f);
    Steps(25);
    const glm::vec2 now = Where(ball);
    EXPECT_THAT(Names(world.OverlapPoint(now)), ElementsAre("Ball"));
    // The ball has fallen by more than its radius of 0.2, so a hit here would come from a stale
    // position.
    EXPECT_TRUE(world.OverlapPoint({0, 0}).empty());
}

TEST_F(QueriesTest, LinecastHitsTheNearestSolidCollider) {
    Box("Near", {2, 0}, {0.2f, 2});
    Box("Far", {4, 0}, {0.2f, 2});
    Box("Gate", {1, 0}, {0.2f, 2}, true);
    const auto hit = world.Linecast({0, 0}, {10, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "Near");
    // Near is 0.2 thick around x = 2, so its left face is at 1.9.
    EXPECT_NEAR(hit->distance, 1.9f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 1.9f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(world.Linecast({0, 0}, {10, 0}, QueryTriggers::Include)->collider->GetGameObject().Name(), "Gate");
    // Stops between the gate, which is skipped, and the face of Near at 1.9.
    EXPECT_FALSE(world.Linecast({0, 0}, {1.5f, 0}));
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 5)) << "no direction, no ray";
    // Coming from the right, the ray meets Far at 4.1 before Near at 2.1.
    EXPECT_EQ(world.Raycast({10, 0}, {-1, 0}, 20)->collider->GetGameObject().Name(), "Far");
}

}  // namespace
