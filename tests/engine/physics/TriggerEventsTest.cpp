// Trigger enter and leave: delivered after the step to both parties, once per pair of colliders,
// and never a "leave" for a ball that was removed inside (a gate acting on it would count a ghost).
#include "engine/core/Template.h"
#include "engine/physics/EdgeCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace physics_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TriggerEventsTest : public PhysicsTest {};

TEST_F(TriggerEventsTest, BothPartiesHearEnterAndLeaveAfterTheStep) {
    GameObject* gate = Box("Gate", {0, 0}, {2, 0.5f}, true);
    GameObject* ball = Ball("Ball", {0, 1});
    Probe* atGate = Listen(gate);
    Probe* atBall = Listen(ball);
    Seconds(1.5f);  // through the frame loop's fixed steps

    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_THAT(atBall->Lines(), ElementsAre("enter Gate", "exit Gate"));
    ASSERT_EQ(atBall->heard.size(), 2u);
    // Transforms are in step with the bodies when the callbacks run: the ball stands where it touches.
    EXPECT_LE(std::abs(atBall->heard[0].ownPosition.y), 0.25f + 0.1f);
    EXPECT_GE(std::abs(atBall->heard[1].ownPosition.y), 0.25f + 0.1f);
}

TEST_F(TriggerEventsTest, ColliderOnAChildIsHeardByItsObjectAndByTheBodysObject) {
    Box("Gate", {0, 0}, {2, 0.5f}, true);
    GameObject* ball = Make("Ball", {0, 1});
    ball->AddComponent<Rigidbody2D>();
    GameObject* shell = Make("Shell", {0, 1}, &ball->GetTransform());
    shell->AddComponent<CircleCollider2D>()->radius = 0.1f;
    Probe* atBall = Listen(ball);
    Probe* atShell = Listen(shell);
    Steps(30);
    EXPECT_THAT(atBall->Lines(), ElementsAre("enter Gate"));
    EXPECT_THAT(atShell->Lines(), ElementsAre("enter Gate"));
}

enum class Removal { Destroy, DestroyImmediate, Deactivate, DisableCollider, DestroyTrigger };

class RemovedInsideTest : public TriggerEventsTest, public testing::WithParamInterface<Removal> {};

TEST_P(RemovedInsideTest, NobodyLeaves) {
    world.SetGravity({0, 0});
    GameObject* gate = Box("Gate", {0, 0}, {2, 2}, true);
    GameObject* ball = Ball("Ball", {0, 0});
    Probe* atGate = Listen(gate);
    Probe* atBall = Listen(ball);
    Frames(3);
    ASSERT_THAT(atGate->Lines(), ElementsAre("enter Ball"));

    switch (GetParam()) {
        case Removal::Destroy: engine::Destroy(ball); break;
        case Removal::DestroyImmediate: engine::DestroyImmediate(ball); break;
        case Removal::Deactivate: ball->SetActive(false); break;
        case Removal::DisableCollider: ball->GetComponent<CircleCollider2D>()->SetEnabled(false); break;
        case Removal::DestroyTrigger: engine::DestroyImmediate(gate->GetComponent<BoxCollider2D>()); break;
    }
    Frames(10);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball"));
    if (GetParam() != Removal::DestroyImmediate) EXPECT_THAT(atBall->Lines(), ElementsAre("enter Gate"));
}

INSTANTIATE_TEST_SUITE_P(Each, RemovedInsideTest,
                         testing::Values(Removal::Destroy, Removal::DestroyImmediate, Removal::Deactivate,
                                         Removal::DisableCollider, Removal::DestroyTrigger));

TEST_F(TriggerEventsTest, ReactivatedInsideEntersAgain) {
    world.SetGravity({0, 0});
    Probe* atGate = Listen(Box("Gate", {0, 0}, {2, 2}, true));
    GameObject* ball = Ball("Ball", {0, 0});
    Steps(2);
    ball->SetActive(false);
    Steps(2);
    ball->SetActive(true);
    Steps(2);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball", "enter Ball"));
}

