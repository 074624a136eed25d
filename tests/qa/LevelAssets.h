#pragma once
// An assets folder for trying the QA tools on small level sets: the game's templates and level
// parts, the test fixtures' levels, and the game's own main scene with the levels of the test in
// its level manager's list.
#include "tests/support/RuntimeFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

class LevelAssets {
public:
    LevelAssets() {
        namespace fs = std::filesystem;
        const fs::path game(GF_TEST_ASSETS);
        fs::copy(game / "templates", Path() / "templates", fs::copy_options::recursive);
        // What the main scene's feedback, sound and screen objects read, and the validator's players.
        for (const char* scenePart : {"feedback", "audio", "variables", "screens", "ui", "qa"})
            fs::copy(game / scenePart, Path() / scenePart, fs::copy_options::recursive);
        fs::create_directories(Path() / "levels");
        fs::copy(game / "levels" / "parts", Path() / "levels" / "parts", fs::copy_options::recursive);
        fs::copy(fs::path(GF_TEST_FIXTURES) / "levels", Path(), fs::copy_options::recursive);
    }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path Write(const std::string& relative, const std::string& text) const { return folder_.Write(relative, text); }

    // The main scene plays these level assets (and always `testLevel`, when given).
    void UseLevels(const nlohmann::ordered_json& levels, const std::string& testLevel = "") const {
        std::ifstream in(std::filesystem::path(GF_TEST_ASSETS) / "scenes" / "main.json");
        nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
        for (auto& object : scene["objects"]) {
            if (!object.contains("components")) continue;  // a rig or a folder of objects
            for (auto& component : object["components"]) {
                if (component["type"] != "LevelManager") continue;
                component["fields"]["_customLevels"] = levels;
                if (!testLevel.empty()) component["fields"]["_testLevel"] = testLevel;
            }
        }
        Write("scenes/main.json", scene.dump(2));
    }

private:
    testing_support::TempFolder folder_;
};
