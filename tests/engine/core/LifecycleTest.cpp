// Lifecycle order of components: the hooks a component sees, in order, through creation,
// frames, deactivation and destruction.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using testing::ElementsAre;

namespace {

// Checks component hooks by having Recorder append "tag.Hook" to this journal and comparing the
// journal with the exact list expected. The journal is shared by the tests of this file, so SetUp
// empties it before each one, and tests clear it again once their preparation is done, to keep
// creation hooks out of the comparison. Objects are made through Make or directly in the active
// scene, and frames are then run by hand. Small local components add behaviour that Recorder
// lacks, such as destroying another object or throwing from Update.
std::vector<std::string> journal;

class Recorder : public Component {
    GF_TYPE(Recorder, Component)
public:
    std::string tag = "r";
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// Only Update: must not be called for LateUpdate or FixedUpdate.
class UpdateOnly : public Component {
    GF_TYPE(UpdateOnly, Component)
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class LifecycleTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override { journal.clear(); }
    Recorder* Make(const std::string& tag, GameObject* object = nullptr) {
        if (!object) object = ActiveScene().CreateGameObject(tag);
        auto* r = object->AddComponent<Recorder>();
        // On an active object AddComponent has already run Awake and OnEnable, so those two are
        // journaled under the default tag "r" and the given tag shows from Start on. If activation
        // is held back or a parent is inactive, the tag is set in time for Awake too.
        r->tag = tag;
        return r;
    }
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* object = ActiveScene().CreateGameObject("a");
    object->AddComponent<Recorder>();
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable"));
    journal.clear();
    // 1/60 s frames against a 50 Hz fixed step: the first frame has no fixed step.
    Frames(2);
    // Time stands at 0.0167 s after the first frame and 0.0333 s after the second, so the 0.02 s
    // step falls due in the second, where FixedUpdate comes ahead of Update. Start appears once,
    // before the first Update.
    EXPECT_THAT(journal, ElementsAre("r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

// A frame far behind (a stall, a slow phone) catches up a few fixed steps and drops the rest: the
// game slows down instead of spending ever longer frames on physics.
TEST_F(LifecycleTest, AFrameFarBehindRunsAtMostTheCapOfFixedSteps) {
    Make("r");
    Frames(1);
    journal.clear();
    // One second at 0.02 s a step makes about 50 steps due.
    Rt().Frame(1.0f);  // far more steps due than the cap
    const auto steps = std::count(journal.begin(), journal.end(), "r.FixedUpdate");
    EXPECT_EQ(steps, RuntimeOptions{}.maxFixedStepsPerFrame);
    journal.clear();
    // What was dropped stays dropped: the next ordinary frame is on time again.
    Rt().Frame(0.02f);
    // 0.02 s is exactly one step. Had the backlog been kept, this frame would run up to the cap
    // again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 1);
}

TEST_F(LifecycleTest, DeactivateAndDestroy) {
    Recorder* r = Make("r");
    Frames(1);
    journal.clear();
    r->GetGameObject().SetActive(false);
    Frames(1);
    r->GetGameObject().SetActive(true);
    // The inactive frame adds nothing, and activating again gives OnEnable without a second Awake.
    EXPECT_THAT(journal, ElementsAre("r.OnDisable", "r.OnEnable"));
    journal.clear();
    Destroy(&r->GetGameObject());
    EXPECT_TRUE(r->IsAlive()) << "Destroy waits for the end of the frame";
    Frames(1);
    // The object still gets a full frame of hooks after Destroy, then OnDisable before OnDestroy
    // at its end. There is no second Start, although the object was switched off and on since the
    // first one.
    EXPECT_THAT(journal, ElementsAre("r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = ActiveScene().CreateGameObject("parent");
    parent->SetActive(false);
    // The child is active itself, but its parent is not, so adding a component wakes nothing until
    // the parent is activated.
    GameObject* child = ActiveScene().CreateGameObject("child", &parent->GetTransform());
    Make("c", child);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
    GameObject* object = ActiveScene().CreateGameObject("a");
    // Without the hold, AddComponent would run Awake and OnEnable at once, before
    // SetEnabled(false) could take effect. ResumeActivation then wakes the listed object with the
    // component already disabled, which gives Awake alone.
    ActiveScene().HoldActivation();
    Recorder* r = Make("r", object);
    r->SetEnabled(false);
    ActiveScene().ResumeActivation({object});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("r.Awake"));
    r->SetEnabled(true);
    Frames(1);
    // A fixed step falls due in this second frame (2/60 s is past 0.02 s), yet no FixedUpdate is
    // listed: a component gets none before it has started.
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheVictim) {
    struct Killer : Component {
        GF_TYPE(Killer, Component)
    public:
        Ref<GameObject> victim;
        void Update() override { DestroyImmediate(victim.Get()); }
    };
    GameObject* a = ActiveScene().CreateGameObject("a");
    auto* killer = a->AddComponent<Killer>();
    Recorder* victim = Make("v");
    killer->victim = &victim->GetGameObject();
    Ref<Recorder> handle = victim;
    journal.clear();
    Frames(1);
    // The killer was added first, so its Update comes before the victim's. The victim's Start is
    // there because starts run ahead of the updates of the frame; its own Update and LateUpdate
    // must not follow once it is gone.
    EXPECT_THAT(journal, ElementsAre("v.Start", "v.OnDisable", "v.OnDestroy"));
    EXPECT_FALSE(handle) << "a handle to a destroyed component is empty";
    // What is left is the killer's own object.
    EXPECT_EQ(ActiveScene().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    Recorder* parent = Make("p");
    Make("c", ActiveScene().CreateGameObject("child", &parent->GetTransform()));
    journal.clear();
    DestroyImmediate(&parent->GetGameObject());
    // The parent gets both of its hooks before the child gets its first, so a child's OnDisable
    // must not count on the parent's components still being in use.
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(ActiveScene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreCalled) {
    EXPECT_EQ(UpdateOnly::StaticType().Hooks(), HookUpdate);
    // The mask covers the per-frame hooks. Recorder overrides Awake, OnEnable, Start, OnDisable
    // and OnDestroy as well, and none of them adds a bit.
    EXPECT_EQ(Recorder::StaticType().Hooks(), HookUpdate | HookLateUpdate | HookFixedUpdate);
    auto* u = ActiveScene().CreateGameObject("u")->AddComponent<UpdateOnly>();
    Frames(3);
    EXPECT_EQ(u->updates, 3);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    Make("a");
    Recorder* b = Make("b");
    b->GetGameObject().SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheOthersRun) {
    struct Thrower : Component {
        GF_TYPE(Thrower, Component)
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    ActiveScene().CreateGameObject("t")->AddComponent<Thrower>();
    // Created after the thrower, so its Update comes later in the same frame and shows that the
    // exception did not end the pass.
    auto* u = ActiveScene().CreateGameObject("u")->AddComponent<UpdateOnly>();
    Frames(1);
    EXPECT_EQ(u->updates, 1);
    // The message holds the hook, the object's name and the exception's own text.
    EXPECT_TRUE(log.Contains("Update on 't' failed: boom", LogLevel::Error));
}

TEST_F(LifecycleTest, WorldPositionStaysWhenReparenting) {
    GameObject* parent = ActiveScene().CreateGameObject("parent");
    parent->GetTransform().SetLocalPosition({10, 5, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* child = ActiveScene().CreateGameObject("child");
    child->GetTransform().SetPosition({1, 1, 0});
    // SetParent without a second argument keeps the world pose and works out a new local one.
    child->GetTransform().SetParent(&parent->GetTransform());
    const glm::vec3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
    // (1 - 10) / 2 = -4.5: the parent's offset is taken off first, then its scale is divided out.
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, -4.5f, 1e-5);
    EXPECT_EQ(child->Path(), "parent/child");
    EXPECT_EQ(ActiveScene().Find("parent/child"), child);
}

}  // namespace
