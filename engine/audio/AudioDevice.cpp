/*
 * Keeps the list of playing voices and mirrors it to a sound card output when there is one. The
 * voices run on the engine's unscaled clock, not on reports from the card, so sounds start, loop
 * and end the same way in a silent run. Nothing ticks them: queries and changes first bring all
 * positions up to now. An id pairs a channel with a serial, so it goes stale once its channel is
 * freed or reused.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenALOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/UserGesture.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Serials are unique across devices, so an id kept from a replaced device never matches a new voice.
uint64_t nextSerial = 1;

// The variables CI and headless runs set to say there is no sound card to use.
std::optional<std::string> SilenceAskedByEnvironment() {
    const auto is = [](const char* name, std::string_view value) {
        const char* set = std::getenv(name);
        return set && value == set;
    };
    if (is("ALSOFT_DRIVERS", "null")) return "ALSOFT_DRIVERS=null";
    if (is("SDL_AUDIODRIVER", "dummy")) return "SDL_AUDIODRIVER=dummy";
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioDevice>& AudioDevice::Slot() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

AudioDevice& AudioDevice::Current() {
    if (!Slot()) Open(AudioMode::Auto);
    return *Slot();
}

AudioDevice* AudioDevice::Existing() { return Slot().get(); }

AudioDevice& AudioDevice::Open(AudioMode mode) {
    // Destroyed before OpenOutput runs; a plain assignment would open the new output while the old
    // one still held the card.
    Slot().reset();  // one sound card context at a time
    AudioDevice& device = Open(mode == AudioMode::Auto ? OpenOutput() : nullptr);
    if (!UserGestureSeen()) device.HoldOutput();  // a browser page before its first gesture
    return device;
}

AudioDevice& AudioDevice::Open(std::unique_ptr<AudioOutput> output) {
    Slot().reset(new AudioDevice(std::move(output)));
    return *Slot();
}

void AudioDevice::Close() { Slot().reset(); }

std::unique_ptr<AudioOutput> AudioDevice::OpenOutput() {
    if (auto asked = SilenceAskedByEnvironment()) {
        Log::Info("[Audio] {} asks for no sound device: the game runs silently", *asked);
        return nullptr;
    }
    std::string whyNot;
    auto output = OpenALOutput::Open(kMaxVoices, whyNot);
    if (!output) {
        Log::Warning("[Audio] {}: the game runs silently", whyNot);
        return nullptr;
    }
    Log::Info("[Audio] sound on '{}' with {} voices", output->DeviceName(), output->ChannelCount());
    return output;
}

// Without an output there are still kMaxVoices voices to keep track of. With one, voice index and
// output channel are the same number, so the count has to come from the output.
AudioDevice::AudioDevice(std::unique_ptr<AudioOutput> output)
    : output_(std::move(output)),
      voices_(output_ ? static_cast<size_t>(output_->ChannelCount()) : kMaxVoices),
      clock_(Time::UnscaledNowPrecise()) {}

AudioDevice::~AudioDevice() = default;

// Moves each running voice by the time since the last call and frees those that ended. Positions
// are in clip seconds: at pitch 1.5, 0.4 s of real time takes a voice from 1.8 to 2.4, so in a 2 s
// clip a loop goes on at 0.4 and any other voice ends. Call it before changing anything that
// affects progress, or the time already played is counted under the new state.
void AudioDevice::CatchUp() {
    const double now = Time::UnscaledNowPrecise();
    const double elapsed = now - clock_;
    // Moved even when the function returns just below, so time spent suspended is dropped rather
    // than added on resume.
    clock_ = now;
    if (elapsed <= 0 || suspended_) return;  // same frame, the clock was reset, or nothing is heard
    for (Voice& voice : voices_) {
        if (voice.serial == 0 || voice.paused || voice.waiting) continue;
        const double length = voice.clip->Length();
        voice.position += elapsed * voice.pitch;
        if (voice.position < length) continue;
        if (voice.loop) {
            voice.position = std::fmod(voice.position, length);
        } else {
            // Ended: the sound card plays out its last samples on its own, nothing to stop there.
            voice = Voice{};
        }
    }
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
    if (!id || id.channel < 0 || id.channel >= VoiceCount()) return nullptr;
    // Catching up first means a voice whose clip has run out by now is already freed, and its id
    // no longer matches.
    CatchUp();
    Voice& voice = voices_[id.channel];
    return voice.serial == id.serial ? &voice : nullptr;
}

// Searches from nextChannel_ with wrap-around: with 4 channels and nextChannel_ at 3 the order is
// 3, 0, 1, 2. When all are taken it gives up the one-shot with the lowest serial, the one started
// first. Returns -1 if no voice is a one-shot.
int AudioDevice::TakeChannel() {
    const int count = VoiceCount();
    for (int i = 0; i < count; ++i) {
        const int channel = (nextChannel_ + i) % count;
        // Round robin, so a voice that just ended can tail off on the sound card before it is reused.
        if (voices_[channel].serial == 0) {
            nextChannel_ = (channel + 1) % count;
            return channel;
        }
    }
    int oldest = -1;
    for (int channel = 0; channel < count; ++channel)
        if (voices_[channel].oneShot && (oldest < 0 || voices_[channel].serial < voices_[oldest].serial))
            oldest = channel;
    return oldest;
}

VoiceId AudioDevice::Play(const VoiceStart& start) {
    assert(start.gain >= 0 && start.gain <= 1 && "voice gain is 0..1");
    assert(start.pitch > 0 && "voice pitch is positive");
    if (!start.clip) return {};
    const bool waiting = !start.clip->HasArrived();
    // A one-shot is not kept for a clip that has yet to arrive, while other voices wait for it. An
    // arrived clip without frames gets no voice: its length of 0 would make the loop's fmod in
    // CatchUp yield NaN.
    if (waiting ? start.oneShot : start.clip->FrameCount() == 0) return {};
    CatchUp();
    const int channel = TakeChannel();
    if (channel < 0) {
        if (!fullWarned_) Log::Warning("[Audio] all {} voices hold looping or playing sounds: a sound is dropped", VoiceCount());
        fullWarned_ = true;
        return {};
    }
    Voice& voice = voices_[channel];
    // Overwriting a one-shot that was still playing also invalidates its id, since the serial is
    // new.
    voice = Voice{nextSerial++, start.clip, 0, start.pitch, start.gain, start.loop, false, start.oneShot, waiting};
    if (output_ && !outputHeld_ && !waiting) {
        output_->Start(channel, start.clip, start.gain, start.pitch, start.loop);
        if (suspended_) output_->SetPaused(channel, true);
    }
    return VoiceId{channel, voice.serial};
}

void AudioDevice::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        *voice = Voice{};
        if (output_) output_->Stop(id.channel);
    }
}

void AudioDevice::SetPaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (!voice || voice->paused == paused) return;
    voice->paused = paused;
    // During suspension the card's channels are paused already, so only the flag changes;
    // SetSuspended acts on it when resuming.
    if (output_ && !suspended_ && !voice->waiting) output_->SetPaused(id.channel, paused);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    // Has to run before the flag changes. On suspending it counts the time played so far; on
    // resuming the flag is still set, so the silent interval is skipped.
    CatchUp();
    suspended_ = suspended;
    if (!output_) return;
    for (int channel = 0; channel < VoiceCount(); ++channel) {
        const Voice& voice = voices_[channel];
        // Voices paused through SetPaused are left alone, so resuming does not restart them.
        if (voice.serial != 0 && !voice.paused && !voice.waiting) output_->SetPaused(channel, suspended);
    }
}

void AudioDevice::SetGain(VoiceId id, float gain) {
    assert(gain >= 0 && gain <= 1 && "voice gain is 0..1");
    if (Voice* voice = Find(id)) {
        voice->gain = gain;
        if (output_) output_->SetGain(id.channel, gain);
    }
}

// Starts the loops that have been running unheard while the output was held. Other voices are not
// started late: they run out silently on the clock.
void AudioDevice::ReleaseOutput() {
    if (!outputHeld_) return;
    CatchUp();
    outputHeld_ = false;
    for (int channel = 0; channel < VoiceCount(); ++channel) {
        const Voice& voice = voices_[channel];
        if (voice.serial == 0 || !voice.loop || voice.waiting) continue;
        output_->Start(channel, voice.clip, voice.gain, voice.pitch, voice.loop);
        if (suspended_ || voice.paused) output_->SetPaused(channel, true);
    }
}

void AudioDevice::ClipArrived(const AudioClip& clip) {
    // Done while the voices are still marked waiting, so the time spent waiting does not count as
    // played.
    CatchUp();
    for (int channel = 0; channel < VoiceCount(); ++channel) {
        Voice& voice = voices_[channel];
        // Compared by address, which works because a late clip is filled in place.
        if (voice.serial == 0 || !voice.waiting || voice.clip.get() != &clip) continue;
        voice.waiting = false;
        voice.position = 0;
        if (!output_ || outputHeld_) continue;
        output_->Start(channel, voice.clip, voice.gain, voice.pitch, voice.loop);
        if (suspended_ || voice.paused) output_->SetPaused(channel, true);
    }
}

void AudioDevice::SetPitch(VoiceId id, float pitch) {
    assert(pitch > 0 && "voice pitch is positive");
    // Find has counted the time so far at the old pitch; the new one applies from now on.
    if (Voice* voice = Find(id)) {
        voice->pitch = pitch;
        if (output_) output_->SetPitch(id.channel, pitch);
    }
}

void AudioDevice::SetLoop(VoiceId id, bool loop) {
    if (Voice* voice = Find(id)) {
        voice->loop = loop;
        if (output_) output_->SetLoop(id.channel, loop);
    }
}

bool AudioDevice::IsActive(VoiceId id) { return Find(id) != nullptr; }

// Also true for a voice that waits for its clip and while the device is suspended; only the
// voice's own pause makes it false.
bool AudioDevice::IsPlaying(VoiceId id) {
    const Voice* voice = Find(id);
    return voice && !voice->paused;
}

int AudioDevice::ActiveVoiceCount() {
    CatchUp();
    int count = 0;
    for (const Voice& voice : voices_) count += voice.serial != 0;
    return count;
}

}  // namespace engine
