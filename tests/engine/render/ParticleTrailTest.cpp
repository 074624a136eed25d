// The finger trail's particles: dropped along the way at even spacing while playing, aged out after
// their lifetime, and no streak when the trail starts again somewhere else.
#include "engine/render/ParticleTrail.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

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

}  // namespace
