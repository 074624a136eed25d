// Trigger enter and leave: delivered after the step to both parties, once per pair of colliders,
// and never a "leave" for a ball that was removed inside (a gate acting on it would count a ghost).
#include "engine/core/Template.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseName.h"

#include <glm/gtc/constants.hpp>
#include <gmock/gmock.h>

#include <map>

using namespace engine;
using namespace physics_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Puts probes on triggers, balls and a floor, runs the world, and compares the lines each probe
// recorded with the exact sequence expected. Crossing a trigger gives one enter and one exit,
// however many pieces the trigger is built from and even if it is rebuilt meanwhile. Removing
// either party while they overlap gives no exit, and coming back gives a new enter. Some probes
// carry a follow-up that destroys or creates objects inside the callback, which tests that pending
// callbacks for a removed party are dropped. Many tests turn gravity off so that only the action
// under test can end an overlap.
class TriggerEventsTest : public PhysicsTest {};

TEST_F(TriggerEventsTest, BothPartiesHearEnterAndLeaveAfterTheStep) {
    GameObject* gate = Box("Gate", {0, 0}, {2, 0.5f}, true);
    GameObject* ball = Ball("Ball", {0, 1});
    Probe* atGate = Listen(gate);
    Probe* atBall = Listen(ball);
    Seconds(1.5f);  // through the frame loop's fixed steps

    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_THAT(atBall->Lines(), ElementsAre("enter Gate", "exit Gate"));
    // The next checks index both entries, so a missing one must stop the test here.
    ASSERT_EQ(atBall->heard.size(), 2u);
    // Transforms are in step with the bodies when the callbacks run: the ball stands where it touches.
    EXPECT_LE(std::abs(atBall->heard[0].ownPosition.y), 0.25f + 0.1f);
    // Half the gate's height plus the ball's radius is 0.35: the enter is heard no farther out
    // than that, the exit no nearer.
    EXPECT_GE(std::abs(atBall->heard[1].ownPosition.y), 0.25f + 0.1f);
}

TEST_F(TriggerEventsTest, ColliderOnAChildIsHeardByItsObjectAndByTheBodysObject) {
    Box("Gate", {0, 0}, {2, 0.5f}, true);
    GameObject* ball = Make("Ball", {0, 1});
    ball->AddComponent<Rigidbody2D>();
    // Shell has no body of its own, so its circle belongs to the body on Ball, and both objects
    // must hear the gate.
    GameObject* shell = Make("Shell", {0, 1}, &ball->GetTransform());
    shell->AddComponent<CircleCollider2D>()->radius = 0.1f;
    Probe* atBall = Listen(ball);
    Probe* atShell = Listen(shell);
    Steps(30);  // falls through the gate
    EXPECT_THAT(atBall->Lines(), ElementsAre("enter Gate", "exit Gate"));
    EXPECT_THAT(atShell->Lines(), ElementsAre("enter Gate", "exit Gate"));
}

// A trigger of many corners is built from several pieces: balls shot across it at top speed, in
// every direction and lane, go from one piece to the next between two steps and must hear one
// enter and one leave.
struct Direction {
    // Must have length 1, as (0.6, 0.8) does, because it is multiplied by the top speed and by the
    // starting distance.
    glm::vec2 along;
};
// Serves both as test suffix and as printed value. GoogleTest takes only letters, digits and
// underscores in a suffix, so a plain -0.8 could not be used.
std::string NameOf(const Direction& d) {
    return "X" + testing_support::CaseName::Number(d.along.x) + "Y" + testing_support::CaseName::Number(d.along.y);
}
void PrintTo(const Direction& d, std::ostream* os) { *os << NameOf(d); }

class ManyPieceTriggerTest : public TriggerEventsTest, public testing::WithParamInterface<Direction> {};

