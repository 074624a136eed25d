// The list of files that come after the first frame: who waits hears of each arrival once, a file
// the folder already has is here (the desktop's case), and a list that cannot be read is one
// warning naming the file and the place, after which nothing counts as coming.
#include "engine/core/AssetStore.h"
#include "engine/platform/LateFiles.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using engine::LateFiles;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// An asset folder with the list given, as the current store.
class LateFileList : public testing::Test {
protected:
    // The list is written before the store is made and set as current, so it is already in the
    // folder whenever it gets read. SetCurrent is given a plain pointer; the fixture keeps the
    // ownership.
    void UseList(const std::string& list) {
        folder.Write(LateFiles::kListFile, list);
        store = std::make_unique<engine::AssetStore>(folder.Path());
        engine::AssetStore::SetCurrent(store.get());
    }
    // The destructor's body runs before the members are destroyed, so the current store is cleared
    // while it still exists and no dangling pointer is left for the next test.
    ~LateFileList() override { engine::AssetStore::SetCurrent(nullptr); }

    // Members are destroyed in reverse order, so the folder outlives the store that was opened on
    // it.
    testing_support::TempFolder folder;
    std::unique_ptr<engine::AssetStore> store;
    testing_support::LogCapture log;
};

TEST_F(LateFileList, WhoWaitsHearsOfTheArrivalOnceAndInTurn) {
    folder.Write("fonts/Here.ttf", "a font the folder has");
    // Each entry plays its own part: song.ogg ends in a failed fetch, Script.ttf arrives, and
    // Here.ttf is listed although the folder already has it.
    UseList(R"({"afterFirstFrame": ["audio/song.ogg"], "whenAsked": ["fonts/Script.ttf", "fonts/Here.ttf"]})");
    EXPECT_TRUE(LateFiles::IsComing("audio/song.ogg"));
    EXPECT_TRUE(LateFiles::IsComing("fonts/Script.ttf"));
    EXPECT_FALSE(LateFiles::IsComing("fonts/Here.ttf")) << "a listed file already in the folder is here";
    EXPECT_FALSE(LateFiles::IsComing("scenes/main.json")) << "nor is an unlisted one coming";

    std::vector<std::string> heard;
    // This callback runs inside the WhenHere call, while the two for Script.ttf are kept for
    // later, which is why heard has a single entry before the arrival.
    LateFiles::WhenHere("fonts/Here.ttf", [&] { heard.push_back("here at once"); });
    LateFiles::WhenHere("fonts/Script.ttf", [&] { heard.push_back("first"); });
    LateFiles::WhenHere("fonts/Script.ttf", [&] { heard.push_back("second"); });
    EXPECT_THAT(heard, ElementsAre("here at once"));

    LateFiles::Arrived("fonts/Script.ttf");
    // The repeated arrival must find no one waiting; if the callbacks were kept after the first,
    // heard would grow to five entries.
    LateFiles::Arrived("fonts/Script.ttf");
    EXPECT_THAT(heard, ElementsAre("here at once", "first", "second")) << "each once, in the order they asked";
    EXPECT_FALSE(LateFiles::IsComing("fonts/Script.ttf"));
    LateFiles::WhenHere("fonts/Script.ttf", [&] { heard.push_back("after"); });
    EXPECT_EQ(heard.back(), "after") << "asking after the arrival is answered at once";

    // The song is still coming at this point, so the callback is held back and not run at once.
    LateFiles::WhenHere("audio/song.ogg", [&] { heard.push_back("never"); });
    LateFiles::Failed("audio/song.ogg", "HTTP 404 Not Found");
    EXPECT_NE(heard.back(), "never") << "a fetch that failed brings nothing";
    EXPECT_THAT(log.Lines().back().text, HasSubstr("[LateFiles] audio/song.ogg did not come (HTTP 404 Not Found)"));
    // The count spans the whole test, so the doubled arrival and the file already present must not
    // have warned either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

struct BadListCase {
    const char* name;
    const char* list;
    const char* where;  // what the one warning names besides the file
};
void PrintTo(const BadListCase& c, std::ostream* os) { *os << c.name; }

class BadLateFileLists : public LateFileList, public testing::WithParamInterface<BadListCase> {};

// Every case's list names song.ogg as a proper entry, so a false answer shows that one fault
// discards the whole list and not just the faulty part. The warnings are counted after IsComing,
// so the test passes whether the list is read early or at the first question.
TEST_P(BadLateFileLists, AreOneWarningAndNothingComes) {
    UseList(GetParam().list);
    EXPECT_FALSE(LateFiles::IsComing("audio/song.ogg"));
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_THAT(log.Lines().back().text, HasSubstr(LateFiles::kListFile));
    EXPECT_THAT(log.Lines().back().text, HasSubstr(GetParam().where));
}

// Positions in the warning count from zero: the 7 is the second entry, hence "afterFirstFrame[1]".
// In the last case the fault lies in whenAsked, yet the sound list beside it is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLateFileLists,
    testing::Values(BadListCase{"NotJson", R"({"afterFirstFrame": ["audio/song.ogg")", "line 1"},
                    BadListCase{"NotAPath", R"({"afterFirstFrame": ["audio/song.ogg", 7]})", "afterFirstFrame[1]: is not a path"},
                    BadListCase{"NotAList", R"({"whenAsked": "fonts/Script.ttf", "afterFirstFrame": ["audio/song.ogg"]})",
                                "whenAsked"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
