#include "engine/platform/DataFolderLock.h"

#include "engine/platform/DataFolderError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

// The holder's process id as it wrote it; empty when the file holds none (it is being written).
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    std::string holder(text, static_cast<size_t>(n));
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto path = folder / FileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw DataFolderError(folder, std::string("cannot make the lock file ") + FileName + ": " + std::strerror(errno));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int lockErrno = errno;
        const std::string holder = HolderOf(fd_);
        ::close(fd_);
        if (lockErrno == EWOULDBLOCK)
            throw DataFolderError(folder, "is in use by another running game" + (holder.empty() ? "" : " (process " + holder + ")") +
                                              "; close it, or give this one another --data-dir");
        throw DataFolderError(folder, std::string("cannot lock ") + FileName + ": " + std::strerror(lockErrno));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only a message depends on it: a failed write leaves the lock as good.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }  // closing the last descriptor lets go of the lock

}  // namespace engine
