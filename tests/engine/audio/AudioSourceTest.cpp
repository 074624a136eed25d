// The AudioSource component: designer fields from a scene file, play-on-awake with the object's
// activation, timing on the frame loop, and a sound file that cannot be loaded.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/WavFile.h"
#include "engine/core/References.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The files exist before the runtime that reads them.
struct SoundFiles {
    // Encodes a half-second tone as a real WAV file. The string is built with an explicit size
    // because the bytes contain zeros, which would otherwise end it early.
    SoundFiles() {
        const auto wav = EncodeWav(*audio_test::Tone(0.5));
        folder.Write("audio/tone.wav", std::string(reinterpret_cast<const char*>(wav.data()), wav.size()));
    }
    testing_support::TempFolder folder;
};

// Bases are built in the order listed here, whatever the initializer list says. SoundFiles has to
// stay first, since RuntimeFixture is given its folder's path, and it is also destroyed last.
class AudioSourceComponent : public SoundFiles, public testing_support::RuntimeFixture {
protected:
    AudioSourceComponent() : RuntimeFixture(folder.Path()) {
        // The scene names its component by the string "AudioSource", so the type must be
        // registered before LoadSpeaker loads one.
        RegisterAudioTypes();
        AudioDevice::Open(AudioMode::Silent);
    }
    ~AudioSourceComponent() override { AudioDevice::Close(); }

    // Loads a scene of one object "Speaker" with an AudioSource of the given fields.
    AudioSource& LoadSpeaker(const std::string& fields) {
        folder.Write("scene.json", R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", "fields": )" +
                                       fields + "}]}]}");
        Rt().LoadScene("scene.json");
        return *ActiveScene().Find("Speaker")->GetComponent<AudioSource>();
    }
};

TEST_F(AudioSourceComponent, SceneFieldsSetUpTheSourceAndPlayOnAwakeFollowsActivation) {
    AudioSource& speaker = LoadSpeaker(R"({"clip": "audio/tone.wav", "volume": 0.5, "pitch": 5, "loop": true})");
    ASSERT_TRUE(speaker.Clip());
    EXPECT_EQ(speaker.Clip()->Name(), "audio/tone.wav");
    EXPECT_EQ(speaker.Volume(), 0.5f);
    EXPECT_EQ(speaker.Pitch(), AudioSourceCore::kMaxPitch) << "clamped to what can play";
    // The dumped field holds the clamped value too, not the 5 written in the scene.
    EXPECT_EQ(DumpFields(AudioSource::StaticType(), &speaker)["pitch"], AudioSourceCore::kMaxPitch);
    EXPECT_TRUE(speaker.IsPlaying()) << "plays on awake";
    // At least four times the clip's length, so a source that did not loop would have ended.
    Seconds(2);
    EXPECT_TRUE(speaker.IsPlaying()) << "loops";

    speaker.GetGameObject().SetActive(false);
    EXPECT_FALSE(speaker.IsPlaying()) << "an inactive source is silent";
    speaker.GetGameObject().SetActive(true);
    EXPECT_TRUE(speaker.IsPlaying()) << "and starts again when active";
}

// The checks at 0.4 s and 0.6 s bracket the 0.5 s clip with a wide margin, so they do not depend
// on the exact frame it ends on.
TEST_F(AudioSourceComponent, WithoutPlayOnAwakeItPlaysWhenToldForTheClipLength) {
    AudioSource& speaker = LoadSpeaker(R"({"clip": "audio/tone.wav", "playOnAwake": false})");
    EXPECT_FALSE(speaker.IsPlaying());
    speaker.Play();
    Seconds(0.4f);
    EXPECT_TRUE(speaker.IsPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(speaker.IsPlaying());
}

// The scene still loads and the component exists, but with no clip, so play-on-awake has nothing
// to start.
TEST_F(AudioSourceComponent, ASoundFileThatCannotLoadIsReportedAndLeftOut) {
    AudioSource& speaker = LoadSpeaker(R"({"clip": "audio/missing.wav", "loop": true})");
    EXPECT_FALSE(speaker.Clip());
    EXPECT_FALSE(speaker.IsPlaying());
    // An assertion that stops the test here, because back() on an empty log would be undefined
    // behaviour.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_THAT(log.Lines().back().text, testing::HasSubstr("scene.json"));
    EXPECT_THAT(log.Lines().back().text, testing::HasSubstr("fields.clip"));
    EXPECT_THAT(log.Lines().back().text, testing::HasSubstr("audio/missing.wav: no such sound file"));
}

}  // namespace
