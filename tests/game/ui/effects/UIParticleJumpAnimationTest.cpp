// The particles that jump from one UI element to another: the arc's waypoint, a burst's timing
// (start, growth, landing on the destination, vibration), a burst cut off by a new one, and an
// animation without particles.
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "game/events/ServiceEvents.h"
#include "game/ui/effects/UIParticleJumpAnimation.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// A canvas holds two small elements, the source and the destination, and Make adds an animation
// that flies particles between them. Tests then move time forward and read the particles' scale
// and screen position, while the vibrations requested on landing gather in `felt`.
class UIParticleJumpAnimationTest : public testing_support::RuntimeFixture {
protected:
    UIParticleJumpAnimationTest() {
        engine::RegisterUITypes();
        // UI and tweens each need their system in the runtime: one lays out the elements, the
        // other moves the particles as time passes.
        Rt().AddSystem<engine::UISystem>();
        Rt().AddSystem<engine::tween::TweenSystem>();
        canvas = ActiveScene().CreateGameObject("UI");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        from = Element("Earned", {0.2f, 0.3f});
        to = Element("Balance", {0.85f, 0.95f});
        Ostra::Event<VibrationRequested>::AddListener(vibrations);
    }
    // The callback captures `this`, so it has to leave the static event before the fixture is
    // gone.
    ~UIParticleJumpAnimationTest() override { Ostra::Event<VibrationRequested>::RemoveListener(vibrations); }

