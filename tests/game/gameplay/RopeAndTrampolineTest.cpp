// Around the cup: the counter rope and its lock icon, the rope pieces the player cuts, and the
// trampoline's poses and bounce.
#include "engine/core/Template.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/FinishRope.h"
#include "game/gameplay/RopePart.h"
#include "tests/game/gameplay/GameplayFixture.h"
#include "tests/support/CaseName.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

using namespace gameplay_test;

namespace {

// Puts a counter rope at (0, 3) with a label on the same object and a lock icon as its child. The
// tests raise game events and read the label, the lock's position or the rope's bodies, so the
// rope is exercised through the bus and not by direct calls.
class RopeTest : public GameplayTest {
protected:
    RopeTest() {
        Build("Rope", {0, 3}, [&](engine::GameObject& o) {
            rope = o.AddComponent<FinishRope>();
            rope->label = o.AddComponent<engine::TextLabel>();
            lock = ActiveScene().CreateGameObject("Lock", &o.GetTransform());
            // A world position, although the lock is a child of the rope. The counter test
            // subtracts this 0.5 from the world x, so both have to change together.
            lock->GetTransform().SetPosition({0.5f, 3, 0});
            rope->lockIcon = &lock->GetTransform();
        });
    }
    FinishRope* rope = nullptr;
    engine::GameObject* lock = nullptr;
};

struct CounterCase {
    const char* name;
    // Each number is the running total carried by one event and not an amount to add, so a case
    // may skip values: {11} alone means the first event already says eleven.
    std::vector<int32_t> totals;  // of the ScoreAdded raised, in order
    std::string label;
    float lockMoved;  // along x, from where it stood
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class RopeCounterTest : public RopeTest, public testing::WithParamInterface<CounterCase> {};

// The lock shifts by -0.22 when a total of exactly 10 is raised and again at exactly 100, so the
// wider number has room. With {10, 99, 100, 101} it moves at 10 and at 100, giving -0.44, while 99
// and 101 leave it alone. A lone {11} moves nothing, which pins the shift to the value itself and
// not to "10 or more".
TEST_P(RopeCounterTest, LabelShowsLandedOfNeededAndTheLockMakesRoomAtTenAndAHundred) {
    const CounterCase& c = GetParam();
    Spawned(Level(0, 7));
    EXPECT_EQ(rope->label->Text(), "0 / 7");
    // No frame runs between the events and the checks, so the label and the lock have to be up to
    // date as soon as Invoke returns.
    for (int32_t total : c.totals) ScoreAdded{1, total, {}}.Invoke();
    EXPECT_EQ(rope->label->Text(), c.label);
    EXPECT_NEAR(lock->GetTransform().Position().x - 0.5f, c.lockMoved, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rope, RopeCounterTest,
                         testing::Values(CounterCase{"None", {}, "0 / 7", 0},
                                         CounterCase{"Three", {1, 2, 3}, "3 / 7", 0},
                                         CounterCase{"Ten", {9, 10}, "10 / 7", -0.22f},
                                         CounterCase{"Eleven", {10, 11}, "11 / 7", -0.22f},
                                         CounterCase{"OnlyElevenIsNotTen", {11}, "11 / 7", 0},
                                         CounterCase{"AHundred", {10, 99, 100, 101}, "101 / 7", -0.44f}),
                         [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// Two pieces that hang still as kinematic bodies are handed to the rope. The win has to make them
// dynamic and remove their hinges; doing just one of the two would leave them hanging.
TEST_F(RopeTest, TheWinLetsTheRopeFall) {
    std::vector<engine::Rigidbody2D*> bodies;
    std::vector<engine::HingeJoint2D*> joints;
    for (int i = 0; i < 2; ++i) {
        Build("Piece" + std::to_string(i), {static_cast<float>(i), 3}, [&](engine::GameObject& o) {
            auto* body = o.AddComponent<engine::Rigidbody2D>();
            // Kinematic bodies ignore gravity, so any fall seen later comes from the win and not
            // from the setup.
            body->bodyType = engine::RigidbodyType2D::Kinematic;
            o.AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.1f};
            bodies.push_back(body);
            joints.push_back(o.AddComponent<engine::HingeJoint2D>());
        });
    }
    for (auto* body : bodies) rope->rigidbodies.emplace_back(body);
    for (auto* joint : joints) rope->hingeJoints.emplace_back(joint);
    // Refs taken while the joints still exist. After the win the raw pointers in joints may not be
    // followed, whereas a Ref turns false once its joint is gone.
    std::vector<engine::Ref<engine::HingeJoint2D>> held(joints.begin(), joints.end());
    Frames(2);
    // Without a live connection beforehand, the later check that the joint is gone would prove
    // little.
    ASSERT_TRUE(joints[0]->IsConnected());

    LevelWin{}.Invoke();
    Seconds(0.5f);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_FALSE(bodies[i]->IsKinematic());
        EXPECT_FALSE(held[i]) << "joint " << i << " is still there";
        // The pieces start at y = 3, so half a second has to bring each down by more than 0.5.
        EXPECT_LT(bodies[i]->Position().y, 2.5f) << "piece " << i << " did not fall";
    }
}

// A rope piece hinged to the world; the pointer is moved onto it from beside it.
class RopePartTest : public GameplayTest {
protected:
    // The box is 0.6 high around y = 1, and the anchor 0.3 above its centre puts the hinge on the
    // top edge, at y = 1.3. The body is left free to move, so the hinge alone holds it up.
    RopePartTest() {
        piece = &Build("Piece", {0, 1}, [&](engine::GameObject& o) {
            o.AddComponent<engine::Rigidbody2D>();
            o.AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.6f};
            o.AddComponent<engine::HingeJoint2D>()->anchor = {0, 0.3f};
            part = o.AddComponent<RopePart>();
        });
        Frames(2);
    }
    // Both ends lie two units from the piece, whose box reaches just 0.15 to each side. The
    // pointer is therefore never on the piece in a sampled frame, and a cut has to come from the
    // path between two samples.
    void SwipeAcross() {
        const engine::Camera& view = *engine::Camera::Main();
        const glm::vec3 from = view.WorldToScreenPoint({-2, 1, 0});
        const glm::vec3 to = view.WorldToScreenPoint({2, 1, 0});
        engine::Input::InjectPointerDown({from.x, from.y});
        // A frame between press and move lets the press be seen at its own position; the move then
        // forms a segment from there.
        Frames(1);
        engine::Input::InjectPointerMove({to.x, to.y});
        Frames(1);
        engine::Input::InjectPointerUp({to.x, to.y});
        Frames(2);
    }
    engine::GameObject* piece = nullptr;
    RopePart* part = nullptr;
};

// The same swipe is made twice, before and after the level starts. The first has to leave the
// joint and the height as they were, so the cut can be put down to playing and not to the gesture
// alone.
TEST_F(RopePartTest, TouchingAPieceWhilePlayingCutsTheRopeThere) {
    ASSERT_TRUE(part->joint);
    SwipeAcross();
    EXPECT_TRUE(part->joint) << "cut before the level started";
    EXPECT_NEAR(piece->GetTransform().Position().y, 1.0f, 0.05f) << "the piece fell while hinged";

    Started();
    SwipeAcross();
    EXPECT_TRUE(part->IsCut());
    // The hinge component itself has to be gone from the object, beyond the part reporting that it
    // is cut.
    EXPECT_EQ(piece->GetComponent<engine::HingeJoint2D>(), nullptr);
    Seconds(0.5f);
    EXPECT_LT(piece->GetTransform().Position().y, 0.5f) << "the cut piece hangs on";
}

// The game's own trapdoor, turned as the levels place it: wherever its rope is drawn, a swipe
// across it there cuts it.
struct DrawnRopeCase {
    const char* name;
    float along;  // where the swipe crosses the drawn rope: 0 at the door, 1 at the knot
};

// Uses the real trapdoor asset, so a change to its rope's drawn size, scale or collider is tested
// here as well. The trapdoor is tilted by -24 degrees, which would expose a hit test that ignores
// rotation.
class DrawnRopeTest : public GameplayTest, public testing::WithParamInterface<DrawnRopeCase> {
protected:
    DrawnRopeTest() {
        const engine::TemplateRef trapdoor = Rt().Assets().LoadTemplate("levels/parts/trapdoor.json");
        engine::Instantiate(*trapdoor, {0, 0, 0}, glm::angleAxis(glm::radians(-24.0f), glm::vec3(0, 0, 1)));
        // Looked up by path, so renaming the trapdoor's root or its rope in the asset breaks this
        // fixture.
        rope = ActiveScene().Find("Trapdoor/Rope");
        Frames(2);
        // Swipes cut nothing until the level has started.
        Started();
    }
    // A swipe of one unit across the rope, square to it, through the point `along` its drawn length.
    void SwipeAcross(float along) {
        const engine::Transform& at = rope->GetTransform();
        // The length comes from the renderer and not from the collider, because the promise under
        // test is about what the player sees.
        const float length = rope->GetComponent<engine::ShapeRenderer>()->size.y;
        // Local y runs from minus half to plus half the length, so 0.9 along lies 0.4 of the
        // length above the centre and 0.1 lies 0.4 below it. The fourth component is 1 so that the
        // rope's position is applied too.
        const glm::vec3 through = glm::vec3(at.LocalToWorld() * glm::vec4(0, (along - 0.5f) * length, 0, 1));
        // Only the rotation is applied, so the rope's scale cannot stretch the swipe: half a unit
        // to each side stays one unit in all.
        const glm::vec3 across = at.Rotation() * glm::vec3(0.5f, 0, 0);
        const engine::Camera& view = *engine::Camera::Main();
        const glm::vec3 from = view.WorldToScreenPoint(through - across), to = view.WorldToScreenPoint(through + across);
        engine::Input::InjectPointerDown({from.x, from.y});
        Frames(1);
        engine::Input::InjectPointerMove({to.x, to.y});
        Frames(1);
        engine::Input::InjectPointerUp({to.x, to.y});
        Frames(1);
    }
    engine::GameObject* rope = nullptr;
};

TEST_P(DrawnRopeTest, ASwipeAnywhereAlongTheDrawnRopeCutsIt) {
    RopePart* part = rope->GetComponent<RopePart>();
    // The joint has to be there before the swipe, or IsCut afterwards would say nothing about the
    // swipe.
    ASSERT_TRUE(part && part->joint);
    SwipeAcross(GetParam().along);
    EXPECT_TRUE(part->IsCut());
}

INSTANTIATE_TEST_SUITE_P(Trapdoor, DrawnRopeTest,
                         testing::Values(DrawnRopeCase{"NearTheKnot", 0.9f}, DrawnRopeCase{"UpperHalf", 0.7f},
                                         DrawnRopeCase{"LowerHalf", 0.3f}, DrawnRopeCase{"NearTheDoor", 0.1f}),
                         [](const testing::TestParamInfo<DrawnRopeCase>& info) { return std::string(info.param.name); });

// Part i starts at (2i, 0) unturned, and its bent reference stands at (2i + 1, -2), scaled by (2,
// 0.5) and turned by 90 degrees. Position, scale and rotation all differ, so each channel of the
// blend can be checked.
class TrampolineTest : public GameplayTest {
protected:
    // Two moving parts and their bent references.
    TrampolineTest() {
        for (int i = 0; i < 2; ++i) {
            const float x = static_cast<float>(i) * 2;
            engine::GameObject& part = Build("Part" + std::to_string(i), {x, 0}, [](engine::GameObject&) {});
            engine::GameObject& bent = Build("Bent" + std::to_string(i), {x + 1, -2}, [](engine::GameObject&) {});
            bent.GetTransform().SetLocalScale({2, 0.5f, 1});
            bent.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
            parts.push_back(&part.GetTransform());
            bents.push_back(&bent.GetTransform());
        }
        Build("Cup", {0, -4}, [&](engine::GameObject& o) {
            o.AddComponent<engine::BoxCollider2D>()->size = {6, 0.4f};
            finish = o.AddComponent<Finish>();
            // The two lists are matched by index: part i bends towards reference i, so both have
            // to be filled in the same order.
            for (auto* p : parts) finish->trampolineStraight.emplace_back(p);
            for (auto* b : bents) finish->trampolineBent.emplace_back(b);
        });
        // This frame is when the straight and bent poses are recorded. Moving a reference before
        // it would change the expected blend.
        Frames(1);
        // The references may move afterwards: the poses were taken before the first frame.
        bents[0]->SetPosition({50, 50, 0});
    }
    // Whatever drops onto the cup; only a "Player" makes it bounce.
    void DropOnto(const std::string& tag) {
        Build("Drop", {0, -3}, [&](engine::GameObject& o) {
            o.SetTag(tag);
            o.AddComponent<engine::Rigidbody2D>();
            o.AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
        });
    }

