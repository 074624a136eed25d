/*
 * Decodes a whole Ogg Vorbis file held in memory into one AudioClip. MemoryStream gives
 * libvorbisfile read, seek and tell callbacks over the caller's bytes, and DecodeVorbis opens the
 * stream, checks its layout, then gathers 16-bit samples block by block until the decoder reports
 * the end. Bad content at any step leaves as a ContentError naming the file and the part at fault,
 * while OpenFile releases the decoder on the way out.
 */
#include "engine/audio/VorbisFile.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

// Longer than any sound of the game: a small damaged file must not decode into gigabytes.
constexpr int64_t kLongestSeconds = 600;

std::string DescribeError(int error) {
    switch (error) {
        case OV_EREAD: return "the stream ends early (truncated file?)";
        case OV_EVERSION: return "uses a Vorbis version the decoder does not support";
        case OV_ENOTVORBIS:
        case OV_EBADHEADER:
        case OV_EBADLINK:
        case OV_EBADPACKET:
        case OV_HOLE: return "is not a valid Ogg Vorbis stream (damaged or cut short?)";
        default: return "cannot be decoded";
    }
}

// The file's bytes, read by the decoder as if from a file.
struct MemoryStream {
    // Borrowed from the caller, so the bytes must outlive the decoding. The callbacks keep `at`
    // between 0 and bytes.size(), which stops the subtraction in Read from wrapping.
    std::span<const std::byte> bytes;
    size_t at = 0;

    static size_t Read(void* out, size_t size, size_t count, void* self) {
        auto& s = *static_cast<MemoryStream*>(self);
        if (size == 0) return 0;
        // Counts whole items as fread does: with 10 bytes left, size 4 and count 5 give 2 items,
        // and `at` moves by 8.
        const size_t items = std::min(count, (s.bytes.size() - s.at) / size);
        std::memcpy(out, s.bytes.data() + s.at, items * size);
        s.at += items * size;
        return items;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& s = *static_cast<MemoryStream*>(self);
        const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(s.at) : static_cast<int64_t>(s.bytes.size());
        // Checked before adding, so a huge offset cannot overflow. With 100 bytes and `at` at 40,
        // SEEK_CUR accepts -40 to 60; landing exactly on the end is allowed.
        if (offset < -base || offset > static_cast<int64_t>(s.bytes.size()) - base) return -1;
        s.at = static_cast<size_t>(base + offset);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryStream*>(self)->at); }
};

struct OpenFile {
    OggVorbis_File file;
    ~OpenFile() { ov_clear(&file); }
};

}  // namespace

AudioClip DecodeVorbis(const std::string& file, std::span<const std::byte> bytes) {
    // Also keeps every position within what Tell can return where long is 32 bits.
    if (bytes.size() > INT_MAX) throw ContentError(file, "", "the file is too large to decode");
    MemoryStream stream{bytes};
    const ov_callbacks callbacks{&MemoryStream::Read, &MemoryStream::Seek, nullptr, &MemoryStream::Tell};
    // Declared after `stream`, so it is destroyed first: the decoder holds a pointer to the stream
    // until ov_clear. The null close callback leaves the bytes to the caller.
    OpenFile vorbis;
    if (const int error = ov_open_callbacks(&stream, &vorbis.file, nullptr, 0, callbacks); error < 0) {
        // A failed open has cleared the file itself; zeroes make the clear on the way out harmless.
        std::memset(&vorbis.file, 0, sizeof vorbis.file);
        throw ContentError(file, "header", fmt::format("{} (decoder error {})", DescribeError(error), error));
    }
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (!info || info->rate <= 0 || info->rate > INT32_MAX)
        throw ContentError(file, "header", "is not a valid Ogg Vorbis stream (damaged or cut short?)");
    const int channels = info->channels;
    if (channels != 1 && channels != 2)
        throw ContentError(file, "header", fmt::format("{} channels; only mono and stereo can be played", channels));
    const auto rate = static_cast<int32_t>(info->rate);

    std::vector<int16_t> samples;
    char block[16384];
    for (;;) {
        int section = 0;
        // The arguments 0, 2, 1 ask for little-endian, 2-byte, signed samples. The result counts
        // bytes across all channels: 4096 bytes of stereo are 2048 samples, or 1024 frames.
        const long read = ov_read(&vorbis.file, block, sizeof block, 0, 2, 1, &section);
        if (read == 0) break;
        if (read < 0) throw ContentError(file, "audio", fmt::format("{} (decoder error {})", DescribeError(static_cast<int>(read)), read));
        // A chained stream may change its layout; one clip has one.
        const vorbis_info* now = ov_info(&vorbis.file, section);
        if (!now || now->channels != channels || now->rate != info->rate)
            throw ContentError(file, "audio", "changes its channels or sample rate partway; a clip has one of each");
        const auto* first = reinterpret_cast<const int16_t*>(block);
        samples.insert(samples.end(), first, first + read / 2);
        // Tested after each block, so the excess held is at most one block. At 44100 Hz stereo the
        // limit is 600 * 44100 * 2 = 52,920,000 samples.
        if (static_cast<int64_t>(samples.size()) > kLongestSeconds * rate * channels)
            throw ContentError(file, "audio", fmt::format("is longer than {} seconds", kLongestSeconds));
    }
    if (samples.empty()) throw ContentError(file, "audio", "the stream holds no samples");
    // Whole frames only, should the last read end inside one.
    samples.resize(samples.size() - samples.size() % channels);
    return AudioClip(file, rate, channels, std::move(samples));
}

}  // namespace engine
