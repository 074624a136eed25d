// Feedback for named moments and ball impacts: what the feedback table plays and asks for, when
// its sound is silent, and which contacts of a ball are heard.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/ui/effects/EffectsTypes.h"
#include "game/ui/effects/FeedbackEventManager.h"
#include "game/ui/effects/SoundsBall.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gmock/gmock.h>

namespace {

using gameplay_test::GameplayTest;

// One channel at 8000 samples a second, so the default half second is 4000 samples and 0.2 s is
// 1600. The length matters to the tests, since it decides how long a sound goes on and can hold
// back the next impact.
std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds = 0.5) {
    return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<int16_t>(static_cast<size_t>(8000 * seconds), 1000));
}

// Entries are gathered in `table`, the manager is made on demand with that table, and the requests
// it raises come back through the event into `vibrations`. The audio device is shared by the whole
// process, so it is opened and closed around each test.
class FeedbackTest : public GameplayTest {
protected:
    FeedbackTest() {
        engine::AudioDevice::Open(engine::AudioMode::Silent);
        engine::RegisterAudioTypes();
        RegisterEffectsTypes();
        table = std::make_shared<FeedbackPlacementData>();
        Ostra::Event<VibrationRequested>::AddListener(vibrationRecorder);
    }
    ~FeedbackTest() override {
        // The recorder captures `this` while the event is static and outlives the fixture. Left
        // registered, it would write into a destroyed vector when a later test raises a vibration.
        Ostra::Event<VibrationRequested>::RemoveListener(vibrationRecorder);
        engine::AudioDevice::Close();
    }

    // The first call builds the manager and later calls return the same one. Tests call it bare
    // just to bring the manager into the scene, and leave it out to get a scene without one.
    FeedbackEventManager& Manager() {
        if (!manager)
            Build("Feedback", {0, 0}, [&](engine::GameObject& o) {
                o.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
                manager = o.AddComponent<FeedbackEventManager>();
                manager->feedbackPlacementData = table;
            });
        return *manager;
    }
    void Entry(FeedbackEventType type, VibrationType vibration, std::shared_ptr<const engine::AudioClip> clip) {
        table->feedbacks.push_back({type, vibration, std::move(clip)});
    }
    // Counts voices on the whole device, not those of the manager's source alone.
    static int Sounding() { return engine::AudioDevice::Current().ActiveVoiceCount(); }

    std::shared_ptr<FeedbackPlacementData> table;
    FeedbackEventManager* manager = nullptr;
    std::vector<VibrationType> vibrations;

private:
    Ostra::Callback<VibrationRequested> vibrationRecorder{
        [this](const VibrationRequested& e) { vibrations.push_back(e.VibrationType); }};
};

// The entry of another moment sits between the two matching ones, so the test fails if the search
// stops at the first match or ignores the type. No time passes before the voices are counted, so
// neither clip can have ended.
TEST_F(FeedbackTest, EveryEntryOfTheMomentPlaysInTableOrder) {
    Entry(FeedbackEventType::RewardClaim, VibrationType::Success, Clip("coin"));
    Entry(FeedbackEventType::UiButtonClicked, VibrationType::Selection, Clip("click"));
    Entry(FeedbackEventType::RewardClaim, VibrationType::HeavyImpact, Clip("fanfare"));
    Manager().PlayFeedback(FeedbackEventType::RewardClaim);
    EXPECT_THAT(vibrations, testing::ElementsAre(VibrationType::Success, VibrationType::HeavyImpact));
    EXPECT_EQ(Sounding(), 2) << "both clips, one over the other";
    const float pitch = manager->AudioSource()->Pitch();
    EXPECT_GE(pitch, FeedbackEventManager::kMinPitch);
    EXPECT_LE(pitch, FeedbackEventManager::kMaxPitch);
}

// The two calls part the cases: a moment missing from the table leaves the record empty, while an
// entry with a null clip still asks for its vibration.
TEST_F(FeedbackTest, AMomentWithoutEntryOrClipPlaysNoSound) {
    Entry(FeedbackEventType::UiButtonClicked, VibrationType::Selection, nullptr);
    Manager().PlayFeedback(FeedbackEventType::Placement2);
    EXPECT_THAT(vibrations, testing::ElementsAre());
    manager->PlayFeedback(FeedbackEventType::UiButtonClicked);
    EXPECT_THAT(vibrations, testing::ElementsAre(VibrationType::Selection)) << "the vibration is asked for anyway";
    EXPECT_EQ(Sounding(), 0);
}

// The entry is in the table from the start, so the missing manager is the only reason for the
// first silence. The same static call works once Manager() has built one.
TEST_F(FeedbackTest, ASceneWithoutManagerPlaysNothing) {
    Entry(FeedbackEventType::UiButtonClicked, VibrationType::Selection, Clip("click"));
    EXPECT_EQ(FeedbackEventManager::Instance(), nullptr);
    FeedbackEventManager::Play(FeedbackEventType::UiButtonClicked);
    EXPECT_THAT(vibrations, testing::ElementsAre());
    Manager();
    FeedbackEventManager::Play(FeedbackEventType::UiButtonClicked);
    EXPECT_THAT(vibrations, testing::ElementsAre(VibrationType::Selection));
}

