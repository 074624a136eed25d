// An audio source on the silent device and on a recording sound card: how long it plays, one-shots
// mixed over earlier plays, pause, stop, loop, and volume, mute and pitch reaching every voice.
#include "engine/audio/AudioSourceCore.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace engine;
using audio_test::Advance;
using audio_test::kFrame;
using audio_test::Tone;

namespace {

// Fixture that gives each test a silent device and a clock at its start. The member source is
// built before the constructor body runs and destroyed after the destructor body, so it exists
// before Open and outlives Close. AudioSourceCore must therefore cope with having no device at
// both ends of its life.
class SilentSource : public testing::Test {
protected:
    SilentSource() {
        // The clock and the device are reached through static calls, so whatever one test leaves
        // in them would carry into the next. Both are put back before and after each test.
        Time::Reset();
        AudioDevice::Open(AudioMode::Silent);
    }
    ~SilentSource() override {
        AudioDevice::Close();
        Time::Reset();
    }
    AudioSourceCore source;
};

// One row of the pitch table. The end is 0.5 / pitch, so pitch 2 gives 0.25 s and pitch 0.5 gives
// 1 s. Keep ends at whole multiples of kFrame, or Advance would round them.
struct Duration {
    float pitch;
    double end;  // when a 0.5 s clip stops playing
};

// GoogleTest finds this by argument type and uses it in failure messages, so it has to stay in the
// namespace of Duration.
void PrintTo(const Duration& d, std::ostream* os) { *os << "pitch " << d.pitch; }

class PlayingTime : public SilentSource, public testing::WithParamInterface<Duration> {};

TEST_P(PlayingTime, PlaysForTheClipLengthOverThePitch) {
    source.SetClip(Tone(0.5));
    source.SetPitch(GetParam().pitch);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // At pitch 2 this runs 15 frames of 1/64 s and the Advance below runs the 16th, which pins the
    // end to a single frame.
    Advance(GetParam().end - kFrame);
    EXPECT_TRUE(source.IsPlaying()) << "one frame before the end";
    Advance(kFrame);
    EXPECT_FALSE(source.IsPlaying()) << "at the end";
}

// Test names may hold only letters, digits and underscores, so a pitch such as 0.5 goes through
// CaseName::Number rather than being appended as printed.
INSTANTIATE_TEST_SUITE_P(Pitches, PlayingTime, testing::Values(Duration{1, 0.5}, Duration{2, 0.25}, Duration{0.5f, 1.0}),
                         [](const auto& info) { return "Pitch" + testing_support::CaseName::Number(info.param.pitch); });

// The first play covers 0 to 0.5 s and the second 0.25 to 0.75 s, so the voice count goes 2, 1, 0
// at the three checks.
TEST_F(SilentSource, OneShotsOverlapEarlierPlays) {
    const auto clip = Tone(0.5);
    source.PlayOneShot(clip);
    Advance(0.25);
    source.PlayOneShot(clip);
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 2) << "the second play does not cut the first";
    Advance(0.25);
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 1);
    EXPECT_TRUE(source.IsPlaying()) << "the later one-shot plays on";
    Advance(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

// The clip restarts at 0.25 s and so ends at 0.75 s, while the one-shot lasts until 1 s. Without
// the restart the clip would be gone at 0.5 s, and the count just before 0.75 s would be 1.
TEST_F(SilentSource, PlayRestartsTheClipAndLeavesOneShotsAlone) {
    source.SetClip(Tone(0.5));
    source.PlayOneShot(Tone(1.0));
    source.Play();
    Advance(0.25);
    source.Play();
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 2) << "the restart replaced the clip's voice";
    Advance(0.5 - kFrame);
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 2) << "the clip counts from its restart";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 0) << "Stop ends the one-shot too";
}

// Both sounds pause halfway, with 0.25 s left. IsPlaying turns false while their voices stay
// counted, so the two answers differ on purpose during a pause.
TEST_F(SilentSource, PauseHoldsEverySoundWhereItIs) {
    source.SetClip(Tone(0.5));
    source.Play();
    source.PlayOneShot(Tone(0.5));
    Advance(0.25);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Ten times the clip length: if paused voices still consumed time, they would be gone by now.
    Advance(5);
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 2) << "paused sounds are kept";
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.25 - kFrame);
    EXPECT_TRUE(source.IsPlaying());
    Advance(kFrame);
    EXPECT_FALSE(source.IsPlaying()) << "the rest of both sounds played after the pause";
}

TEST_F(SilentSource, LoopPlaysOnUntilSwitchedOffThenEndsThePass) {
    source.SetClip(Tone(0.5));
    source.SetLoop(true);
    source.Play();
    // Twenty whole passes and half of the next, which leaves 0.25 s of the current pass when
    // looping is switched off.
    Advance(10.25);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    Advance(0.25 - kFrame);
    EXPECT_TRUE(source.IsPlaying()) << "the current pass plays out";
    Advance(kFrame);
    EXPECT_FALSE(source.IsPlaying());
}

// Mute is set before the sound starts, so this also shows that a muted start still takes a voice
// and keeps its timing.
TEST_F(SilentSource, MutedSourcePlaysSilentlyForTheSameTime) {
    source.SetMute(true);
    source.PlayOneShot(Tone(0.5));
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.5);
    EXPECT_FALSE(source.IsPlaying());
}

