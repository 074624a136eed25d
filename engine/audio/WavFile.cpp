/*
 * Reads and writes PCM WAV files in memory. WavParser walks the RIFF chunks in file order,
 * remembers the format from 'fmt ' and builds the clip from the first 'data' chunk, ignoring
 * chunks with other tags. Each size is checked against the bytes that remain before they are read,
 * and a failed check throws a ContentError with the place in the file. EncodeWav goes the other
 * way and writes 16-bit samples behind a fixed 44-byte header.
 */
#include "engine/audio/WavFile.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Builds the value byte by byte, so the host's byte order does not matter: 0x44, 0xAC gives 0xAC44
// = 44100. There is no bounds check here; callers make sure that at + 1 is inside the span.
uint16_t ReadU16(std::span<const std::byte> b, size_t at) {
    return static_cast<uint16_t>(std::to_integer<uint16_t>(b[at]) | std::to_integer<uint16_t>(b[at + 1]) << 8);
}
uint32_t ReadU32(std::span<const std::byte> b, size_t at) {
    return static_cast<uint32_t>(ReadU16(b, at)) | static_cast<uint32_t>(ReadU16(b, at + 2)) << 16;
}
// The array size of 5 admits four-character literals with their terminator, and only the four
// characters are compared.
bool TagIs(std::span<const std::byte> b, size_t at, const char (&tag)[5]) { return std::memcmp(b.data() + at, tag, 4) == 0; }

struct Format {
    int32_t channels;
    int32_t sampleRate;
    int32_t bits;
};

class WavParser {
public:
    WavParser(const std::string& file, std::span<const std::byte> bytes) : file_(file), bytes_(bytes) {}

    AudioClip Parse() {
        if (bytes_.size() < 12) Fail("header", fmt::format("too short for a WAV header ({} bytes)", bytes_.size()));
        if (!TagIs(bytes_, 0, "RIFF") || !TagIs(bytes_, 8, "WAVE")) Fail("header", "not a RIFF WAVE file");
        // The RIFF size is often wrong in files written by streaming tools; the chunks are what count.
        size_t at = 12;
        // Fewer than 8 leftover bytes cannot hold a chunk header and end the walk. This also
        // covers `at` landing one past the end, when the last chunk has an odd size and no padding
        // byte.
        while (at + 8 <= bytes_.size()) {
            const std::string tag(reinterpret_cast<const char*>(bytes_.data() + at), 4);
            const size_t size = ReadU32(bytes_, at + 4);
            const size_t body = at + 8;
            const std::string place = fmt::format("'{}' chunk at byte {}", tag, at);
            // Compares with what remains instead of adding to `body`, so a huge size cannot
            // overflow the check. The loop condition guarantees that `body` is not past the end.
            if (size > bytes_.size() - body)
                Fail(place, fmt::format("says {} bytes but the file ends {} bytes later (truncated file?)", size,
                                        bytes_.size() - body));
            if (tag == "fmt ") format_ = ParseFormat(place, bytes_.subspan(body, size));
            if (tag == "data") {
                if (!format_) Fail(place, "comes before the 'fmt ' chunk that says how to read it");
                return MakeClip(place, bytes_.subspan(body, size));
            }
            // A 17-byte chunk at 12 has its body at 20 and its padding at 37, so the next header
            // is at 38.
            at = body + size + (size & 1);  // chunks are padded to an even size
        }
        Fail("chunks", format_ ? "no 'data' chunk" : "no 'fmt ' chunk");
    }

private:
    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const {
        throw ContentError(file_, place, problem);
    }

