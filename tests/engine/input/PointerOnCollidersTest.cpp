// Presses and pointer-enters on colliders: through the main camera and the physics world's point
// queries, to the enabled components of the collider's object and of its body's object, blocked by
// the user interface, and along the whole path of a fast drag.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes the pointer callbacks down in the order they arrive. Since last is overwritten by the
// later one, after a press it holds the data of the enter, not of the down.
class PointerRecorder : public Component {
    GF_TYPE(PointerRecorder, Component)
public:
    std::vector<std::string> heard;
    PointerEventData last;
    void OnPointerDown(const PointerEventData& data) override {
        heard.push_back("down");
        last = data;
    }
    void OnPointerEnter(const PointerEventData& data) override {
        heard.push_back("enter");
        last = data;
    }
};

// The default 540 x 960 screen and a camera of size 5 at the origin: 96 pixels a world unit,
// the world origin at pixel (270, 480).
class PointerOnCollidersTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        Screen::ResetToDefault();
        Rt().AddSystem<InputSystem>();
        // Zero gravity, so nothing shifts by itself under a pointer aimed at fixed world points.
        Rt().AddSystem<PhysicsWorld>(glm::vec2(0.0f));
        GameObject* camera = ActiveScene().CreateGameObject("Main Camera");
        // Pointer positions are turned into world points through the camera with this tag. One
        // test switches the object off, finding it by its name, so name and tag both matter here.
        camera->SetTag(Camera::kMainCameraTag);
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
    }

    // The inverse of what the camera does to a pointer: 960 pixels show 10 world units of height,
    // hence 96 a unit. World (1.5, 2.1) becomes pixel (270 + 144, 480 + 201.6) = (414, 681.6).
    static glm::vec2 Pixel(glm::vec2 world) { return glm::vec2(270, 480) + world * 96.0f; }

    // Hands back the recorder rather than the object, and the tests reach the object and its
    // collider through GetGameObject(). They run a frame after building the scene, before the
    // first pointer event.
    PointerRecorder* MakeBox(const char* name, glm::vec2 position, glm::vec2 size, bool trigger = false) {
        GameObject* object = ActiveScene().CreateGameObject(name);
        object->GetTransform().SetPosition({position, 0});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return object->AddComponent<PointerRecorder>();
    }

    // Press and release get a frame apiece, so the press is seen on its own and the pointer is up
    // again before the next tap.
    void Tap(glm::vec2 pixel) {
        Input::InjectPointerDown(pixel);
        Frames(1);
        Input::InjectPointerUp(pixel);
        Frames(1);
    }
};

TEST_F(PointerOnCollidersTest, PressOnAColliderIsADownAndAnEnterWithScreenAndWorldPoints) {
    PointerRecorder* lid = MakeBox("lid", {1, 2}, {2, 0.5f});
    Frames(1);
    // The lid covers x 0 to 2 and y 1.75 to 2.25, so this point is inside it but off its centre. A
    // reported world point taken from the object's position would then be noticed.
    Input::InjectPointerDown(Pixel({1.5f, 2.1f}), 0);
    Frames(1);
    EXPECT_THAT(lid->heard, ElementsAre("down", "enter"));
    EXPECT_EQ(lid->last.position, Pixel({1.5f, 2.1f}));
    EXPECT_EQ(lid->last.pointerId, 0);
    // The screen position must come through unchanged, but the world point is calculated by way of
    // the camera and is compared with a tolerance.
    EXPECT_NEAR(lid->last.worldPosition.x, 1.5f, 1e-4);
    EXPECT_NEAR(lid->last.worldPosition.y, 2.1f, 1e-4);
    Frames(3);
    EXPECT_EQ(lid->heard.size(), 2u) << "holding still on it is no new enter";
}

TEST_F(PointerOnCollidersTest, PressBesideOrOnATriggerPressesNothing) {
    PointerRecorder* lid = MakeBox("lid", {0, 0}, {1, 1});
    PointerRecorder* gate = MakeBox("gate", {0, -3}, {3, 1}, true);
    Frames(1);
    // The lid ends at x 0.5, so this lands 0.3 units beside it. The next tap hits the gate's very
    // centre, which leaves the trigger flag as the reason for silence.
    Tap(Pixel({0.8f, 0}));
    Tap(Pixel({0, -3}));
    EXPECT_THAT(lid->heard, IsEmpty());
    EXPECT_THAT(gate->heard, IsEmpty()) << "a gate's volume is no button";
}