TEST_F(TriggerEventsTest, CallbackRemovingAPartyDropsItsOtherPendingCallbacks) {
    world.SetGravity({0, 0});
    // Two gates overlap where the ball appears: both enters come from the same step.
    GameObject* first = Box("First", {0, 0}, {2, 2}, true);
    GameObject* second = Box("Second", {0.5f, 0}, {2, 2}, true);
    Ball("Ball", {0.2f, 0});
    int enters = 0;
    for (GameObject* gate : {first, second})
        Listen(gate)->then = [&](const std::string& what, Collider& other) {
            ++enters;
            engine::DestroyImmediate(&other.GetGameObject());
        };
    Steps(3);
    EXPECT_EQ(enters, 1);
}

TEST_F(TriggerEventsTest, CallbacksCreateAndDestroyBodies) {
    // An adding gate in miniature: each ball leaving becomes two with its velocity.
    GameObject* gate = Box("Gate", {0, 0}, {2, 0.5f}, true);
    GameObject* original = Ball("Ball", {0, 1});
    const GameObject* pattern = original;
    int made = 0;
    Listen(gate)->then = [&](const std::string& what, Collider& other) {
        if (what != "exit" || made > 0) return;
        GameObject& ball = other.GetGameObject();
        const glm::vec2 velocity = Body(&ball).Velocity();
        for (float dx : {-0.3f, 0.3f}) {
            GameObject* copy = Instantiate(*pattern, ball.GetTransform().Position() + glm::vec3(dx, 0, 0), glm::quat(1, 0, 0, 0));
            copy->SetName("Copy");
            Body(copy).SetVelocity(velocity);
            EXPECT_EQ(Body(copy).Velocity(), velocity);
            ++made;
        }
        engine::DestroyImmediate(&ball);
    };
    Probe* floor = Listen(Box("Floor", {0, -3}, {4, 0.2f}));
    Seconds(3);
    for (auto& l : log.Lines()) ADD_FAILURE() << l.text;
    ASSERT_EQ(made, 2);
    EXPECT_FALSE(original->IsAlive());
    EXPECT_THAT(floor->Lines(), ElementsAre("hit Copy", "hit Copy"));
}

TEST_F(TriggerEventsTest, RebuiltTriggerKeepsWhatIsInside) {
    world.SetGravity({0, 0});
    GameObject* gate = Box("Gate", {0, 0}, {2, 2}, true);
    Probe* atGate = Listen(gate);
    GameObject* ball = Ball("Ball", {0, 0});
    Steps(2);
    gate->GetTransform().SetLocalScale({1.5f, 1.5f, 1});  // rebuilt before the next step
    Steps(3);
    gate->GetComponent<BoxCollider2D>()->size = {3, 3};
    gate->GetComponent<BoxCollider2D>()->ApplyFields();
    Steps(3);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball"));
    // ... and the bigger volume counts: the ball leaves where the old one would not have held it.
    Body(ball).SetVelocity({5, 0});
    Steps(10);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_GT(atGate->heard[1].ownPosition.x, -1.0f);
    EXPECT_GT(Where(ball).x, 2.25f);
}

TEST_F(TriggerEventsTest, StaticTriggerMovedByItsTransformMeetsRestingBalls) {
    // The screen-exit trigger steps down onto balls that lie still.
    Box("Floor", {0, -0.2f}, {4, 0.2f});
    GameObject* ball = Ball("Ball", {0, 0});
    Seconds(2);
    ASSERT_FALSE(Body(ball).IsAwake());
    GameObject* trigger = Box("Exit", {0, 5}, {4, 1}, true);
    Probe* atTrigger = Listen(trigger);
    Steps(2);
    trigger->GetTransform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_THAT(atTrigger->Lines(), ElementsAre("enter Ball"));
}

}  // namespace
