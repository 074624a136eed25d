#include "engine/platform/LateFileFetch.h"

namespace engine {

// Every file is in the asset folder from the start.
void FetchLateFileNow(const std::string&) {}

std::optional<LateFileNews> NextLateFileNews() { return std::nullopt; }

}  // namespace engine
