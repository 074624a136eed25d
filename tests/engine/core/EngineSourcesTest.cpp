// The engine is a library: no file of it names a file of the game's assets (a font, an icon, a
// scene, a sound); the game hands them over as data.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(EngineSources, NameNoFileOfTheGamesAssets) {
    const fs::path assets(GF_TEST_ASSETS);
    const fs::path engine = assets.parent_path() / "engine";
    // Files that still name assets, and why that is allowed for now.
    const std::map<std::string, std::string> allowed = {
        {"engine/render/DrawListRenderer.cpp", "the renderer's own shader program, shipped beside the assets"},
    };
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.is_regular_file() && entry.path().filename() != "README.md") names.insert(entry.path().filename().string());
    ASSERT_GT(names.size(), 10u) << "the game's assets are found";

    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = "engine/" + fs::relative(entry.path(), engine).generic_string();
        if (allowed.count(file)) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& name : names)
            if (text.str().find(name) != std::string::npos) found.push_back(file + " names " + name);
    }
    EXPECT_THAT(found, testing::IsEmpty()) << "take the name from game data instead";
}

}  // namespace
