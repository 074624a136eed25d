// Hinges: a rope of pieces holds whatever order its pieces wake in, and breaks where a joint is
// destroyed; a piece whose neighbour is gone stays cut.
#include "engine/physics/HingeJoint2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace physics_test;

namespace {

// Builds short hanging ropes and checks when a hinge counts as connected and where the pieces end
// up. The tests get their rope from one builder, which indexes pieces from the top down whatever
// order they were made in, so rope[0] is the one held by the world. They then cut, switch off or
// release something, run steps or frames, and read joint state, height or both. A piece that still
// hangs stays near -0.25 - 0.5 * i, while a fallen one is below -3.
class JointsTest : public PhysicsTest {
protected:
    // A vertical rope hanging from the world at (0, 0): pieces 0.5 long, centres going down.
    std::vector<GameObject*> Rope(int pieces, bool reverseOrder = false) {
        std::vector<GameObject*> rope(pieces);
        for (int k = 0; k < pieces; ++k) {
            const int i = reverseOrder ? pieces - 1 - k : k;
            GameObject* piece = Make("Piece" + std::to_string(i), {0, -0.25f - 0.5f * i});
            // Inactive until body, collider, joint and connection are all in place, so the wake
            // order is decided by the last loop alone.
            piece->SetActive(false);
            piece->AddComponent<Rigidbody2D>();
            piece->AddComponent<BoxCollider2D>()->size = {0.1f, 0.5f};
            auto* joint = piece->AddComponent<HingeJoint2D>();
            // The hinge sits on the piece's top edge: piece 1 has its centre at -0.75, so it turns
            // about -0.5, the bottom edge of piece 0.
            joint->anchor = {0, 0.25f};
            rope[i] = piece;
        }
        // Starts at 1: piece 0 keeps no connected body, which hinges it to the world.
        for (int i = 1; i < pieces; ++i) rope[i]->GetComponent<HingeJoint2D>()->connectedBody = &Body(rope[i - 1]);
        for (int k = 0; k < pieces; ++k) rope[reverseOrder ? pieces - 1 - k : k]->SetActive(true);
        return rope;
    }
};

TEST_F(JointsTest, RopeHoldsWhateverOrderItsPiecesWake) {
    for (bool reverse : {false, true}) {
        const auto rope = Rope(3, reverse);
        for (GameObject* piece : rope) EXPECT_TRUE(piece->GetComponent<HingeJoint2D>()->IsConnected());
        Steps(50);
        EXPECT_NEAR(Where(rope[2]).y, -1.25f, 0.05f) << (reverse ? "reverse" : "in order");
        // Both passes share one world, so this rope must go before the next is built in the same
        // place.
        for (GameObject* piece : rope) engine::DestroyImmediate(piece);
    }
}

TEST_F(JointsTest, AutoConfiguredAnchorMeetsTheOtherPiece) {
    const auto rope = Rope(2);
    // Measured from the other piece's centre: the hinge at -0.5 less the centre at -0.25 gives
    // -0.25.
    EXPECT_NEAR(rope[1]->GetComponent<HingeJoint2D>()->connectedAnchor.y, -0.25f, 1e-5f);
    EXPECT_NEAR(rope[0]->GetComponent<HingeJoint2D>()->connectedAnchor.y, 0.0f, 1e-5f) << "the world point";
}

TEST_F(JointsTest, DestroyingAJointCutsTheRopeThere) {
    const auto rope = Rope(3);
    Steps(10);
    engine::DestroyImmediate(rope[1]->GetComponent<HingeJoint2D>());
    Steps(50);
    EXPECT_NEAR(Where(rope[0]).y, -0.25f, 0.05f) << "the top piece still hangs";
    EXPECT_LT(Where(rope[1]).y, -3.0f);
    EXPECT_LT(Where(rope[2]).y, -3.0f) << "the part below falls as one";
    EXPECT_NEAR(Where(rope[2]).y - Where(rope[1]).y, -0.5f, 0.05f);
}

TEST_F(JointsTest, ReleasedKinematicRopeFalls) {
    // The counter rope on a win: bodies stop being kinematic, then every joint goes.
    const auto rope = Rope(3);
    for (GameObject* piece : rope) Body(piece).SetKinematic(true);
    Steps(25);
    EXPECT_NEAR(Where(rope[2]).y, -1.25f, 1e-4f);
    for (GameObject* piece : rope) Body(piece).SetKinematic(false);
    for (GameObject* piece : rope) engine::Destroy(piece->GetComponent<HingeJoint2D>());
    // Destroy is deferred, so a frame has to pass before the joints are gone.
    Frames(1);
    for (GameObject* piece : rope) EXPECT_FALSE(piece->GetComponent<HingeJoint2D>());
    Seconds(1);
    for (GameObject* piece : rope) EXPECT_LT(Where(piece).y, -3.0f);
}

TEST_F(JointsTest, PieceWhoseNeighbourIsGoneStaysCut) {
    const auto rope = Rope(2);
    engine::DestroyImmediate(rope[0]);
    EXPECT_FALSE(rope[1]->GetComponent<HingeJoint2D>()->IsConnected());
    // A lost neighbour must not be taken for one never set, which would mean the world.
    Steps(50);
    EXPECT_FALSE(rope[1]->GetComponent<HingeJoint2D>()->IsConnected()) << "not hinged to the world instead";
    EXPECT_LT(Where(rope[1]).y, -3.0f);
}

TEST_F(JointsTest, DeactivatedPieceJoinsAgainWhenBack) {
    const auto rope = Rope(2);
    rope[0]->SetActive(false);
    EXPECT_FALSE(rope[1]->GetComponent<HingeJoint2D>()->IsConnected());
    rope[0]->SetActive(true);
    Steps(1);
    EXPECT_TRUE(rope[1]->GetComponent<HingeJoint2D>()->IsConnected());
}

}  // namespace
