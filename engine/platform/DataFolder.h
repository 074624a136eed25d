#pragma once
// Where the game keeps what it stores: the folder given by --data-dir, or SDL's per-user folder.
#include <filesystem>

namespace engine {

// SDL's per-user data folder of the game (on Linux ~/.local/share/Gatefall/Gatefall/), created if
// missing; in a browser the folder the page keeps in its storage. Throws DataFolderError when SDL cannot give or create one.
std::filesystem::path DefaultDataFolder();

// Makes what was written in the data folder outlast the page. On the desktop a flushed file is
// already on disk; in a browser the folder lives in memory, mirrored to the browser's storage
// (IndexedDB), which this brings up to date in the background.
void PersistDataFolder();

// Creates the folder if needed and proves a file can be written in it.
// Throws DataFolderError naming the folder when it cannot be created or written.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace engine
