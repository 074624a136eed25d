// Reading WAV files: the PCM layouts we play, every way a header can be broken, and writing
// the 16-bit files the sound generator ships.
#include "engine/audio/WavFile.h"
#include "engine/core/Errors.h"

#include <gmock/gmock.h>

#include <cstring>
#include <optional>

using namespace engine;
using testing::HasSubstr;

namespace {

using Bytes = std::vector<uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0xFFFE becomes FE FF. Bits above the
// sixteenth are dropped.
void Put16(Bytes& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
// Low half first, then high: 22050 is 0x5622 and becomes 22 56 00 00.
void Put32(Bytes& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Writes tag, size and body. The size leaves out the pad byte that keeps the next chunk on an even
// offset: a 3-byte body is stored with size 3 but takes 12 bytes in all.
void PutChunk(Bytes& out, const std::string& tag, const Bytes& body) {
    out.insert(out.end(), tag.begin(), tag.end());
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}

// A WAV file described field by field, so that a case can break exactly one of them.
struct WavLayout {
    // The defaults describe a valid mono 16-bit PCM file without samples, so a case names only
    // what it changes.
    std::string riff = "RIFF", wave = "WAVE";
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    std::optional<uint16_t> blockAlign = {};  // computed when not set
    bool extensible = false;             // WAVE_FORMAT_EXTENSIBLE carrying `format` in its GUID
    // The plain format fields take 16 bytes. 18 appends two zero bytes, and 14 cuts off the
    // bits-per-sample field. Has no effect on an extensible layout.
    size_t fmtSize = 16;
    Bytes data = {};
    Bytes listBefore = {};  // a LIST chunk before "fmt ", odd sizes padded
    bool dataFirst = false, withFmt = true, withData = true;
    // Cuts the finished file to this many bytes, leaving the sizes in its headers as they were.
    std::optional<size_t> cutTo = {};

    // Assembles the file from the inside out, since each chunk's size must be known before it is
    // written. Nothing is checked, so contradictory fields go into the file as given.
    std::vector<std::byte> Build() const {
        Bytes fmt;
        // An extensible header carries the marker 0xFFFE here and moves the real format code into
        // the extension, so a reader has to look there to tell PCM from float.
        Put16(fmt, extensible ? 0xFFFE : format);
        Put16(fmt, channels);
        Put32(fmt, rate);
        Put32(fmt, rate * channels * bits / 8);
        // For 16-bit stereo this is 2 * 16 / 8 = 4 bytes per frame. A case that sets blockAlign
        // makes it disagree with the other fields.
        Put16(fmt, blockAlign.value_or(static_cast<uint16_t>(channels * bits / 8)));
        Put16(fmt, bits);
        if (extensible) {
            // Counts the bytes that follow: 2 for valid bits, 4 for the mask and 16 for the GUID,
            // whose first two bytes are the format code.
            Put16(fmt, 22);    // extension size
            Put16(fmt, bits);  // valid bits
            Put32(fmt, 0);     // channel mask
            Put16(fmt, format);
            const uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            fmt.insert(fmt.end(), std::begin(guidRest), std::end(guidRest));
        } else {
            fmt.resize(fmtSize);
        }
        Bytes chunks;
        if (!listBefore.empty()) PutChunk(chunks, "LIST", listBefore);
        // Built apart from the other chunks so that it can go before or after the format chunk.
        Bytes dataChunk;
        if (withData) PutChunk(dataChunk, "data", data);
        if (dataFirst) chunks.insert(chunks.end(), dataChunk.begin(), dataChunk.end());
        if (withFmt) PutChunk(chunks, "fmt ", fmt);
        if (!dataFirst) chunks.insert(chunks.end(), dataChunk.begin(), dataChunk.end());

        Bytes file(riff.begin(), riff.end());
        // The RIFF size counts everything after itself: the 4-byte WAVE tag and the chunks. With
        // the defaults that is 4 + 24 + 8 = 36.
        Put32(file, static_cast<uint32_t>(4 + chunks.size()));
        file.insert(file.end(), wave.begin(), wave.end());
        file.insert(file.end(), chunks.begin(), chunks.end());
        // Done last, so the sizes already written still promise the full length, as in a file that
        // was cut short.
        if (cutTo) file.resize(*cutTo);
        std::vector<std::byte> out(file.size());
        std::memcpy(out.data(), file.data(), file.size());
        return out;
    }
};

// The expected channels and samples are written out by hand instead of being derived from the
// layout, so a mistake in Build cannot hide one in the reader.
struct GoodCase {
    const char* name;
    WavLayout layout;
    int32_t channels;
    std::vector<int16_t> samples;
};

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class WavReadsGood : public testing::TestWithParam<GoodCase> {};

TEST_P(WavReadsGood, SamplesComeOutAsSigned16Bit) {
    const GoodCase& c = GetParam();
    const AudioClip clip = DecodeWav("sounds/test.wav", c.layout.Build());
    EXPECT_EQ(clip.Name(), "sounds/test.wav");
    EXPECT_EQ(clip.SampleRate(), c.layout.rate);
    EXPECT_EQ(clip.Channels(), c.channels);
    EXPECT_EQ(std::vector<int16_t>(clip.Samples().begin(), clip.Samples().end()), c.samples);
    // A frame is one sample for each channel, so the four samples of Stereo16 make two frames.
    EXPECT_EQ(clip.FrameCount(), static_cast<int64_t>(c.samples.size()) / c.channels);
}

// 16-bit samples are read low byte first, so 00 80 is -32768. 8-bit ones become (value - 128) *
// 256, which takes 255 to 32512 and not to 32767. NoSamples has a data chunk of size 0 and is
// valid; a file with no data chunk at all is rejected below.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavReadsGood,
    testing::Values(
        GoodCase{"Mono16", {.data = {0x00, 0x80, 0xFF, 0x7F, 0x01, 0x00}}, 1, {-32768, 32767, 1}},
        // 8-bit samples are unsigned around 128.
        GoodCase{"Mono8", {.bits = 8, .data = {0, 128, 255}}, 1, {-32768, 0, 32512}},
        GoodCase{"Stereo16", {.channels = 2, .rate = 44100, .data = {1, 0, 0xFF, 0xFF, 2, 0, 0xFE, 0xFF}}, 2, {1, -1, 2, -2}},
        GoodCase{"Stereo8", {.channels = 2, .bits = 8, .data = {129, 127}}, 2, {256, -256}},
        GoodCase{"ExtensiblePcm", {.extensible = true, .data = {0x10, 0x00}}, 1, {16}},
        GoodCase{"LongFmtChunk", {.fmtSize = 18, .data = {0x10, 0x00}}, 1, {16}},
        // An odd-sized chunk is followed by a pad byte that is not part of the next chunk.
        GoodCase{"OddChunkBeforeFmt", {.data = {0x10, 0x00}, .listBefore = {'I', 'N', 'F'}}, 1, {16}},
        GoodCase{"NoSamples", {.data = {}}, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Place and problem are matched as substrings, so a case may give only the part of the message
// that matters to it.
struct BrokenCase {
    const char* name;
    WavLayout layout;
    const char* place;
    const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class WavRejectsBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(WavRejectsBroken, ErrorNamesFilePlaceAndProblem) {
    const BrokenCase& c = GetParam();
    try {
        DecodeWav("sounds/broken.wav", c.layout.Build());
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "decoded a broken file";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "sounds/broken.wav");
        EXPECT_THAT(error.Place(), HasSubstr(c.place));
        EXPECT_THAT(error.Problem(), HasSubstr(c.problem));
    }
}

// Places follow from the layout: the RIFF header takes 12 bytes, so the first chunk is at 12, and
// a 24-byte format chunk puts data at 36 with its body at 44. Cutting at 47 leaves 3 of the 4
// promised bytes. NoFmt drops the data chunk too, so that the rule about data coming first cannot
// answer instead. HalfFrame has 3 bytes where a 16-bit stereo frame needs 4.
INSTANTIATE_TEST_SUITE_P(
    Headers, WavRejectsBroken,
    testing::Values(
        BrokenCase{"TooShort", {.cutTo = 10}, "header", "too short for a WAV header (10 bytes)"},
        BrokenCase{"NotRiff", {.riff = "RIFX"}, "header", "not a RIFF WAVE file"},
        BrokenCase{"RiffButNotWave", {.wave = "AVI "}, "header", "not a RIFF WAVE file"},
        BrokenCase{"FloatSamples", {.format = 3, .bits = 32}, "'fmt ' chunk at byte 12", "format 3 is not PCM"},
        BrokenCase{"ExtensibleFloat", {.format = 3, .bits = 32, .extensible = true}, "'fmt ' chunk", "format 3 is not PCM"},
        BrokenCase{"Compressed", {.format = 2}, "'fmt ' chunk", "format 2 is not PCM"},
        BrokenCase{"TwentyFourBit", {.bits = 24}, "'fmt ' chunk", "24-bit samples"},
        BrokenCase{"SixChannels", {.channels = 6}, "'fmt ' chunk", "6 channels"},
        BrokenCase{"ZeroRate", {.rate = 0}, "'fmt ' chunk", "sample rate 0 is not positive"},
        BrokenCase{"WrongBlockSize", {.channels = 2, .blockAlign = 2}, "'fmt ' chunk", "block size 2"},
        BrokenCase{"ShortFmt", {.fmtSize = 14}, "'fmt ' chunk", "14 bytes, too short"},
        BrokenCase{"DataBeforeFmt", {.data = {0, 0}, .dataFirst = true}, "'data' chunk at byte 12", "comes before the 'fmt ' chunk"},
        BrokenCase{"NoFmt", {.withFmt = false, .withData = false}, "chunks", "no 'fmt ' chunk"},
        BrokenCase{"NoData", {.withData = false}, "chunks", "no 'data' chunk"},
        BrokenCase{"TruncatedData", {.data = {1, 0, 2, 0}, .cutTo = 44 + 3}, "'data' chunk at byte 36",
                   "says 4 bytes but the file ends 3 bytes later"},
        BrokenCase{"HalfFrame", {.channels = 2, .data = {1, 0, 2}}, "'data' chunk", "3 bytes is not a whole number of 4-byte frames"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavWrite, WrittenFileReadsBackTheSameClip) {
    // Three stereo frames holding both 16-bit extremes and differing channels, so a clipped value,
    // lost sign or swapped channel would show.
    const AudioClip original("coin", 22050, 2, {0, -32768, 32767, 12345, -1, 7});
    const AudioClip read = DecodeWav("coin.wav", EncodeWav(original));
    EXPECT_EQ(read.SampleRate(), 22050);
    EXPECT_EQ(read.Channels(), 2);
    EXPECT_EQ(std::vector<int16_t>(read.Samples().begin(), read.Samples().end()),
              std::vector<int16_t>(original.Samples().begin(), original.Samples().end()));
    // 44 is 12 for the RIFF header, 24 for the format chunk and 8 for the data chunk's tag and
    // size; 12 is six samples of two bytes.
    EXPECT_EQ(EncodeWav(original).size(), 44u + 12u) << "a plain 44-byte header";
}

}  // namespace