TEST_F(FeedbackTest, TheSoundFollowsTheSoundSettingAndFallsSilentDuringAds) {
    auto sound = GameSettings::Default().Get<AudioSettingSavable>();
    // Switched off before the manager exists, so the mute has to come from reading the setting and
    // not from hearing it change.
    sound->SetValue(false);
    engine::AudioSource* source = Manager().AudioSource();
    Frames(1);
    EXPECT_TRUE(source->Mute()) << "off from the first frame";
    sound->SetValue(true);
    EXPECT_FALSE(source->Mute()) << "on again at once";
    AdStarted{}.Invoke();
    EXPECT_TRUE(source->Mute());
    // The setting is still on here, so the end of the ad brings the sound back.
    AdFinished{AdType::Rewarded, AdResult::Watched, "Revive"}.Invoke();
    EXPECT_FALSE(source->Mute());
    sound->SetValue(false);
    EXPECT_TRUE(source->Mute());
}

// A ball's contacts: each case builds what the ball runs into and says whether it is heard.
struct ImpactCase {
    const char* name;
    bool playing;             // the level is being played
    bool soundAlreadyPlaying; // the feedback sound is still playing when the ball hits
    float height;             // of the ball's bottom above the floor
    // Unused when `againstBall` is set, as is `height`: the two balls then have fixed places and
    // speeds.
    glm::vec2 ballVelocity;
    bool againstBall;         // the ball hits another ball instead of the floor
    bool heard;
};

class Impacts : public FeedbackTest, public testing::WithParamInterface<ImpactCase> {};

// An impact counts as heard when the LightImpact vibration of Placement1 is requested. The click
// entry asks for None, so it can't be taken for an impact, and its 5 s clip outlasts the half
// second simulated.
TEST_P(Impacts, AreHeardOnlyWhenHardAgainstTheCourseDuringPlay) {
    const ImpactCase& c = GetParam();
    Entry(FeedbackEventType::Placement1, VibrationType::LightImpact, Clip("impact", 0.2));
    Entry(FeedbackEventType::UiButtonClicked, VibrationType::None, Clip("click", 5.0));
    Manager();
    if (c.playing) Started();
    if (c.againstBall) {
        // The balls start one unit apart and close at 24 units a second, so they meet early in the
        // half second. No floor is built, which leaves each other as the only thing placed here
        // for them to hit.
        BallAt({-0.5f, 0}, {12, 0});
        BallAt({0.5f, 0}, {-12, 0});
    } else {
        Wall("Floor", {0, -0.2f}, {6, 0.4f});
        // The floor's top lies at y = 0 and 0.15 is the ball's radius, so `height` is the gap
        // below the ball: 0.02 puts its centre at 0.17.
        BallAt({0, 0.15f + c.height}, c.ballVelocity);
    }
    if (c.soundAlreadyPlaying) manager->PlayFeedback(FeedbackEventType::UiButtonClicked);
    vibrations.clear();
    Seconds(0.5f);
    const bool heard = std::count(vibrations.begin(), vibrations.end(), VibrationType::LightImpact) > 0;
    EXPECT_EQ(heard, c.heard);
}

// Silent rows are paired with heard ones that differ in one value: the first and third in
// `playing`, the first and fourth in `soundAlreadyPlaying`, the drop and the settling in height,
// 0.5 against 0.02.
INSTANTIATE_TEST_SUITE_P(
    Contacts, Impacts,
    testing::Values(ImpactCase{"HardHitDuringPlay", true, false, 1.0f, {0, -8}, false, true},
                    ImpactCase{"DropOfHalfAUnitDuringPlay", true, false, 0.5f, {0, 0}, false, true},
                    ImpactCase{"HardHitOutsidePlay", false, false, 1.0f, {0, -8}, false, false},
                    ImpactCase{"HitWhileTheFeedbackSoundPlays", true, true, 1.0f, {0, -8}, false, false},
                    ImpactCase{"BallAgainstBall", true, false, 3.0f, {0, 0}, true, false},
                    ImpactCase{"SettlingOntoTheFloor", true, false, 0.02f, {0, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackTest, AShowerOfBallsIsOneImpactSoundAtATime) {
    Entry(FeedbackEventType::Placement1, VibrationType::LightImpact, Clip("impact", 2.0));
    Manager();
    Started();
    Wall("Floor", {0, -0.2f}, {8, 0.4f});
    // Six balls at x = -2.5 to 2.5 fall from one height at one speed and land together. The 2 s
    // clip is still sounding when the half second ends, so later bounces add nothing to the count
    // either.
    for (int i = 0; i < 6; ++i) BallAt({-2.5f + i, 1.0f}, {0, -8});
    Seconds(0.5f);
    EXPECT_EQ(std::count(vibrations.begin(), vibrations.end(), VibrationType::LightImpact), 1);
}

}  // namespace
