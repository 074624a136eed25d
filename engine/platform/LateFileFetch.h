#pragma once
// The platform's side of LateFiles: the browser's page fetches the files (prerun.js) and writes
// them into the asset folder; the desktop has every file from the start and nothing to fetch.
#include <optional>
#include <string>

namespace engine {

struct LateFileNews {
    std::string path;  // asset path
    bool arrived = false;
    std::string why;  // when it did not
};

// Starts fetching `path` unless it is on its way already.
void FetchLateFileNow(const std::string& path);
// The next file fetched (or failed) since the last call, oldest first.
std::optional<LateFileNews> NextLateFileNews();

}  // namespace engine
