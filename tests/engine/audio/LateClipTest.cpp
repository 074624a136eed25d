// Sound files that come after the scene has loaded (a browser page fetches its music after the
// first frame): the source that plays such a clip waits for it and then plays as it would have,
// a one-shot asked for before it came is dropped, and only a fetch that fails is reported.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/LateFiles.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using testing::HasSubstr;

namespace {

std::string ToneWav(double seconds) {
    const auto wav = EncodeWav(*audio_test::Tone(seconds));
    return std::string(reinterpret_cast<const char*>(wav.data()), wav.size());
}

// The asset folder as a page has it at start: the list of what comes later, and not those files.
struct LateSoundFolder {
    LateSoundFolder() {
        folder.Write(LateFiles::kListFile, R"({"afterFirstFrame": ["audio/music.wav", "audio/coin.wav"]})");
        folder.Write("scene.json", R"({"objects": [
            {"name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": "audio/music.wav", "loop": true}}]},
            {"name": "Effects", "components": [{"type": "AudioSource", "fields": {"clip": "audio/coin.wav", "playOnAwake": false}}]}]})");
    }
    testing_support::TempFolder folder;
};

class LateClip : public LateSoundFolder, public testing_support::RuntimeFixture {
protected:
    LateClip() : RuntimeFixture(folder.Path()) {
        RegisterAudioTypes();
        auto output = std::make_unique<audio_test::RecordingOutput>(8);
        card = output.get();
        AudioDevice::Open(std::move(output));
        Rt().LoadScene("scene.json");
        music = ActiveScene().Find("Music")->GetComponent<AudioSource>();
        effects = ActiveScene().Find("Effects")->GetComponent<AudioSource>();
    }
    ~LateClip() override { AudioDevice::Close(); }

    // The file is written into the asset folder, then announced, as the page does.
    void Arrive(const std::string& path, double seconds) {
        folder.Write(path, ToneWav(seconds));
        LateFiles::Arrived(path);
    }
    long Started(const std::shared_ptr<const AudioClip>& clip) const {
        return std::count_if(card->channels.begin(), card->channels.end(), [&](const auto& c) { return c.clip == clip && c.sounding; });
    }

    audio_test::RecordingOutput* card = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
};

TEST_F(LateClip, TheSourceWaitsForItsClipThenPlaysAsItWouldHave) {
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a file known to come later is no missing file";
    ASSERT_TRUE(music->Clip() && effects->Clip()) << "the scene holds the clips from the start";
    EXPECT_FALSE(music->Clip()->HasArrived());
    EXPECT_EQ(Started(music->Clip()), 0) << "nothing to play yet";
    effects->PlayOneShot(effects->Clip());
    Seconds(1);

    Arrive("audio/music.wav", 0.5);
    Arrive("audio/coin.wav", 0.25);
    EXPECT_TRUE(music->Clip()->HasArrived());
    EXPECT_DOUBLE_EQ(music->Clip()->Length(), 0.5);
    EXPECT_EQ(Started(music->Clip()), 1) << "the looping music starts on its arrival";
    EXPECT_TRUE(card->Of(music->Clip()).loop);
    EXPECT_EQ(Started(effects->Clip()), 0) << "a one-shot asked for before its clip came is dropped, not played late";
    Seconds(2);
    EXPECT_TRUE(music->IsPlaying()) << "and loops from there";

    effects->PlayOneShot(effects->Clip());
    EXPECT_EQ(Started(effects->Clip()), 1) << "once here, a clip plays at once";
}

TEST_F(LateClip, AFileThatDoesNotComeIsOneWarningNamingItAndTheGameGoesOnSilent) {
    LateFiles::Failed("audio/music.wav", "HTTP 404 Not Found");
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_THAT(log.Lines().back().text, HasSubstr("audio/music.wav"));
    EXPECT_THAT(log.Lines().back().text, HasSubstr("HTTP 404"));
    Seconds(1);
    EXPECT_FALSE(music->Clip()->HasArrived());
    EXPECT_EQ(Started(music->Clip()), 0);
    // The file written later than its failed fetch is not taken for the clip's.
    Arrive("audio/music.wav", 0.5);
    EXPECT_EQ(Started(music->Clip()), 0);
}

// In a browser the clip may come before the player's first touch lets sound out: the music then
// starts with the first touch, as it would have without the wait for its file.
TEST_F(LateClip, AClipThatArrivesBeforeTheFirstTouchStartsWithIt) {
    AudioDevice& device = AudioDevice::Current();
    device.HoldOutput();
    Arrive("audio/music.wav", 0.5);
    EXPECT_EQ(Started(music->Clip()), 0) << "the card is held";
    Seconds(1);
    device.ReleaseOutput();
    EXPECT_EQ(Started(music->Clip()), 1);
    EXPECT_TRUE(card->Of(music->Clip()).loop);
}

}  // namespace
