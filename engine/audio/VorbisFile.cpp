#include "engine/audio/VorbisFile.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <climits>
#include <memory>
#include <vector>

// Debian's libstb carries the decoder; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

std::string DescribeError(int error) {
    switch (error) {
        case VORBIS_unexpected_eof: return "the stream ends early (truncated file?)";
        case VORBIS_outofmem: return "out of memory while decoding";
        case VORBIS_feature_not_supported: return "uses a Vorbis feature the decoder does not support";
        case VORBIS_too_many_channels: return "has too many channels";
        case VORBIS_invalid_setup:
        case VORBIS_invalid_stream:
        case VORBIS_missing_capture_pattern:
        case VORBIS_invalid_stream_structure_version:
        case VORBIS_continued_packet_flag_invalid:
        case VORBIS_incorrect_stream_serial_number:
        case VORBIS_invalid_first_page:
        case VORBIS_bad_packet_type: return "is not a valid Ogg Vorbis stream (damaged or cut short?)";
        default: return "cannot be decoded";
    }
}

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

AudioClip DecodeVorbis(const std::string& file, std::span<const std::byte> bytes) {
    if (bytes.size() > INT_MAX) throw ContentError(file, "", "the file is too large to decode");
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) throw ContentError(file, "header", fmt::format("{} (decoder error {})", DescribeError(error), error));

    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2)
        throw ContentError(file, "header", fmt::format("{} channels; only mono and stereo can be played", info.channels));

    std::vector<int16_t> samples;
    std::vector<short> block(4096 * static_cast<size_t>(info.channels));
    while (int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, block.data(),
                                                                 static_cast<int>(block.size())))
        samples.insert(samples.end(), block.begin(), block.begin() + frames * info.channels);
    if (samples.empty()) throw ContentError(file, "audio", "the stream holds no samples");
    return AudioClip(file, static_cast<int32_t>(info.sample_rate), info.channels, std::move(samples));
}

}  // namespace engine
