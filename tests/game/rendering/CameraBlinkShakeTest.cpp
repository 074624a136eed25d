// The camera's blink and shake: a blink is a flash seen at once that fades within its duration,
// and a shake moves the picture for as long as its intensity lasts, then leaves the rig at rest.
#include "engine/core/Time.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/TweenSystem.h"
#include "game/events/ServiceEvents.h"
#include "game/rendering/CameraBlink.h"
#include "game/rendering/CameraShake.h"
#include "tests/game/rendering/ScreenFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using screen_test::ScreenTest;

// Puts the blink and the shake on top of the base fixture's world. The three pointers stay null
// until MakeBlink or MakeShake has run, and MakeShake also needs MakeWorld before it, since it
// reparents that camera.
class CameraEffects : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // set-up would go on without graphics.
        if (IsSkipped()) return;
        Rt().AddSystem<engine::tween::TweenSystem>();
    }

    engine::PostProcessVolume* MakeBlink() {
        engine::GameObject* object = ActiveScene().CreateGameObject("Blink");
        // The object stays inactive while it is put together, so it becomes active with the
        // volume, its colour and the blink all in place.
        object->SetActive(false);
        volume = object->AddComponent<engine::PostProcessVolume>();
        volume->color = {1, 1, 1, 1};
        blink = object->AddComponent<CameraBlink>();
        object->SetActive(true);
        return volume;
    }

    // The camera of MakeWorld under a rig at `rest`, shaking.
    CameraShake* MakeShake(glm::vec3 rest) {
        engine::GameObject* rig = ActiveScene().CreateGameObject("Rig");
        // The rest position is set before the shake is added, because the shake returns the rig to
        // where it stood when it was created.
        rig->GetTransform().SetPosition(rest);
        engine::GameObject& cameraObject = camera->GetGameObject();
        cameraObject.SetActive(false);
        cameraObject.GetTransform().SetParent(&rig->GetTransform(), false);
        shake = cameraObject.AddComponent<CameraShake>();
        cameraObject.SetActive(true);
        return shake;
    }
    glm::vec3 RigPosition() const { return camera->GetTransform().Parent()->Position(); }

    engine::PostProcessVolume* volume = nullptr;
    CameraBlink* blink = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraEffects, ABlinkFlashesTheWholePictureAndFadesWithinItsDuration) {
    MakeWorld();
    MakeFeature();
    MakeBlink();
    // Pixel (78, 96): 270 - 2 * 96 and 480 - 4 * 96. That is grey ground, well away from the white
    // box.
    const glm::ivec2 ground = Pixel({-2.0f, -4.0f});
    const float before = Around(Draw(), ground).Brightness();
    EXPECT_EQ(volume->weight, 0.0f);

    CameraBlinkRequested{}.Invoke();
    std::vector<float> seen;
    // At 60 frames a second 18 frames are 0.3 s, just past the 0.25 s fade.
    for (int frame = 0; frame < 18; ++frame) seen.push_back(Around(Draw(), ground).Brightness());
    EXPECT_GT(seen.front(), 220) << "the flash shows in the first frame";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1] + 0.5f) << "frame " << i;
    EXPECT_NEAR(seen.back(), before, 2) << "gone after 0.25 s";
    EXPECT_EQ(render->LastFrameStats().postProcessDraws, 0) << "a faded volume costs nothing";
}

TEST_F(CameraEffects, ABlinkDuringAFadeStartsAgainAtFullWeight) {
    MakeWorld();
    MakeFeature();
    MakeBlink();
    CameraBlinkRequested{}.Invoke();
    Frames(8);
    ASSERT_GT(volume->weight, 0.0f);
    ASSERT_LT(volume->weight, 1.0f);
    CameraBlinkRequested{}.Invoke();
    EXPECT_EQ(volume->weight, 1.0f);
    // Sixteen frames after the first request, about 0.27 s, its own fade would be over; a weight
    // still above 0 shows that the second request restarted it.
    Frames(8);
    EXPECT_LE(volume->weight, 1.0f);
    EXPECT_GT(volume->weight, 0.0f);
    Frames(8);
    EXPECT_EQ(volume->weight, 0.0f);
}

struct ShakeCase {
    const char* name;
    int requests;  // of 1, in one frame
    float timeScale;
    float lastsAbout;  // seconds
};

void PrintTo(const ShakeCase& c, std::ostream* out) { *out << c.name; }

class Shakes : public CameraEffects, public testing::WithParamInterface<ShakeCase> {
protected:
    void TearDown() override {
        // The time scale is global, so the paused case would otherwise stop time for the tests
        // after it.
        engine::Time::SetTimeScale(1.0f);
        CameraEffects::TearDown();
    }
};

TEST_P(Shakes, MoveThePictureAndDieOutInRealTime) {
    const ShakeCase& c = GetParam();
    MakeWorld();
    const glm::vec3 rest{0.5f, -3.0f, -10.0f};
    MakeShake(rest);
    const std::vector<uint8_t> still = Draw();
    engine::Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < c.requests; ++i) CameraShakeRequested{1.0f}.Invoke();
    int movedFrames = 0, changedPictures = 0;
    // Two frames short of the expected end: 0.5 s gives 28 frames and 1 s gives 58, so the loop
    // ends while the shake still runs.
    const int shakingFrames = static_cast<int>(c.lastsAbout * 60) - 2;
    for (int frame = 0; frame < shakingFrames; ++frame) {
        const std::vector<uint8_t> picture = Draw();
        const glm::vec3 offset = RigPosition() - rest;
        EXPECT_LE(glm::length(glm::vec2(offset)), static_cast<float>(c.requests) + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
        movedFrames += glm::length(offset) > 0.0f;
        changedPictures += picture != still;
    }
    EXPECT_GT(movedFrames, shakingFrames * 3 / 4);
    EXPECT_GT(changedPictures, shakingFrames / 2);
    // Carries the count past the end: 28 + 4 = 32 frames against the 30 of half a second.
    Frames(4);
    EXPECT_EQ(shake->CurrentIntensity(), 0.0f);
    EXPECT_EQ(RigPosition(), rest);
}

// One request of 1 lasts 0.5 s and two last 1 s, so intensity falls by 2 a second; the paused case
// expects the same 0.5 s.
INSTANTIATE_TEST_SUITE_P(Cases, Shakes,
                         testing::Values(ShakeCase{"OneRequestOfOne", 1, 1.0f, 0.5f}, ShakeCase{"TwoRequestsAddUp", 2, 1.0f, 1.0f},
                                         ShakeCase{"PausedByTimeScaleItDecaysAllTheSame", 1, 0.0f, 0.5f}),
                         [](const testing::TestParamInfo<ShakeCase>& info) { return std::string(info.param.name); });

TEST_F(CameraEffects, AtRestTheRigStaysWhereItWasWhenTheShakeWasCreated) {
    MakeWorld();
    const glm::vec3 rest{1, 2, -10};
    MakeShake(rest);
    Frames(1);
    // A move from outside does not last: the next frame puts the rig back even though no shake was
    // requested.
    camera->GetTransform().Parent()->SetPosition({4, 4, 4});
    Frames(1);
    EXPECT_EQ(RigPosition(), rest);
}

}  // namespace
