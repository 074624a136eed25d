#pragma once
// A running game in another process: it opens the store in a folder, saves values, and waits
// to be killed, leaving the store as a killed game does (its -wal and -shm files beside it).
#include "engine/platform/SqlitePrefsStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace store_holder {

// Returns the holder's process id once `save` has returned in it and the store is flushed; -1 when it did not start.
inline pid_t Start(const std::filesystem::path& folder, const std::function<void(engine::SqlitePrefsStore&)>& save) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        engine::SqlitePrefsStore store(folder);
        save(store);
        store.Flush();
        if (write(ready[1], "x", 1) != 1) _exit(3);
        for (;;) pause();
    }
    close(ready[1]);
    char byte;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return started ? child : -1;
}

inline void Kill(pid_t holder) {
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

}  // namespace store_holder
