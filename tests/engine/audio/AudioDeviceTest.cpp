// The sound device: choosing silence, sharing a few voices among many sounds, and the real
// OpenAL Soft path heard through its file-writing driver.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourceCore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace engine;
using audio_test::Tone;
using testing::HasSubstr;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    // The old value is noted before the change, since afterwards it could no longer be read.
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // getenv returns a pointer into the environment, which a later setenv may overwrite, so
        // the text is copied into a string here.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    // Variable names with their earlier values. No value means that the variable was not set at
    // all.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The device and the clock are reached through static calls and shared by the whole process. Each
// test therefore begins with a reset clock and closes the device at its end, so that the next one
// finds none open.
class DeviceTest : public testing::Test {
protected:
    DeviceTest() { Time::Reset(); }
    ~DeviceTest() override { AudioDevice::Close(); }
    testing_support::LogCapture log;
};

struct NoCard {
    const char* variable;
    const char* value;
};

void PrintTo(const NoCard& c, std::ostream* os) { *os << c.variable << "=" << c.value; }

class SilenceAsked : public DeviceTest, public testing::WithParamInterface<NoCard> {};

TEST_P(SilenceAsked, AutoFallsSilentWithOneLineNamingTheReason) {
    ScopedEnvironment environment;
    // Both variables are cleared first, so that a setting on the machine running the test cannot
    // be the reason for the silence. Only the one under test is then set.
    environment.Set("ALSOFT_DRIVERS", nullptr);
    environment.Set("SDL_AUDIODRIVER", nullptr);
    environment.Set(GetParam().variable, GetParam().value);
    AudioDevice& device = AudioDevice::Open(AudioMode::Auto);
    EXPECT_TRUE(device.IsSilent());
    // An assertion that stops the test, because the lines below read the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(std::string(GetParam().variable) + "=" + GetParam().value));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("runs silently"));
    EXPECT_EQ(device.VoiceCount(), AudioDevice::kMaxVoices) << "silence keeps the same voices";
}

// The variable's name becomes the test's name, and GoogleTest requires these to be unique, so a
// second value for the same variable would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Variables, SilenceAsked,
                         testing::Values(NoCard{"ALSOFT_DRIVERS", "null"}, NoCard{"SDL_AUDIODRIVER", "dummy"}),
                         [](const auto& info) { return std::string(info.param.variable); });

TEST_F(DeviceTest, FirstUseOpensADeviceAndCleanUpNeverDoes) {
    ScopedEnvironment environment;
    environment.Set("ALSOFT_DRIVERS", "null");
    EXPECT_EQ(AudioDevice::Existing(), nullptr);
    // The temporary source is stopped and destroyed within this statement, so neither its Stop nor
    // its destructor may open a device. Current, further down, is the call that does.
    AudioSourceCore().Stop();
    EXPECT_EQ(AudioDevice::Existing(), nullptr) << "stopping a source opened no device";
    EXPECT_TRUE(AudioDevice::Current().IsSilent());
    EXPECT_NE(AudioDevice::Existing(), nullptr);
}

TEST_F(DeviceTest, WhenEveryVoiceIsBusyTheOldestOneShotGivesWay) {
    AudioDevice& device = AudioDevice::Open(std::make_unique<audio_test::RecordingOutput>(3));
    const auto clip = Tone(1);
    // The last two values are loop and oneShot. With three voices and four such shots, the fourth
    // has to take a channel from one already playing.
    const VoiceStart shot{clip, 1, 1, false, true};
    const VoiceId first = device.Play(shot), second = device.Play(shot);
    device.Play(shot);
    const VoiceId fourth = device.Play(shot);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth.channel, first.channel);
    // The first id is no longer active although its channel is busy again with the fourth sound.
    // An id stands for one playing of a sound and not for a channel, so an old id cannot reach the
    // newcomer.
    EXPECT_FALSE(device.IsActive(first)) << "the oldest was cut";
    EXPECT_TRUE(device.IsActive(second));
    EXPECT_EQ(device.ActiveVoiceCount(), 3);
}