    Finish* finish = nullptr;
    std::vector<engine::Transform*> parts, bents;
};

struct PoseCase {
    float weight;
    float blend;  // the weight clamped to 0...1
};

void PrintTo(const PoseCase& c, std::ostream* os) { *os << "weight " << c.weight; }

class TrampolinePoseTest : public TrampolineTest, public testing::WithParamInterface<PoseCase> {};

// For part 1 at weight 0.25 the expected values are x = 2.25, y = -0.5 and a scale of (1.25,
// 0.875). Weights of 1.75 and -0.5 have to give the plain bent and straight poses.
TEST_P(TrampolinePoseTest, PartsBlendFromStraightToBentByTheClampedWeight) {
    const auto [weight, w] = GetParam();
    finish->weight = weight;
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        const float x = static_cast<float>(i) * 2;
        const glm::vec3 at = parts[i]->Position();
        EXPECT_NEAR(at.x, x + w, 1e-5f);
        EXPECT_NEAR(at.y, -2 * w, 1e-5f);
        EXPECT_NEAR(parts[i]->LocalScale().x, 1 + w, 1e-5f);
        EXPECT_NEAR(parts[i]->LocalScale().y, 1 - 0.5f * w, 1e-5f);
        // The rotation is a linear blend of two quaternions, from no turn to 90 degrees, whose
        // half angle is the 45 used here. atan2 needs no normalised input. At weight 0.5 this
        // gives 45 degrees, but at 0.25 about 21.6 and not 22.5, so blending the angle itself
        // would fail.
        EXPECT_NEAR(parts[i]->EulerZ(), glm::degrees(2 * std::atan2(std::sin(glm::radians(45.0f)) * w,
                                                                    std::cos(glm::radians(45.0f)) * w + (1 - w))),
                    1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Trampoline, TrampolinePoseTest,
                         testing::Values(PoseCase{0, 0}, PoseCase{0.25f, 0.25f}, PoseCase{0.5f, 0.5f}, PoseCase{1, 1},
                                         PoseCase{1.75f, 1}, PoseCase{-0.5f, 0}),
                         [](const auto& info) { return "Weight" + testing_support::CaseName::Number(info.param.weight); });

TEST_F(TrampolineTest, APlayerLandingBouncesItFullyAndBackStraight) {
    finish->weight = 0.5f;
    DropOnto("Player");
    // A negative time means "not seen yet"; the loop and the two asserts rely on it.
    float start = -1, highest = 0, end = -1;
    // The frame limit keeps a bounce that never starts or never ends from hanging the test.
    for (int frame = 0; frame < 120 && end < 0; ++frame) {
        Frames(1);
        if (finish->isBouncing && start < 0) start = Now();
        highest = std::max(highest, finish->weight);
        if (start >= 0 && !finish->isBouncing) end = Now();
    }
    ASSERT_GE(start, 0) << "no bounce";
    ASSERT_GE(end, 0) << "the bounce never ended";
    EXPECT_GE(highest, 1.0f);
    // The weight may pass 1 by at most one frame's rise, 4 / 60 or about 0.067, before it turns
    // round.
    EXPECT_LT(highest, 1.0f + 4.0f / 60 + 1e-4f);
    EXPECT_EQ(finish->weight, 0.0f);
    // Up by 0.5 at 4 per second, down by 1 at 8 per second, in whole frames.
    EXPECT_NEAR(end - start, 0.25f, 2.5f / 60);
    // One more frame lets the final weight of 0 reach the parts.
    Frames(1);
    EXPECT_NEAR(parts[1]->Position().y, 0.0f, 1e-5f) << "the trampoline is not straight again";
}

// The weight starts at 0.5 so that two faults would show: a bounce would move it, and so would a
// drift back to 0 without one.
TEST_F(TrampolineTest, OtherObjectsDoNotBounceIt) {
    finish->weight = 0.5f;
    DropOnto("Untagged");
    Seconds(1);
    EXPECT_FALSE(finish->isBouncing);
    EXPECT_EQ(finish->weight, 0.5f);
}

}  // namespace
