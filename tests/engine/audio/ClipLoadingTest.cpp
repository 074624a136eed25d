// Clips from files: WAV and Ogg Vorbis told apart by content, errors that name the file, clips
// as assets shared by path, and the game's own sound files.
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Errors.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace engine;
using testing::HasSubstr;

namespace {

const std::filesystem::path kOggTone = std::filesystem::path(GF_TEST_FIXTURES) / "audio" / "tone.ogg";

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string WavText(const AudioClip& clip) {
    const auto bytes = EncodeWav(clip);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The ContentError that loading `file` throws; fails the test when it loads.
ContentError LoadError(const std::filesystem::path& file) {
    try {
        AudioClip::Load(file);
    } catch (const ContentError& error) {
        return error;
    }
    ADD_FAILURE() << file << " loaded";
    return ContentError("", "", "");
}

int16_t Peak(const AudioClip& clip) {
    int16_t peak = 0;
    for (int16_t s : clip.Samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    return peak;
}

TEST(ClipLoading, ContentDecidesTheFormatAndTheNameIsKept) {
    testing_support::TempFolder folder;
    // A WAV under an .ogg name still reads as WAV: the first bytes decide.
    const auto file = folder.Write("misnamed.ogg", WavText(AudioClip("x", 8000, 1, std::vector<int16_t>(4000, 100))));
    const auto clip = AudioClip::Load(file, "audio/misnamed.ogg");
    EXPECT_EQ(clip->Name(), "audio/misnamed.ogg");
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    EXPECT_EQ(AudioClip::Load(file)->Name(), file.string()) << "the file path by default";
}

TEST(ClipLoading, OggVorbisDecodesToTheEncodedSound) {
    // tone.ogg: 0.25 s of stereo sine at half scale, made with `sox -n -r 22050 -c 2 tone.ogg synth 0.25
    // sine 440 sine 660 fade 0.01 0.25 0.01 vol 0.5`.
    const auto clip = AudioClip::Load(kOggTone);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_NEAR(clip->Length(), 0.25, 0.005);
    EXPECT_NEAR(Peak(*clip), 16384, 2000);
}

struct BadFile {
    const char* name;
    std::string content;
    const char* problem;
};

TEST(ClipLoading, BadFilesFailWithTheFileNamed) {
    testing_support::TempFolder folder;
    const std::string ogg = ReadBytes(kOggTone);
    ASSERT_GT(ogg.size(), 1000u);
    const BadFile cases[] = {
        {"words.wav", "hello, this is not a sound", "neither a WAV nor an Ogg Vorbis file"},
        {"empty.wav", "", "neither a WAV nor an Ogg Vorbis file"},
        {"cut.ogg", ogg.substr(0, 100), "damaged or cut short"},
        {"garbage.ogg", "OggS" + std::string(200, 'x'), "not a valid Ogg Vorbis stream"},
        // Found by fuzzing: a damaged setup header the first decoder lost memory on, and one it
        // wrote outside its memory for.
        {"damaged-setup.ogg", ReadBytes(kOggTone.parent_path() / "damaged-setup.ogg"), "not a valid Ogg Vorbis stream"},
        {"crafted-codebook.ogg", ReadBytes(kOggTone.parent_path() / "crafted-codebook.ogg"), "not a valid Ogg Vorbis stream"},
    };
    for (const BadFile& c : cases) {
        const auto file = folder.Write(c.name, c.content);
        const ContentError error = LoadError(file);
        EXPECT_EQ(error.File(), file.string()) << c.name;
        EXPECT_THAT(error.what(), HasSubstr(c.problem)) << c.name;
    }
    const auto missing = folder.Path() / "missing.wav";
    EXPECT_EQ(LoadError(missing).File(), missing.string());
    EXPECT_THAT(LoadError(missing).Problem(), HasSubstr("no such sound file"));
    EXPECT_THAT(LoadError(folder.Path()).Problem(), HasSubstr("no such sound file")) << "a folder is not a sound";
}

TEST(ClipLoading, AssetsLoadOnceByPathAndNameThemselvesByIt) {
    testing_support::TempFolder folder;
    folder.Write("audio/ding.wav", WavText(AudioClip("x", 22050, 1, std::vector<int16_t>(100, 5))));
    const AssetStore assets(folder.Path());
    const auto clip = LoadAudioClipAsset(assets, "audio/ding.wav");
    EXPECT_EQ(clip->Name(), "audio/ding.wav");
    EXPECT_EQ(LoadAudioClipAsset(assets, "audio/./ding.wav"), clip) << "one clip for one file";
    try {
        LoadAudioClipAsset(assets, "audio/dong.wav");
        ADD_FAILURE() << "a missing asset loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.File(), HasSubstr("audio/dong.wav"));
    }
}

TEST(ClipLoading, EveryShippedSoundLoads) {
    const AssetStore assets(GF_TEST_ASSETS);
    for (const char* name : {"impact", "gate", "cup", "win", "fail", "click", "coin", "music", "ambient"}) {
        const auto clip = LoadAudioClipAsset(assets, std::string("audio/") + name + ".wav");
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_GT(clip->FrameCount(), 0) << name;
    }
}

}  // namespace