TEST_F(DeviceTest, SoundsThatAreNotOneShotsAreNeverCut) {
    AudioDevice& device = AudioDevice::Open(std::make_unique<audio_test::RecordingOutput>(2));
    const auto clip = Tone(1);
    const VoiceId music = device.Play({clip, 1, 1, true, false});
    // Neither looping nor a one-shot. It keeps its voice just as the looping music does, so what
    // protects a sound is not being a one-shot, whether it loops or not.
    const VoiceId ambience = device.Play({clip, 1, 1, false, false});
    EXPECT_FALSE(device.Play({clip, 1, 1, false, true})) << "no voice for the one-shot";
    EXPECT_FALSE(device.Play({clip, 1, 1, false, true}));
    EXPECT_TRUE(device.IsPlaying(music) && device.IsPlaying(ambience));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the drop is reported once";
}

// The app in the background: nothing sounds, nothing moves on, and every sound goes on from where it
// was, a sound paused on its own staying paused.
TEST_F(DeviceTest, WhileSuspendedEverySoundHoldsAndGoesOnWhereItWas) {
    auto owned = std::make_unique<audio_test::RecordingOutput>(3);
    // The reference is taken before the pointer is moved into the device, which then owns the
    // output. It stays usable as long as the device is open.
    audio_test::RecordingOutput& card = *owned;
    AudioDevice& device = AudioDevice::Open(std::move(owned));
    const auto song = Tone(1, "song"), jingle = Tone(1, "jingle"), chime = Tone(0.5, "chime");
    const VoiceId music = device.Play({song, 1, 1, false, false});
    const VoiceId held = device.Play({jingle, 1, 1, false, false});
    device.SetPaused(held, true);
    // Half of the one-second song has now played, which leaves 0.5 s for after the resume.
    audio_test::Advance(0.5);

    device.SetSuspended(true);
    EXPECT_TRUE(card.Of(song).paused);
    const VoiceId late = device.Play({chime, 1, 1, false, true});
    EXPECT_TRUE(card.Of(chime).paused) << "a sound started in the background waits too";
    // The sound's own pause and the device's suspension are kept apart. Lifting the first under
    // the second must not let it sound, and setting it again must still count after the resume.
    device.SetPaused(held, false);
    EXPECT_TRUE(card.Of(jingle).paused) << "unpausing one sound does not make it heard in the background";
    device.SetPaused(held, true);
    // Four times what is left of the song, so it would have ended here if its time ran on during
    // the suspension.
    audio_test::Advance(2);
    EXPECT_TRUE(device.IsActive(music)) << "no time passed for the song";

    device.SetSuspended(false);
    EXPECT_FALSE(card.Of(song).paused);
    EXPECT_FALSE(card.Of(chime).paused);
    EXPECT_TRUE(card.Of(jingle).paused) << "paused before, paused after";
    // Two steps of 0.25 s enclose the end. After the first, both sounds are still active; after
    // the second, the song has had 0.5 + 0.5 = 1 s and the chime its whole 0.5 s, so both are
    // over.
    audio_test::Advance(0.25);
    EXPECT_TRUE(device.IsActive(music) && device.IsActive(late));
    audio_test::Advance(0.25);
    EXPECT_FALSE(device.IsActive(music)) << "the song ends half a second after the resume";
    EXPECT_FALSE(device.IsActive(late)) << "the chime started in the background plays whole after it";
}

TEST_F(DeviceTest, TheAppsPauseSuspendsTheDeviceInTheSameFrame) {
    AudioDevice& device = AudioDevice::Open(std::make_unique<audio_test::RecordingOutput>(1));
    Runtime runtime;
    runtime.AddSystem<AudioSystem>();
    runtime.SetApplicationPaused(true);
    // A single frame follows each change, so a suspension or a resume that came one frame late
    // would fail the test.
    runtime.Frame(audio_test::kFrame);
    EXPECT_TRUE(device.IsSuspended());
    runtime.SetApplicationPaused(false);
    runtime.Frame(audio_test::kFrame);
    EXPECT_FALSE(device.IsSuspended());
}