TEST_F(PointerOnCollidersTest, APickableTriggerIsTouchedLikeASolidOne) {
    PointerRecorder* area = MakeBox("area", {0, 0}, {1, 1}, true);
    // The one difference from the gate in the test above: a trigger is left out of pointer queries
    // unless it is pickable.
    area->GetGameObject().GetComponent<BoxCollider2D>()->pickable = true;
    Frames(1);
    Tap(Pixel({0.2f, 0}));
    EXPECT_THAT(area->heard, ElementsAre("down", "enter"));
}

TEST_F(PointerOnCollidersTest, OneEnterAMoveForAPieceWithASolidPartAndALargerTouchArea) {
    PointerRecorder* rope = MakeBox("rope", {0, 0.25f}, {0.2f, 0.5f});  // the solid upper half
    GameObject* area = ActiveScene().CreateGameObject("area", &rope->GetGameObject().GetTransform());
    // This is a world position. The rope's object sits at y 0.25, so the area hangs 0.25 below it
    // and covers y -0.5 to 0.5, while the solid part covers 0 to 0.5.
    area->GetTransform().SetPosition({0, 0, 0});
    auto* box = area->AddComponent<BoxCollider2D>();
    box->size = {0.2f, 1.0f};
    box->isTrigger = box->pickable = true;
    // The body joins both colliders into one piece. The area has no recorder, so a touch on it is
    // heard only through the body's object, which is the rope's own.
    auto* body = rope->GetGameObject().AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    Frames(1);
    Input::InjectPointerDown(Pixel({-1, 0.3f}));
    Frames(1);
    Input::InjectPointerMove(Pixel({1, 0.3f}));  // over both
    Frames(1);
    Input::InjectPointerMove(Pixel({-1, -0.3f}));  // back over the touch area only
    Frames(1);
    // One enter for each of the two moves, although the first crosses both colliders at height
    // 0.3. There is no down, because the press landed at x -1, outside the piece.
    EXPECT_THAT(rope->heard, ElementsAre("enter", "enter"));
}

TEST_F(PointerOnCollidersTest, FastDragMeetsAThinPieceBetweenTwoFrames) {
    PointerRecorder* rope = MakeBox("rope", {0, 0}, {0.1f, 1});  // ten pixels wide
    Frames(1);
    Input::InjectPointerDown(Pixel({-2, 0}));
    Frames(1);
    // Neither end of the move is on the rope, which covers x -0.05 to 0.05. Testing only the
    // pointer's position in each frame would miss it; the segment between the two positions has to
    // be tested.
    Input::InjectPointerMove(Pixel({2, 0}));  // 384 pixels in one frame, over the rope
    Frames(1);
    EXPECT_THAT(rope->heard, ElementsAre("enter"));
    // The line from (2, 0) to (-2, 0.2) passes x 0 at height 0.1, well within the rope. The last
    // move ended beyond the rope, so this counts as a new enter.
    Input::InjectPointerMove(Pixel({-2, 0.2f}));  // back across
    Frames(1);
    EXPECT_THAT(rope->heard, ElementsAre("enter", "enter"));
}

TEST_F(PointerOnCollidersTest, DraggingOntoAPieceEntersOnceUntilThePointerLeavesIt) {
    PointerRecorder* piece = MakeBox("piece", {0, 0}, {1, 1});
    Frames(1);
    Input::InjectPointerDown(Pixel({-2, 0}));
    Frames(1);
    // The piece covers x -0.5 to 0.5. The move to -0.2 enters it, 0.0 and 0.2 stay inside, 2.0
    // leaves, and 0.1 enters for the second time.
    for (float x : {-0.2f, 0.0f, 0.2f, 2.0f, 0.1f}) {
        Input::InjectPointerMove(Pixel({x, 0}));
        Frames(1);
    }
    EXPECT_THAT(piece->heard, ElementsAre("enter", "enter"));
    // The delta belongs to the move that caused the last enter: from 2.0 to 0.1, which is -1.9
    // units or -182.4 pixels along x.
    EXPECT_EQ(piece->last.delta, Pixel({0.1f, 0}) - Pixel({2.0f, 0}));
}

