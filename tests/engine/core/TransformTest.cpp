// World poses through the object hierarchy: a world matrix kept from an earlier read must follow
// every change of the object, of any parent above it and of the hierarchy itself, to the last bit
// (the physics and a replayed game depend on the same numbers as computing the chain afresh).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>

using namespace engine;

namespace {

glm::quat TurnZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// The chain composed from the local poses, as a transform that keeps nothing would.
glm::mat4 ComposedLocalToWorld(const Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), t.LocalScale());
    return t.Parent() ? ComposedLocalToWorld(*t.Parent()) * local : local;
}

glm::quat ComposedRotation(const Transform& t) {
    return t.Parent() ? ComposedRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

// Root, Middle under it, Leaf under Middle, and Other beside Root; every pose different, and
// every level read once, so that each keeps a matrix that a change must not leave behind.
struct Hierarchy {
    Transform* root;
    Transform* middle;
    Transform* leaf;
    Transform* other;
};

class HierarchyTest : public testing_support::RuntimeFixture {
protected:
    Hierarchy Build() {
        Scene& scene = ActiveScene();
        Hierarchy h{&scene.CreateGameObject("Root")->GetTransform(), &scene.CreateGameObject("Middle")->GetTransform(),
                    &scene.CreateGameObject("Leaf")->GetTransform(), &scene.CreateGameObject("Other")->GetTransform()};
        h.middle->SetParent(h.root, false);
        h.leaf->SetParent(h.middle, false);
        h.root->SetLocalPosition({1.5f, -2.0f, 0.0f});
        h.root->SetLocalRotation(TurnZ(30));
        h.root->SetLocalScale({2.0f, 0.5f, 1.0f});
        h.middle->SetLocalPosition({0.25f, 3.0f, 0.0f});
        h.middle->SetLocalRotation(TurnZ(-75));
        h.leaf->SetLocalPosition({-0.7f, 0.1f, 0.0f});
        h.leaf->SetLocalRotation(TurnZ(10));
        h.other->SetLocalPosition({-4.0f, 7.0f, 0.0f});
        h.other->SetLocalRotation(TurnZ(120));
        h.other->SetLocalScale({0.5f, 0.5f, 1.0f});
        for (const Transform* t : {h.root, h.middle, h.leaf, h.other}) (void)t->LocalToWorld();
        (void)h.leaf->Position();
        return h;
    }
};

struct ChangeCase {
    std::string name;
    std::function<void(const Hierarchy&)> change;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class TransformChangeTest : public HierarchyTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(TransformChangeTest, WorldPoseIsTheChainComposedAfresh) {
    const Hierarchy h = Build();
    GetParam().change(h);
    for (const Transform* t : {h.root, h.middle, h.leaf, h.other}) {
        SCOPED_TRACE(t->GetGameObject().Name());
        EXPECT_EQ(t->LocalToWorld(), ComposedLocalToWorld(*t));
        const glm::vec3 position = t->Parent() ? glm::vec3(ComposedLocalToWorld(*t->Parent()) * glm::vec4(t->LocalPosition(), 1.0f))
                                               : t->LocalPosition();
        EXPECT_EQ(t->Position(), position);
        EXPECT_EQ(t->Rotation(), ComposedRotation(*t));
    }
}

const ChangeCase kChanges[] = {
    {"RootMovedLocally", [](const Hierarchy& h) { h.root->SetLocalPosition({-3.0f, 1.0f, 0.0f}); }},
    {"RootTurnedLocally", [](const Hierarchy& h) { h.root->SetLocalRotation(TurnZ(-140)); }},
    {"RootScaled", [](const Hierarchy& h) { h.root->SetLocalScale({1.0f, 3.0f, 1.0f}); }},
    {"MiddlePlacedInTheWorld", [](const Hierarchy& h) { h.middle->SetPosition({5.0f, 5.0f, 0.0f}); }},
    {"MiddleTurnedInTheWorld", [](const Hierarchy& h) { h.middle->SetRotation(TurnZ(45)); }},
    {"LeafPlacedInTheWorldTwice",
     [](const Hierarchy& h) {
         h.leaf->SetPosition({1.0f, 1.0f, 0.0f});
         (void)h.leaf->LocalToWorld();
         h.leaf->SetPosition({-2.0f, 0.5f, 0.0f});
     }},
    {"RootMovedAfterLeafWasPlaced",
     [](const Hierarchy& h) {
         h.leaf->SetPosition({1.0f, 1.0f, 0.0f});
         h.root->SetLocalPosition({0.0f, -6.0f, 0.0f});
     }},
    {"LeafPlacedAndTurnedInTheWorldThenMiddleTurned",
     [](const Hierarchy& h) {
         h.leaf->SetPositionAndRotation({1.0f, 1.0f, 0.0f}, TurnZ(70));
         (void)h.leaf->Rotation();
         h.middle->SetLocalRotation(TurnZ(15));
     }},
    {"MiddleMovedUnderOtherKeepingItsPose", [](const Hierarchy& h) { h.middle->SetParent(h.other); }},
    {"MiddleMovedUnderOtherKeepingItsLocalPose", [](const Hierarchy& h) { h.middle->SetParent(h.other, false); }},
    {"MiddleTakenToTheTop", [](const Hierarchy& h) { h.middle->SetParent(nullptr, false); }},
    {"OtherMovedUnderLeafKeepingItsLocalPose", [](const Hierarchy& h) { h.other->SetParent(h.leaf, false); }},
    {"OtherMovedUnderLeafThenRootTurned",
     [](const Hierarchy& h) {
         h.other->SetParent(h.leaf, false);
         (void)h.other->LocalToWorld();
         h.root->SetLocalRotation(TurnZ(200));
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, TransformChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// A world position set under a parent that has turned since the last one lands where asked.
TEST_F(HierarchyTest, WorldPositionSetAfterTheParentTurnedLandsThere) {
    const Hierarchy h = Build();
    h.leaf->SetPosition({1.0f, 1.0f, 0.0f});
    h.root->SetLocalRotation(TurnZ(-60));
    h.root->SetLocalScale({0.5f, 2.0f, 1.0f});
    const glm::vec3 wanted{2.5f, -1.25f, 0.0f};
    h.leaf->SetPosition(wanted);
    const glm::vec3 read = h.leaf->Position();
    EXPECT_NEAR(read.x, wanted.x, 1e-5f);
    EXPECT_NEAR(read.y, wanted.y, 1e-5f);

    // Both at once, as the physics writes a body's pose back: the same place, and the turn asked.
    const glm::quat turn = TurnZ(-35);
    h.root->SetLocalRotation(TurnZ(80));
    h.leaf->SetPositionAndRotation(wanted, turn);
    const glm::vec3 placed = h.leaf->Position();
    EXPECT_NEAR(placed.x, wanted.x, 1e-5f);
    EXPECT_NEAR(placed.y, wanted.y, 1e-5f);
    EXPECT_NEAR(h.leaf->EulerZ(), -35.0f, 1e-3f);
}

}  // namespace