// OpenAL Soft's "wave" driver mixes in real time into a WAV file instead of a sound card. The
// library reads its settings once per process, so the settings file and the output keep one path
// for the whole process; no other test here opens OpenAL.
class OpenALWave : public DeviceTest {
protected:
    // The settings file and the variables must be in place before the test opens the device, as
    // OpenAL Soft does not read them again later. Mono 16-bit output at a known rate lets the test
    // work out how many samples to expect.
    OpenALWave() {
        std::filesystem::create_directories(folder);
        const auto config = folder / "alsoft.conf";
        std::ofstream(config) << "[general]\nchannels = mono\nfrequency = 22050\nsample-type = int16\n"
                              << "[wave]\nfile = " << output.string() << "\n";
        environment.Set("ALSOFT_CONF", config.c_str());
        environment.Set("ALSOFT_DRIVERS", "wave");
        environment.Set("SDL_AUDIODRIVER", nullptr);
    }
    // The device is closed first because the driver has its output file open in this folder. The
    // base class closes it once more afterwards.
    ~OpenALWave() override {
        AudioDevice::Close();
        std::filesystem::remove_all(folder);
    }
    // The process id gives the same path throughout one process and different paths to test
    // processes running at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gatefall-openal-" + std::to_string(getpid()));
    // Built from folder, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const std::filesystem::path output = folder / "mixed.wav";
    ScopedEnvironment environment;
};

TEST_F(OpenALWave, TheCardPlaysTheClipAtTheSourceVolume) {
    ASSERT_FALSE(AudioDevice::Open(AudioMode::Auto).IsSilent()) << "OpenAL Soft's wave driver did not open";
    const auto clip = Tone(0.1);  // peak 8000
    {
        AudioSourceCore source;
        source.SetVolume(0.5f);
        source.PlayOneShot(clip);
        // Four times the clip's 0.1 s. The source is kept alive for the whole wait and is
        // destroyed before the device is closed.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the driver mixes in real time
    }
    AudioDevice::Close();  // finishes the file

    std::ifstream in(output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const AudioClip mixed = DecodeWav(output.string(), std::as_bytes(std::span(bytes.data(), bytes.size())));
    int peak = 0, loud = 0;
    // Two measures are taken: the highest peak shows the volume, and the count of loud samples
    // shows the length. 0.1 s at 22050 Hz is 2205 samples, and 84% of them is about 1852, so the
    // tolerance of 150 lets through roughly 1702 to 2002. A clip cut off halfway would fall well
    // short.
    for (int16_t s : mixed.Samples()) {
        peak = std::max(peak, std::abs(int{s}));
        loud += std::abs(int{s}) > 1000;
    }
    EXPECT_NEAR(peak, 4000, 200) << "half of the clip's peak";
    // At half volume the 440 Hz sine is above 1000 for 84% of its samples: all of the 0.1 s was heard.
    EXPECT_NEAR(loud, 0.1 * 22050 * 0.84, 150);
}

// A browser page before its first gesture: nothing reaches the card, then the music starts on it
// from its beginning and the one-shots that were due meanwhile stay unheard.
TEST_F(DeviceTest, AHeldOutputLetsOnlyTheLoopingSoundsOutOnRelease) {
    auto output = std::make_unique<audio_test::RecordingOutput>(4);
    audio_test::RecordingOutput& card = *output;
    AudioDevice& device = AudioDevice::Open(std::move(output));
    // The hold is set before anything is played, so both sounds below start under it.
    device.HoldOutput();
    const auto music = audio_test::Tone(2.0, "music"), click = audio_test::Tone(1.0, "click");
    const VoiceId song = device.Play({.clip = music, .gain = 0.5f, .loop = true});
    audio_test::Advance(0.5);
    // The volume changes while the card knows nothing of the song. The release must therefore use
    // 0.25 and not the 0.5 it was started with.
    device.SetGain(song, 0.25f);
    // No time passes between this start and the release, so the click still has its whole second
    // to go. It is dropped for being a one-shot started under the hold, not for being over.
    const VoiceId tick = device.Play({.clip = click, .oneShot = true});
    for (const auto& channel : card.channels) EXPECT_FALSE(channel.sounding) << "nothing is started on a held card";
    EXPECT_TRUE(device.IsPlaying(song) && device.IsPlaying(tick)) << "the game sees its sounds play as without a card";

    device.ReleaseOutput();
    EXPECT_FALSE(device.OutputHeld());
    EXPECT_TRUE(card.Of(music).sounding);
    EXPECT_FLOAT_EQ(card.Of(music).gain, 0.25f) << "at the volume it has now";
    EXPECT_TRUE(card.Of(music).loop);
    EXPECT_EQ(std::count_if(card.channels.begin(), card.channels.end(), [&](const auto& c) { return c.clip == click; }), 0)
        << "a one-shot that was due while held is not played late";
    const auto coin = audio_test::Tone(0.2, "coin");
    device.Play({.clip = coin, .oneShot = true});
    EXPECT_TRUE(card.Of(coin).sounding) << "after the release sounds start at once";
}

}  // namespace