    Format ParseFormat(const std::string& place, std::span<const std::byte> chunk) const {
        if (chunk.size() < 16) Fail(place, fmt::format("is {} bytes, too short for a format", chunk.size()));
        uint16_t tag = ReadU16(chunk, 0);
        // WAVE_FORMAT_EXTENSIBLE carries the real format in the first two bytes of its sub-format GUID.
        if (tag == kFormatExtensible && chunk.size() >= 40) tag = ReadU16(chunk, 24);
        // The fields read here sit at fixed offsets within the first 16 bytes, which the length
        // check above guarantees.
        const Format format{ReadU16(chunk, 2), static_cast<int32_t>(ReadU32(chunk, 4)), ReadU16(chunk, 14)};
        const uint16_t blockAlign = ReadU16(chunk, 12);
        if (tag != kFormatPcm) Fail(place, fmt::format("format {} is not PCM; only 8- and 16-bit PCM can be played", tag));
        if (format.channels != 1 && format.channels != 2)
            Fail(place, fmt::format("{} channels; only mono and stereo can be played", format.channels));
        if (format.bits != 8 && format.bits != 16)
            Fail(place, fmt::format("{}-bit samples; only 8- and 16-bit can be played", format.bits));
        // A stored rate above INT32_MAX turns negative in the cast and is caught here; the message
        // reads it again unsigned to show the number in the file.
        if (format.sampleRate <= 0) Fail(place, fmt::format("sample rate {} is not positive", ReadU32(chunk, 4)));
        // 16-bit stereo must say 2 * 16 / 8 = 4 bytes. MakeClip relies on this, because it
        // computes the frame size from channels and bits alone.
        if (blockAlign != format.channels * format.bits / 8)
            Fail(place, fmt::format("block size {} does not match {} channels of {} bits", blockAlign, format.channels,
                                    format.bits));
        return format;
    }

    // Needs format_ to be set, which Parse checks first. ParseFormat has limited bits to 8 or 16
    // and channels to 1 or 2, so the divisors here are never zero. An empty chunk passes and gives
    // a clip without samples.
    AudioClip MakeClip(const std::string& place, std::span<const std::byte> data) const {
        const size_t bytesPerSample = format_->bits / 8;
        const size_t frameBytes = bytesPerSample * format_->channels;
        if (data.size() % frameBytes != 0)
            Fail(place, fmt::format("{} bytes is not a whole number of {}-byte frames (truncated file?)", data.size(),
                                    frameBytes));
        std::vector<int16_t> samples(data.size() / bytesPerSample);
        for (size_t i = 0; i < samples.size(); ++i) {
            // Scaling by 256 spreads 8-bit values over the 16-bit range: 0 becomes -32768, 128
            // becomes 0 and 255 becomes 32512.
            samples[i] = bytesPerSample == 1
                             // 8-bit WAV samples are unsigned around 128.
                             ? static_cast<int16_t>((std::to_integer<int>(data[i]) - 128) * 256)
                             : static_cast<int16_t>(ReadU16(data, 2 * i));
        }
        return AudioClip(file_, format_->sampleRate, format_->channels, std::move(samples));
    }

    // A reference and a view, not copies: the parser must not outlive the arguments of DecodeWav.
    const std::string& file_;
    std::span<const std::byte> bytes_;
    std::optional<Format> format_;
};

void PutU16(std::vector<std::byte>& out, uint32_t v) {
    out.push_back(static_cast<std::byte>(v & 0xFF));
    out.push_back(static_cast<std::byte>((v >> 8) & 0xFF));
}
void PutU32(std::vector<std::byte>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
void PutTag(std::vector<std::byte>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}

}  // namespace

AudioClip DecodeWav(const std::string& file, std::span<const std::byte> bytes) { return WavParser(file, bytes).Parse(); }

std::vector<std::byte> EncodeWav(const AudioClip& clip) {
    const auto samples = clip.Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t channels = static_cast<uint32_t>(clip.Channels());
    std::vector<std::byte> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes of 'WAVE', 24 of 'fmt ' chunk and 8 of 'data' header
    // make 36, plus the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, static_cast<uint32_t>(clip.SampleRate()));
    // 48000 Hz stereo gives 48000 * 2 * 2 = 192000.
    PutU32(out, static_cast<uint32_t>(clip.SampleRate()) * channels * 2);  // bytes per second
    PutU16(out, channels * 2);                                             // bytes per frame
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the bit pattern, so -2 is written as FE FF. Two bytes a sample keep the chunk
    // even, so no padding byte is needed.
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
