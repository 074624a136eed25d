#include "engine/platform/DataFolder.h"

#include "engine/platform/DataFolderError.h"

#include <SDL.h>
#include <fcntl.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

#ifdef __EMSCRIPTEN__
// The page mounts this folder on the browser's storage and fills it before the game starts.
std::filesystem::path DefaultDataFolder() { return "/data"; }

// The page copies the folder to the browser's storage (prerun.js) and holds the next frame until
// the copy is stored.
EM_JS(void, GfSyncDataFolder, (), { Module.gfPersist(); });

void PersistDataFolder() { GfSyncDataFolder(); }
#else
void PersistDataFolder() {}

std::filesystem::path DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Gatefall", "Gatefall");
    if (!path) throw DataFolderError("(per-user folder)", std::string("SDL gives no per-user folder: ") + SDL_GetError());
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}
#endif

void PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw DataFolderError(folder, "cannot be created: " + error.message());
    if (!std::filesystem::is_directory(folder, error)) throw DataFolderError(folder, "is not a folder");

    // Permission bits say little (root ignores them, read-only mounts don't show in them): write a file.
    // One fixed name, so that a probe left by a process killed right here goes at the next start.
    const auto probe = folder / ".write-test";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, "x", 1) == 1;
    const int writeErrno = errno;
    if (fd >= 0) ::close(fd);
    std::filesystem::remove(probe, error);
    if (!written) throw DataFolderError(folder, std::string("cannot be written: ") + std::strerror(writeErrno));
}

}  // namespace engine
