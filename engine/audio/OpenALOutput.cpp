#include "engine/audio/OpenALOutput.h"

#include "engine/core/Log.h"

#ifdef __linux__
#include <dlfcn.h>  // ALSA's error hook, found at run time: we do not link ALSA ourselves
#endif

#include <cstdlib>

namespace engine {
namespace {

#ifdef __linux__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// A machine without a sound card is normal (servers, CI): the one line of AudioDevice says so.
// Without this, OpenAL Soft and the ALSA library it tries each print their own lines of errors.
void QuietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
#ifdef __linux__  // only Linux has ALSA (and a browser has no dlopen)
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept loaded for the rest of the run, so that OpenAL's ALSA backend uses the same, quiet copy.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
        if (auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(&IgnoreAlsaError);
    }
#endif
}

}  // namespace

std::unique_ptr<OpenALOutput> OpenALOutput::Open(int channels, std::string& whyNot) {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        whyNot = "no sound device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "the sound device gave no mixing context";
        return nullptr;
    }
    std::vector<ALuint> sources;
    alGetError();
    for (int i = 0; i < channels; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;  // the device has fewer sources: use what it has
        // Plain stereo playback: no 3D placement, no distance fading.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        sources.push_back(source);
    }
    if (sources.empty()) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "the sound device has no free sources";
        return nullptr;
    }
    return std::unique_ptr<OpenALOutput>(new OpenALOutput(device, context, std::move(sources)));
}

OpenALOutput::OpenALOutput(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources)
    : device_(device), context_(context), sources_(std::move(sources)), channelClips_(sources_.size()) {
    if (const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER)) deviceName_ = name;
}

OpenALOutput::~OpenALOutput() {
    for (ALuint source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenALOutput::Start(int channel, const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) {
    const ALuint source = sources_.at(channel);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    channelClips_[channel] = clip;
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    CheckError("starting a sound");
}

void OpenALOutput::Stop(int channel) {
    const ALuint source = sources_.at(channel);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    channelClips_[channel].reset();
}

void OpenALOutput::SetPaused(int channel, bool paused) {
    if (paused)
        alSourcePause(sources_.at(channel));
    else
        alSourcePlay(sources_.at(channel));  // resumes a paused source where it was
}

void OpenALOutput::SetGain(int channel, float gain) { alSourcef(sources_.at(channel), AL_GAIN, gain); }
void OpenALOutput::SetPitch(int channel, float pitch) { alSourcef(sources_.at(channel), AL_PITCH, pitch); }
void OpenALOutput::SetLoop(int channel, bool loop) { alSourcei(sources_.at(channel), AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }

ALuint OpenALOutput::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    ReleaseUnusedBuffers();
    auto [it, added] = buffers_.try_emplace(clip.get());
    if (!added) return it->second.id;

    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const auto samples = clip->Samples();
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("[Audio] {}: the sound device refused the clip's samples; it plays silently", clip->Name());
        alDeleteBuffers(1, &id);
        id = 0;
    }
    it->second = Buffer{clip, id};
    return id;
}

void OpenALOutput::ReleaseUnusedBuffers() {
    // A clip that no channel holds and nobody else keeps is gone; its buffer is no longer attached.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenALOutput::CheckError(const char* what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || errorLogged_) return;
    errorLogged_ = true;
    Log::Error("[Audio] OpenAL error 0x{:x} while {}", error, what);
}

}  // namespace engine