TEST_F(PointerOnCollidersTest, MovingWithoutPressingEntersNothing) {
    PointerRecorder* piece = MakeBox("piece", {0, 0}, {1, 1});
    Frames(1);
    // Ends right on the piece's centre, so only the missing press can keep the enter away.
    Input::InjectPointerMove(Pixel({0, 0}));
    Frames(2);
    EXPECT_THAT(piece->heard, IsEmpty());
}

TEST_F(PointerOnCollidersTest, TheInterfaceInFrontBlocksPressesAndEnters) {
    PointerRecorder* lid = MakeBox("lid", {0, 0}, {4, 1});
    Frames(1);
    // Tested in screen pixels: world x -1 is pixel 174, under the panel, and x 1 is pixel 366,
    // clear of it. The lid reaches from -2 to 2 and lies under both taps. The hook does not leak
    // into later tests, as a new InputSystem drops it.
    Input::SetUIRaycast([](glm::vec2 p) { return p.x < 270; });  // the left half is a panel
    Tap(Pixel({-1, 0}));
    EXPECT_THAT(lid->heard, IsEmpty());
    Tap(Pixel({1, 0}));
    EXPECT_THAT(lid->heard, ElementsAre("down", "enter"));
}

TEST_F(PointerOnCollidersTest, OnlyEnabledComponentsHearAndTheBodyObjectHearsToo) {
    GameObject* body = ActiveScene().CreateGameObject("body");
    body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    // The body's object has no collider of its own. It hears the press because the part's collider
    // is attached to its body.
    auto* bodyRecorder = body->AddComponent<PointerRecorder>();
    GameObject* part = ActiveScene().CreateGameObject("part", &body->GetTransform());
    part->AddComponent<BoxCollider2D>();
    // The muted recorder shares its object with one that hears, so the enabled check has to be
    // made per component and not per object.
    auto* muted = part->AddComponent<PointerRecorder>();
    muted->SetEnabled(false);
    auto* partRecorder = part->AddComponent<PointerRecorder>();
    Frames(1);
    Input::InjectPointerDown(Pixel({0, 0}));
    Frames(1);
    EXPECT_THAT(partRecorder->heard, ElementsAre("down", "enter"));
    EXPECT_THAT(bodyRecorder->heard, ElementsAre("down", "enter"));
    EXPECT_THAT(muted->heard, IsEmpty());
}

TEST_F(PointerOnCollidersTest, WithoutAMainCameraNothingIsPressed) {
    PointerRecorder* lid = MakeBox("lid", {0, 0}, {1, 1});
    // The lid is still in place under the tap, but without an active main camera the pixel leads
    // to no world point.
    ActiveScene().Find("Main Camera")->SetActive(false);
    Frames(1);
    Tap(Pixel({0, 0}));
    EXPECT_THAT(lid->heard, IsEmpty());
}

}  // namespace

namespace {

// A scripted press by path: the same down-then-enter as a finger on the collider, at the object's
// screen point, heard by enabled components only.
TEST_F(PointerOnCollidersTest, PressObjectIsADownThenAnEnterAtItsScreenPoint) {
    PointerRecorder* rope = MakeBox("rope", {-1, 1}, {0.2f, 1});
    auto* asleep = rope->GetGameObject().AddComponent<PointerRecorder>();
    asleep->SetEnabled(false);
    Frames(1);
    // No frame runs between this call and the checks: the events are delivered before PressObject
    // returns, without passing through the queue.
    InputSystem::PressObject(rope->GetGameObject());
    EXPECT_THAT(rope->heard, ElementsAre("down", "enter"));
    EXPECT_THAT(asleep->heard, IsEmpty());
    // The box stands at (-1, 1), which is pixel (174, 576). The position is worked out from the
    // object through the camera, hence the tolerance.
    EXPECT_NEAR(rope->last.position.x, Pixel({-1, 1}).x, 1e-3);
    EXPECT_NEAR(rope->last.position.y, Pixel({-1, 1}).y, 1e-3);
}

}  // namespace