// Exact comparison works because an out-of-range value becomes the limit itself. The pitch limits
// must still admit 0.5 and 2, which the timing cases above rely on.
TEST_F(SilentSource, SettingsAreClampedToWhatCanPlay) {
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1);
    EXPECT_EQ(source.Volume(), 0.0f);
    source.SetPitch(0);
    EXPECT_EQ(source.Pitch(), AudioSourceCore::kMinPitch);
    source.SetPitch(10);
    EXPECT_EQ(source.Pitch(), AudioSourceCore::kMaxPitch);
}

// Covers no clip, a null clip and a clip of zero frames. Each is quietly ignored, with no voice
// taken and no exception.
TEST_F(SilentSource, NothingToPlayIsNotPlaying) {
    source.Play();
    source.PlayOneShot(nullptr);
    source.PlayOneShot(Tone(0));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 0);
}

TEST_F(SilentSource, ANewClipStopsTheOldOne) {
    source.SetClip(Tone(0.5));
    source.Play();
    // The new clip does not start by itself either: after a change of clip the source is idle
    // until the next Play.
    source.SetClip(Tone(0.5, "other"));
    EXPECT_FALSE(source.IsPlaying());
}

// No time passes here and the clip loops, so neither sound could have ended by itself. A count of
// 0 can only come from the source's destructor.
TEST_F(SilentSource, SoundsEndWithTheirSource) {
    {
        AudioSourceCore shortLived;
        shortLived.SetClip(Tone(0.5));
        shortLived.SetLoop(true);
        shortLived.Play();
        shortLived.PlayOneShot(Tone(0.5));
    }
    EXPECT_EQ(AudioDevice::Current().ActiveVoiceCount(), 0);
}

TEST_F(SilentSource, AReplacedDeviceForgetsTheOldSounds) {
    source.SetClip(Tone(0.5));
    source.SetLoop(true);
    source.Play();
    // Replaces the device while the source still remembers a voice on the old one. That memory
    // must not match a voice of the new device, even one on the same channel.
    AudioDevice::Open(AudioMode::Silent);
    AudioSourceCore other;
    other.SetClip(Tone(0.5));
    other.SetLoop(true);
    other.Play();  // takes the channel the old sound had
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    EXPECT_TRUE(other.IsPlaying()) << "the old source's stop does not reach the new sound";
}

// Swaps the silent device opened by the base constructor for one on a recording card, so tests can
// read what each channel was told. The device owns the card; the raw pointer here is good only
// until the device is closed or replaced.
class CardSource : public SilentSource {
protected:
    CardSource() {
        auto output = std::make_unique<audio_test::RecordingOutput>(4);
        // Taken before the move below, which leaves the unique_ptr empty.
        card = output.get();
        AudioDevice::Open(std::move(output));
    }
    audio_test::RecordingOutput* card;
};

TEST_F(CardSource, VolumeAndMuteReachEverySoundAtOnce) {
    const auto music = Tone(1, "music");
    const auto ding = Tone(1, "ding");
    source.SetClip(music);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(ding, 0.5f);
    EXPECT_FLOAT_EQ(card->Of(music).gain, 0.5f);
    // Source volume 0.5 times one-shot scale 0.5 gives 0.25. The scale is kept with the voice, so
    // at volume 1 further down the same sound rises to 0.5.
    EXPECT_FLOAT_EQ(card->Of(ding).gain, 0.25f) << "a one-shot plays at its scale of the volume";

    source.SetMute(true);
    EXPECT_EQ(card->Of(music).gain, 0.0f);
    EXPECT_EQ(card->Of(ding).gain, 0.0f);
    EXPECT_TRUE(card->Of(music).sounding && card->Of(ding).sounding) << "muting does not stop";
    EXPECT_TRUE(source.IsPlaying());

    source.SetMute(false);
    source.SetVolume(1);
    EXPECT_FLOAT_EQ(card->Of(music).gain, 1.0f);
    EXPECT_FLOAT_EQ(card->Of(ding).gain, 0.5f);
}

TEST_F(CardSource, AOneShotKeepsItsPitchTheClipFollowsTheSource) {
    // Three separate clip objects, because the card looks a channel up by clip pointer and not by
    // name.
    const auto high = Tone(1, "high"), low = Tone(1, "low"), music = Tone(1, "music");
    source.SetPitch(1.2f);
    source.PlayOneShot(high);
    source.SetPitch(0.8f);
    source.PlayOneShot(low);
    source.SetClip(music);
    source.Play();
    // Only the clip's voice follows this change. It started at 0.8 and moves to 1.5, while the
    // one-shots stay at the pitch they were started with.
    source.SetPitch(1.5f);
    EXPECT_FLOAT_EQ(card->Of(high).pitch, 1.2f);
    EXPECT_FLOAT_EQ(card->Of(low).pitch, 0.8f);
    EXPECT_FLOAT_EQ(card->Of(music).pitch, 1.5f);
}

TEST_F(CardSource, PauseLoopAndStopReachTheCard) {
    const auto music = Tone(1, "music"), ding = Tone(1, "ding");
    source.SetClip(music);
    source.Play();
    // Set after Play, so the flag has to reach a voice that is already running. The one-shot
    // started next must not pick it up.
    source.SetLoop(true);
    source.PlayOneShot(ding);
    EXPECT_TRUE(card->Of(music).loop);
    EXPECT_FALSE(card->Of(ding).loop) << "a one-shot plays once";
    source.Pause();
    EXPECT_TRUE(card->Of(music).paused && card->Of(ding).paused);
    source.UnPause();
    EXPECT_FALSE(card->Of(music).paused || card->Of(ding).paused);
    source.Stop();
    EXPECT_FALSE(card->Of(music).sounding || card->Of(ding).sounding);
}

}  // namespace
