#pragma once
// One running game a data folder: a second one would overwrite the first one's progress with its
// own at every save (SQLite in WAL mode lets both write, one after the other, and never says busy).
//
// An exclusive flock on <folder>/gatefall.lock, held while the object lives. The kernel lets go of
// it when the process ends however it ends, so a killed game never leaves the folder locked; the
// file itself stays (removing it would let a third game lock a new file while the second holds the
// old one). It holds the process id of the holder, for the message of the game that is refused.
// Only writers lock: a look at the store (the support dump) works while the game runs.
#include <filesystem>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = "gatefall.lock";

    // Throws DataFolderError naming the folder when another process (or another lock in this one)
    // holds it, or when the lock file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_;
};

}  // namespace engine