TEST_P(ManyPieceTriggerTest, CrossingIsOneEnterAndOneLeave) {
    // Without gravity each ball keeps to its straight lane.
    world.SetGravity({0, 0});
    GameObject* gate = Make("Gate", {0, 0});
    auto* outline = gate->AddComponent<PolygonCollider2D>();
    outline->isTrigger = true;
    for (int i = 0; i < 20; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 20;
        outline->points.push_back({3 * std::cos(a), 3 * std::sin(a)});
    }
    Probe* atGate = Listen(gate);
    // The direction turned a quarter counter-clockwise: (0.6, 0.8) gives (-0.8, 0.6).
    const glm::vec2 along = GetParam().along, across{-along.y, along.x};
    constexpr int kLanes = 30;
    for (int i = 0; i < kLanes; ++i) {
        // Lanes run from -2.5 to 2.43, within the outline, whose sides come no closer to the
        // centre than about 2.96. At 0.17 apart, balls 0.1 wide do not touch each other.
        const float lane = -2.5f + 0.17f * static_cast<float>(i);
        // Shifts each start by 0 to 0.5 so that balls are caught at different places between
        // pieces: for i = 3, 1.11 leaves 0.11 and a shift of 0.055. With the 4 added below, every
        // ball starts outside the radius of 3.
        const float phase = 0.5f * std::fmod(0.37f * static_cast<float>(i), 1.0f);  // where the steps fall
        GameObject* ball = Ball("Ball" + std::to_string(i), -(4 + phase) * along + lane * across, 0.05f);
        Body(ball).SetVelocity(world.MaxSpeed() * along);
    }
    Steps(30);
    // The probe hears all lanes mixed together, so events are sorted by ball name. A ball never
    // heard gets an empty list here and fails the comparison.
    std::map<std::string, std::vector<std::string>> heard;
    for (const Heard& h : atGate->heard) heard[h.other].push_back(h.what);
    for (int i = 0; i < kLanes; ++i) EXPECT_THAT(heard["Ball" + std::to_string(i)], ElementsAre("enter", "exit")) << i;
}

INSTANTIATE_TEST_SUITE_P(Directions, ManyPieceTriggerTest,
                         testing::Values(Direction{{1, 0}}, Direction{{-1, 0}}, Direction{{0, 1}}, Direction{{0, -1}},
                                         Direction{{0.6f, 0.8f}}, Direction{{-0.8f, 0.6f}}),
                         [](const auto& info) { return NameOf(info.param); });

// The order must match the table in NameOf, which is indexed by the enum's value.
enum class Removal { Destroy, DestroyImmediate, Deactivate, DisableCollider, DestroyTrigger };
std::string NameOf(Removal how) {
    static const char* names[] = {"Destroy", "DestroyImmediate", "Deactivate", "DisableCollider", "DestroyTrigger"};
    return names[static_cast<int>(how)];
}
void PrintTo(Removal how, std::ostream* os) { *os << NameOf(how); }

class RemovedInsideTest : public TriggerEventsTest, public testing::WithParamInterface<Removal> {};

TEST_P(RemovedInsideTest, NobodyLeaves) {
    world.SetGravity({0, 0});
    GameObject* gate = Box("Gate", {0, 0}, {2, 2}, true);
    GameObject* ball = Ball("Ball", {0, 0});
    Probe* atGate = Listen(gate);
    // A Ref turns empty when its target is destroyed, whereas a raw pointer would dangle in two of
    // the cases.
    const Ref<Probe> atBall = Listen(ball);  // gone with a destroyed ball
    Frames(3);
    // The ball must be known to be inside first; otherwise a missing exit would prove nothing.
    ASSERT_THAT(atGate->Lines(), ElementsAre("enter Ball"));

    switch (GetParam()) {
        case Removal::Destroy: engine::Destroy(ball); break;
        case Removal::DestroyImmediate: engine::DestroyImmediate(ball); break;
        case Removal::Deactivate: ball->SetActive(false); break;
        case Removal::DisableCollider: ball->GetComponent<CircleCollider2D>()->SetEnabled(false); break;
        case Removal::DestroyTrigger: engine::DestroyImmediate(gate->GetComponent<BoxCollider2D>()); break;
    }
    // Extra frames give the deferred Destroy time to act and a wrong, late exit time to appear.
    Frames(10);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball"));
    // Only these two cases take the ball's probe away. In the others it lives on and must have
    // heard no exit either.
    if (GetParam() == Removal::Destroy || GetParam() == Removal::DestroyImmediate)
        EXPECT_FALSE(atBall);
    else
        EXPECT_THAT(atBall->Lines(), ElementsAre("enter Gate"));
}

