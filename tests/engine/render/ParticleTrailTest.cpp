// The finger trail's particles: dropped along the way at even spacing while playing, aged out after
// their lifetime, and no streak when the trail starts again somewhere else.
#include "engine/render/ParticleTrail.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

class ParticleTrailTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        object = ActiveScene().CreateGameObject("trail");
        trail = object->AddComponent<ParticleTrail>();
        trail->spacing = 0.1f;
        trail->lifetime = 0.5f;
    }
    void MoveTo(float x) {
        object->GetTransform().SetPosition({x, 0, 0});
        Frames(1);
    }

    GameObject* object = nullptr;
    ParticleTrail* trail = nullptr;
};

TEST_F(ParticleTrailTest, DropsParticlesEverySpacingWhileMoving) {
    Frames(1);
    EXPECT_TRUE(trail->Particles().empty()) << "not playing yet";
    trail->Play();
    EXPECT_TRUE(trail->IsPlaying());
    Frames(1);
    ASSERT_EQ(trail->Particles().size(), 1u) << "one where it starts";
    MoveTo(1.0f);
    ASSERT_EQ(trail->Particles().size(), 11u);
    for (size_t i = 1; i < 11; ++i) EXPECT_NEAR(trail->Particles()[i].position.x, 0.1f * i, 1e-4);
    MoveTo(1.05f);
    MoveTo(1.1f);
    EXPECT_EQ(trail->Particles().size(), 12u) << "short moves add up";
    Frames(3);
    EXPECT_EQ(trail->Particles().size(), 12u) << "standing still drops nothing";
    for (size_t i = 1; i < trail->Particles().size(); ++i)
        EXPECT_GE(trail->Particles()[i - 1].age, trail->Particles()[i].age) << "oldest first";
}

TEST_F(ParticleTrailTest, StoppedTrailFadesOutAndRestartsWithoutAStreak) {
    trail->Play();
    Frames(1);
    MoveTo(0.5f);
    trail->Stop();
    MoveTo(2.0f);
    EXPECT_EQ(trail->Particles().size(), 6u) << "no new particles once stopped";
    EXPECT_GT(trail->LifeFraction(trail->Particles().front()), 0);
    Seconds(0.5f);
    EXPECT_TRUE(trail->Particles().empty()) << "all gone after their lifetime";

    trail->Play();
    MoveTo(-3.0f);  // the finger is down somewhere else in the same frame
    ASSERT_EQ(trail->Particles().size(), 1u);
    EXPECT_FLOAT_EQ(trail->Particles().front().position.x, -3.0f);
}

TEST_F(ParticleTrailTest, ParticleCountIsBounded) {
    trail->spacing = 0.001f;
    trail->lifetime = 100;
    trail->Play();
    Frames(1);
    MoveTo(10.0f);
    EXPECT_EQ(trail->Particles().size(), ParticleTrail::kMaxParticles);
    EXPECT_NEAR(trail->Particles().back().position.x, 10.0f, 0.001f) << "the newest are kept";
}

struct FarMove {
    const char* name;
    glm::vec3 to;
};

class ParticleTrailFarMoveTest : public ParticleTrailTest, public testing::WithParamInterface<FarMove> {};

// A finger dragged to a point far off the screen: the move ends within the frame, keeps only the
// newest particles and the trail goes on at even spacing from where it got to.
TEST_P(ParticleTrailFarMoveTest, EndsWithTheNewestParticlesAndGoesOn) {
    const glm::vec3 to = GetParam().to;
    trail->lifetime = 100;
    trail->Play();
    Frames(1);
    object->GetTransform().SetPosition(to);
    Frames(1);
    ASSERT_FALSE(trail->Particles().empty());
    EXPECT_LE(trail->Particles().size(), ParticleTrail::kMaxParticles);
    const glm::vec3 newest = trail->Particles().back().position;
    EXPECT_LE(std::abs(newest.x - to.x), std::max(1.0f, std::abs(to.x) * 1e-6f)) << "the newest is where the finger is";
    EXPECT_LE(std::abs(newest.y - to.y), std::max(1.0f, std::abs(to.y) * 1e-6f));

    trail->Clear();
    object->GetTransform().SetPosition({0, 0, 0});  // the finger back on the screen, a fresh stroke
    trail->Stop();
    trail->Play();
    Frames(1);
    MoveTo(1.0f);
    EXPECT_EQ(trail->Particles().size(), 11u) << "even spacing again after the far move";
}

INSTANTIATE_TEST_SUITE_P(Trail, ParticleTrailFarMoveTest,
                         testing::Values(FarMove{"FarRight", {1.0e9f, 0, 0}}, FarMove{"FarLeftAndDown", {-1.0e9f, -5.0e8f, 0}},
                                         FarMove{"BeyondTheFloatRange", {3.0e38f, 3.0e38f, 0}}),
                         [](const testing::TestParamInfo<FarMove>& info) { return std::string(info.param.name); });

}  // namespace
