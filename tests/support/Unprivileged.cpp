/*
 * Forks, runs the work in the child and returns its text through a pipe and its code through the
 * exit status. The parent reads to the end before it waits: waiting first would deadlock once the
 * text outgrew the pipe's buffer.
 */
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;

bool DropPrivileges() {
    if (geteuid() != 0) return true;
    // Groups go first, because after setuid the process no longer has the right to change them.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}

}  // namespace

ChildResult RunUnprivileged(const std::function<int(std::string& text)>& work) {
    int channel[2];
    if (pipe(channel) != 0) return {-1, "no pipe"};
    const pid_t child = fork();
    if (child < 0) return {-1, "no fork"};
    if (child == 0) {
        close(channel[0]);
        std::string text;
        int code = 0;
        if (!DropPrivileges()) {
            text = "cannot become the user nobody";
            code = 125;
        } else {
            try {
                code = work(text);
            } catch (const std::exception& error) {
                text += std::string("exception: ") + error.what();
                code = 126;
            }
        }
        for (size_t written = 0; written < text.size();) {
            const ssize_t n = write(channel[1], text.data() + written, text.size() - written);
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        _exit(code);  // no destructors or test teardown of the parent's objects in the child
    }
    // While the parent holds its own write end open, read never reports end of file.
    close(channel[1]);
    ChildResult result;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) result.text.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Only the low eight bits of an exit code survive, so 256 arrives as 0; death by a signal
    // gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace testing_support
