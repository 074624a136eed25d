#pragma once
// The data folder cannot hold the store: it cannot be created or written, or (for a read-only look)
// holds no usable store. The game reports the message and exits with code 2.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class DataFolderError : public std::runtime_error {
public:
    DataFolderError(const std::filesystem::path& folder, const std::string& problem)
        : std::runtime_error("data folder " + folder.string() + ": " + problem), folder_(folder) {}
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace engine
