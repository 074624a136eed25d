#include "app/Options.h"

#include <filesystem>

namespace gatefall {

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