    engine::RectTransform* Element(const char* name, glm::vec2 anchor, engine::Transform* parent = nullptr) {
        engine::GameObject* object = ActiveScene().CreateGameObject(name, parent ? parent : &canvas->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Equal anchors pin the element to one point of its parent, given as a fraction of the
        // parent's size, so `sizeDelta` is then its whole size.
        rect->anchorMin = rect->anchorMax = anchor;
        rect->sizeDelta = {80, 80};
        return rect;
    }

    // The `vibrations` parameter hides the member callback of the same name and is just the on/off
    // flag. The object is activated last, so the component wakes with its template, count and both
    // ends set.
    UIParticleJumpAnimation& Make(int count, bool vibrations = true) {
        engine::GameObject* object = ActiveScene().CreateGameObject("Coins", &canvas->GetTransform());
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        engine::RectTransform* coin = Element("Coin", {0.5f, 0.5f}, &object->GetTransform());
        coin->GetGameObject().AddComponent<engine::Image>();
        auto* animation = object->AddComponent<UIParticleJumpAnimation>();
        animation->particleTemplate = &coin->GetGameObject();
        animation->particleCount = count;
        animation->source = from;
        animation->destination = to;
        animation->vibrationsEnabled = vibrations;
        object->SetActive(true);
        Frames(1);  // laid out: the source and destination have their places on screen
        return *animation;
    }

    static float Scale(const engine::RectTransform& particle) { return particle.GetTransform().LocalScale().x; }
    static glm::vec2 At(const engine::RectTransform& particle) { return particle.PivotScreenPosition(); }
    glm::vec2 Start() const { return from->PivotScreenPosition(); }
    glm::vec2 End() const { return to->PivotScreenPosition(); }
    // Distance of a point from the straight line between source and destination.
    float OffLine(glm::vec2 p) const {
        const glm::vec2 d = glm::normalize(End() - Start());
        const glm::vec2 v = p - Start();
        return std::abs(v.x * d.y - v.y * d.x);
    }

    engine::GameObject* canvas = nullptr;
    engine::RectTransform* from = nullptr;
    engine::RectTransform* to = nullptr;
    std::vector<VibrationType> felt;
    Ostra::Callback<VibrationRequested> vibrations{[this](const VibrationRequested& e) { felt.push_back(e.VibrationType); }};
};

struct WaypointCase {
    const char* name;
    glm::vec2 from, to;
    // `multiplier` is the share of the distance between the ends by which the arc may stand off,
    // and `side` scales that from -1 to +1, with 0 leaving the waypoint in the middle.
    float multiplier, side;
    glm::vec2 expected;
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// WaypointCase. Failures then show the case's name.
void PrintTo(const WaypointCase& c, std::ostream* os) { *os << c.name; }

class WaypointTest : public testing::TestWithParam<WaypointCase> {};

TEST_P(WaypointTest, LiesOnThePerpendicularBisectorAtTheDrawnSide) {
    const auto& c = GetParam();
    const glm::vec2 w = UIParticleJumpAnimation::CalculateRandomWaypoint(c.from, c.to, c.multiplier, c.side);
    EXPECT_NEAR(w.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(w.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(glm::distance(w, c.from), glm::distance(w, c.to), 1e-2f) << "as far from both ends";
}

// In the diagonal case the ends are (700, 1400) apart with their middle at (550, 1000). A quarter
// turn to the left gives (-1400, 700), times 0.25 and 0.5 is (-175, 87.5), and the waypoint is
// (375, 1087.5).
INSTANTIATE_TEST_SUITE_P(
    Waypoints, WaypointTest,
    testing::Values(WaypointCase{"Middle", {0, 0}, {400, 0}, 0.25f, 0, {200, 0}},
                    WaypointCase{"RightwardsArcsUpAtPlusOne", {0, 0}, {400, 0}, 0.25f, 1, {200, 100}},
                    WaypointCase{"RightwardsArcsDownAtMinusOne", {0, 0}, {400, 0}, 0.25f, -1, {200, -100}},
                    WaypointCase{"UpwardsArcsLeftAtPlusOne", {100, 100}, {100, 900}, 0.5f, 1, {-300, 500}},
                    WaypointCase{"Diagonal", {200, 300}, {900, 1700}, 0.25f, 0.5f, {375, 1087.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The particles exist before any Play, shrunk to scale 0 instead of being deactivated, while the
// template itself is switched off.
TEST_F(UIParticleJumpAnimationTest, ParticlesAreMadeHiddenAndTheTemplateIsPutAway) {
    auto& coins = Make(5);
    ASSERT_EQ(coins.Particles().size(), 5u);
    for (const auto& particle : coins.Particles()) {
        ASSERT_TRUE(particle);
        EXPECT_EQ(Scale(*particle.Get()), 0.0f);
        EXPECT_EQ(particle->GetTransform().Parent(), &coins.GetTransform());
    }
    EXPECT_FALSE(coins.particleTemplate->ActiveSelf());
}

TEST_F(UIParticleJumpAnimationTest, EachParticleStartsInTurnGrowsAtMidFlightAndLandsOnTheDestination) {
    auto& coins = Make(5);
    coins.Play();
    const auto& particles = coins.Particles();
    for (const auto& particle : particles) EXPECT_LT(glm::distance(At(*particle.Get()), Start()), 0.5f) << "all wait at the source";

    Seconds(0.25f);  // the first is at mid-flight, the third has just started, the last waits
    // Scale peaks at 2 halfway through the flight. The third particle is 0.05 s into its own
    // flight at this point, so it must lie between the two bounds below.
    EXPECT_NEAR(Scale(*particles[0].Get()), 2.0f, 0.1f);
    EXPECT_GT(OffLine(At(*particles[0].Get())), 1.0f) << "the flight arcs off the straight line";
    EXPECT_GT(Scale(*particles[2].Get()), 1.0f) << "growing";
    EXPECT_LT(Scale(*particles[2].Get()), 1.9f);
    EXPECT_EQ(Scale(*particles[4].Get()), 0.0f);
    EXPECT_LT(glm::distance(At(*particles[4].Get()), Start()), 0.5f);

    Seconds(0.3f);  // 0.55 s: the first has landed
    EXPECT_EQ(Scale(*particles[0].Get()), 0.0f);
    EXPECT_LT(glm::distance(At(*particles[0].Get()), End()), 0.5f);
    // The second particle lands at 0.6 s, so at 0.55 s there is exactly one vibration.
    EXPECT_EQ(felt, std::vector<VibrationType>{VibrationType::LightImpact});

    Seconds(0.4f);  // 0.95 s: the last landed at 0.9 s
    for (const auto& particle : particles) {
        EXPECT_EQ(Scale(*particle.Get()), 0.0f);
        EXPECT_LT(glm::distance(At(*particle.Get()), End()), 0.5f);
    }
    EXPECT_EQ(felt, std::vector<VibrationType>(5, VibrationType::LightImpact)) << "one light vibration a landing";
}

// The positions are checked too, so the silence can't come from flights that never ended: the
// third lands at 0.7 s.
TEST_F(UIParticleJumpAnimationTest, WithoutVibrationsTheLandingsAreSilent) {
    auto& coins = Make(3, false);
    coins.Play();
    Seconds(1.0f);
    EXPECT_TRUE(felt.empty());
    for (const auto& particle : coins.Particles()) EXPECT_LT(glm::distance(At(*particle.Get()), End()), 0.5f);
}

// A second Play has to drop the flights and waiting starts of the first, or both bursts would move
// the same particles.
TEST_F(UIParticleJumpAnimationTest, PlayDuringABurstSendsEveryParticleBackToTheSource) {
    auto& coins = Make(5);
    coins.Play();
    Seconds(0.55f);  // the first has landed, the third is in flight
    ASSERT_EQ(felt.size(), 1u);
    const auto& particles = coins.Particles();
    const float inFlight = Scale(*particles[2].Get());
    ASSERT_GT(inFlight, 1.0f);
    coins.Play();
    for (const auto& particle : particles) EXPECT_LT(glm::distance(At(*particle.Get()), Start()), 0.5f);
    Seconds(0.1f);  // before the third particle's new start, 0.2 s after the new Play
    EXPECT_FLOAT_EQ(Scale(*particles[2].Get()), inFlight) << "keeps its scale until it starts again";
    Seconds(1.0f);
    // One landing came before the cut and five after it. Had the four remaining landings of the
    // first burst survived, there would be ten.
    EXPECT_EQ(felt.size(), 1u + 5u) << "the cut-off burst's other landings never come";
}

TEST_F(UIParticleJumpAnimationTest, WithoutParticlesPlayDoesNothing) {
    auto& coins = Make(0);
    EXPECT_TRUE(coins.Particles().empty());
    coins.Play();
    Seconds(1.0f);
    EXPECT_TRUE(felt.empty());
}

}  // namespace
