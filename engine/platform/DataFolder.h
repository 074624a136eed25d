#pragma once
// Where the game keeps what it stores: the folder given by --data-dir, or SDL's per-user folder.
#include <filesystem>

namespace engine {

// SDL's per-user data folder of the game (on Linux ~/.local/share/Gatefall/Gatefall/), created if
// missing. Throws DataFolderError when SDL cannot give or create one.
std::filesystem::path DefaultDataFolder();

// Creates the folder if needed and proves a file can be written in it.
// Throws DataFolderError naming the folder when it cannot be created or written.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace engine
