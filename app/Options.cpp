/*
 * Checks and resolves option values for the command line and the commands. The parsers return
 * nullopt for malformed text and leave the wording of the error to the caller.
 */
#include "app/Options.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/LanguageNames.h"

#include <filesystem>
#include <sstream>

namespace gatefall {

std::string CheckLanguageName(const std::string& name) {
    if (engine::LanguageNames::IsKnown(name)) return "";
    std::string names;
    for (const auto known : engine::LanguageNames::All()) names += (names.empty() ? "" : ", ") + std::string(known);
    return "unknown language \"" + name + "\" (one of " + names + ")";
}

namespace {

// A given folder is taken as it is, without a look at the disk. Otherwise the installed assets win
// over the build tree's: /usr/bin/gatefall leads to /usr/share/gatefall/assets, provided that it
// holds a scenes folder.
std::filesystem::path AssetsFolder(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path exe = fs::weakly_canonical(fs::path(argv0), ignored);
    // Installed: <prefix>/bin/gatefall with <prefix>/share/gatefall/assets.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "gatefall" / "assets";
    if (fs::is_directory(installed / "scenes")) return installed;
    return GF_BUILD_ASSETS;
}

}  // namespace

engine::RuntimeOptions RuntimeArguments::Resolve(const char* argv0) const {
    engine::RuntimeOptions options;
    options.assets = AssetsFolder(assets, argv0);
    options.seed = seed;
    return options;
}

std::filesystem::path ResolveDataFolder(const std::string& given) {
    return given.empty() ? engine::DefaultDataFolder() : std::filesystem::path(given);
}

std::optional<glm::vec4> ParseSafeArea(const std::string& text) {
    std::istringstream in(text);
    glm::vec4 rect;
    char comma[3] = {};
    // "0,60,540,840" gives x 0, y 60, width 540 and height 840. Spaces around the numbers are
    // skipped.
    if (!(in >> rect.x >> comma[0] >> rect.y >> comma[1] >> rect.z >> comma[2] >> rect.w)) return std::nullopt;
    // Reading to the end refuses trailing text, such as a fifth number.
    if (comma[0] != ',' || comma[1] != ',' || comma[2] != ',' || !(in >> std::ws).eof()) return std::nullopt;
    // Only the size must be positive; x and y may be 0 or negative.
    if (rect.z <= 0 || rect.w <= 0) return std::nullopt;
    return rect;
}

std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
    std::istringstream in(text);
    glm::ivec2 size;
    char by = 0;
    // "540x1170" passes; "540x1170px" fails on the rest, and a number too large for an int fails
    // the read itself.
    if (!(in >> size.x >> by >> size.y) || by != 'x' || !(in >> std::ws).eof()) return std::nullopt;
    constexpr int kLargest = 8192;  // beyond any display and GL's texture limits
    if (size.x < 1 || size.y < 1 || size.x > kLargest || size.y > kLargest) return std::nullopt;
    return size;
}

}  // namespace gatefall
