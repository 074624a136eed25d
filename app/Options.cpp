#include "app/Options.h"

#include "engine/platform/LanguageNames.h"

#include <filesystem>

namespace gatefall {

std::string CheckLanguageName(const std::string& name) {
    if (engine::LanguageNames::IsKnown(name)) return "";
    std::string names;
    for (const auto known : engine::LanguageNames::All()) names += (names.empty() ? "" : ", ") + std::string(known);
    return "unknown language \"" + name + "\" (one of " + names + ")";
}

std::string ResolveAssetsFolder(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path exe = fs::weakly_canonical(fs::path(argv0), ignored);
    // Installed: <prefix>/bin/gatefall with <prefix>/share/gatefall/assets.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "gatefall" / "assets";
    if (fs::is_directory(installed / "scenes")) return installed.string();
    return GF_BUILD_ASSETS;
}

}  // namespace gatefall