INSTANTIATE_TEST_SUITE_P(Each, RemovedInsideTest,
                         testing::Values(Removal::Destroy, Removal::DestroyImmediate, Removal::Deactivate,
                                         Removal::DisableCollider, Removal::DestroyTrigger),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(TriggerEventsTest, ReactivatedInsideEntersAgain) {
    world.SetGravity({0, 0});
    Probe* atGate = Listen(Box("Gate", {0, 0}, {2, 2}, true));
    GameObject* ball = Ball("Ball", {0, 0});
    Steps(2);
    ball->SetActive(false);
    Steps(2);
    ball->SetActive(true);
    Steps(2);
    // Two enters with no exit between them: deactivating is silent, but it also forgets the
    // overlap, so the return counts as new.
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball", "enter Ball"));
}

TEST_F(TriggerEventsTest, CallbackRemovingAPartyDropsItsOtherPendingCallbacks) {
    world.SetGravity({0, 0});
    // Two gates overlap where the ball appears: both enters come from the same step.
    GameObject* first = Box("First", {0, 0}, {2, 2}, true);
    // Covers x from -0.5 to 1.5 and First from -1 to 1, so the ball at 0.2 is inside both.
    GameObject* second = Box("Second", {0.5f, 0}, {2, 2}, true);
    Ball("Ball", {0.2f, 0});
    int enters = 0;
    for (GameObject* gate : {first, second})
        Listen(gate)->then = [&](const std::string& what, Collider& other) {
            ++enters;
            // Whichever gate is told first destroys the ball, so the enter still waiting for the
            // other gate must be dropped. Delivering it would make the count 2.
            engine::DestroyImmediate(&other.GetGameObject());
        };
    Steps(3);
    EXPECT_EQ(enters, 1);
}

TEST_F(TriggerEventsTest, CallbacksCreateAndDestroyBodies) {
    // An adding gate in miniature: each ball leaving becomes two with its velocity.
    GameObject* gate = Box("Gate", {0, 0}, {2, 0.5f}, true);
    const Ref<GameObject> original = Ball("Ball", {0, 1});  // freed once destroyed
    // Only read inside the callback before the ball is destroyed; afterwards it dangles, while the
    // Ref above can still be tested.
    const GameObject* pattern = original.Get();
    int made = 0;
    Listen(gate)->then = [&](const std::string& what, Collider& other) {
        // Ignores the enter, and once copies exist also their own events at the gate, so a copy is
        // never split again.
        if (what != "exit" || made > 0) return;
        GameObject& ball = other.GetGameObject();
        const glm::vec2 velocity = Body(&ball).Velocity();
        // The copies stand 0.6 apart and 0.3 from the original, more than the ball's diameter of
        // 0.2, so none of them overlap.
        for (float dx : {-0.3f, 0.3f}) {
            GameObject* copy = Instantiate(*pattern, ball.GetTransform().Position() + glm::vec3(dx, 0, 0), glm::quat(1, 0, 0, 0));
            copy->SetName("Copy");
            // Set at once on a body made in the middle of a callback; the next line checks that it
            // can be read back before any step.
            Body(copy).SetVelocity(velocity);
            EXPECT_EQ(Body(copy).Velocity(), velocity);
            ++made;
        }
        // Has to come last: the loop still reads the ball's position and copies from it.
        engine::DestroyImmediate(&ball);
    };
    Probe* floor = Listen(Box("Floor", {0, -3}, {4, 0.2f}));
    Seconds(3);
    // Any log line at all fails the test, not just errors.
    for (auto& l : log.Lines()) ADD_FAILURE() << l.text;
    ASSERT_EQ(made, 2);
    EXPECT_FALSE(original);
    EXPECT_THAT(floor->Lines(), ElementsAre("hit Copy", "hit Copy"));
}

TEST_F(TriggerEventsTest, RebuiltTriggerKeepsWhatIsInside) {
    world.SetGravity({0, 0});
    GameObject* gate = Box("Gate", {0, 0}, {2, 2}, true);
    Probe* atGate = Listen(gate);
    GameObject* ball = Ball("Ball", {0, 0});
    float leftAt = 0;
    atGate->then = [&](const std::string& what, Collider&) {
        if (what == "exit") leftAt = Where(ball).x;
    };
    Steps(2);
    // Half the width grows from 1 to 1.5, with the ball still inside, so the rebuild must cause
    // neither an exit nor a second enter.
    gate->GetTransform().SetLocalScale({1.5f, 1.5f, 1});  // rebuilt before the next step
    Steps(3);
    gate->GetComponent<BoxCollider2D>()->size = {3, 3};
    // Size is a plain field, so the change is handed over explicitly; with the scale of 1.5 the
    // half width becomes 2.25.
    gate->GetComponent<BoxCollider2D>()->ApplyFields();
    Steps(3);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball"));
    // ... and the bigger volume counts: the ball leaves where the old one would not have held it.
    Body(ball).SetVelocity({5, 0});
    // At 5 * 0.02 = 0.1 a step the ball travels 3, enough to clear the edge at 2.25 plus its
    // radius of 0.1.
    Steps(30);
    EXPECT_THAT(atGate->Lines(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_GT(leftAt, 1.5f * 3 / 2) << "left past the edge of the scaled, resized volume";
    // The upper limit is 2.25 + 0.1 + 0.2 = 2.55.
    EXPECT_LT(leftAt, 1.5f * 3 / 2 + 0.1f + 2 * 5 * kStep) << "radius, and a step or two to notice";
}

// The screen-exit trigger steps down onto balls that lie still; a gate may be switched on over them.
enum class Arrival { MovedByTransform, Enabled };
std::string NameOf(Arrival how) { return how == Arrival::MovedByTransform ? "MovedByTransform" : "Enabled"; }
void PrintTo(Arrival how, std::ostream* os) { *os << NameOf(how); }

class TriggerOverRestingBallTest : public TriggerEventsTest, public testing::WithParamInterface<Arrival> {};

TEST_P(TriggerOverRestingBallTest, MeetsIt) {
    // The floor's top is at -0.1, so a ball of radius 0.1 at the origin already rests on it and
    // can fall asleep.
    Box("Floor", {0, -0.2f}, {4, 0.2f});
    GameObject* ball = Ball("Ball", {0, 0});
    Seconds(2);
    // The case depends on a sleeping ball: the trigger has to find a body that does not move or
    // wake by itself.
    ASSERT_FALSE(Body(ball).IsAwake());
    const bool moved = GetParam() == Arrival::MovedByTransform;
    // The moved trigger starts with its lower edge at 4.5, well clear of the ball; the other
    // starts in place but disabled, so neither meets it yet.
    GameObject* trigger = Box("Exit", {0, moved ? 5.0f : 0.0f}, {4, 1}, true);
    auto* volume = trigger->GetComponent<BoxCollider2D>();
    if (!moved) volume->SetEnabled(false);
    Probe* atTrigger = Listen(trigger);
    // Lets the world take in the trigger in its first state, so that what follows is a real change
    // and not part of its creation.
    Steps(2);
    if (moved) trigger->GetTransform().SetPosition({0, 0, 0});
    else volume->SetEnabled(true);
    Steps(2);
    EXPECT_THAT(atTrigger->Lines(), ElementsAre("enter Ball"));
}

INSTANTIATE_TEST_SUITE_P(Each, TriggerOverRestingBallTest, testing::Values(Arrival::MovedByTransform, Arrival::Enabled),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
