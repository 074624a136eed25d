/*
 * Plays a list of attempts across forked worker processes and hands the results back in the order
 * of the setups. Workers draw indices from a counter in shared memory and write a JSON line per
 * attempt to their own pipe; the parent polls the pipes and files each line by its index, so the
 * order of arrival does not matter. Content errors travel the same way and are thrown again once
 * the workers have been waited for. With one worker or fewer the attempts run in the calling
 * process, without JSON.
 */
#include "qa/PlayPool.h"

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Json = nlohmann::json;

// ResultFrom reads this back, so the two must change together: a piece is an array read by
// position, an attempt with no result is -1, and a missing rope hint is null.
Json ResultJson(const AttemptResult& r) {
    Json pieces = Json::array();
    for (const PieceInView& p : r.ropeParts) pieces.push_back({p.path, p.onFirstScreen, p.height});
    return {{"result", r.result ? static_cast<int>(*r.result) : -1}, {"atRest", r.atRest}, {"cutMade", r.cutMade},
            {"landed", r.landed}, {"needed", r.needed}, {"seconds", r.seconds}, {"pieces", pieces}, {"ropeHint", r.ropeHint ? Json(*r.ropeHint) : Json()},
            {"firstScreen", r.firstScreenFaults}};
}

AttemptResult ResultFrom(const Json& j) {
    AttemptResult r;
    if (j["result"].get<int>() >= 0) r.result = static_cast<LevelResult>(j["result"].get<int>());
    r.atRest = j["atRest"];
    r.cutMade = j["cutMade"];
    r.landed = j["landed"];
    r.needed = j["needed"];
    r.seconds = j["seconds"];
    for (const Json& p : j["pieces"]) r.ropeParts.push_back({p[0], p[1], p[2]});
    if (!j["ropeHint"].is_null()) r.ropeHint = j["ropeHint"].get<std::string>();
    r.firstScreenFaults = j["firstScreen"].get<std::vector<std::string>>();
    return r;
}

// One line per attempt: its index and its result, or the content error it threw.
std::string PlayedLine(size_t index, const AttemptSetup& setup) {
    Json line = {{"index", index}};
    try {
        line["played"] = ResultJson(PlayLevelAttempt(setup));
    } catch (const engine::ContentError& error) {
        line["error"] = {error.File(), error.Place(), error.Problem()};
    }
    // Without an indent dump writes no line breaks and escapes those inside strings, so the
    // newline added here can only end a record.
    return line.dump() + "\n";
}

// A pipe may take only part of the text at a time, so writing goes on from what was taken, and
// again after a signal.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

}  // namespace

// Counts the processors this process may run on, not those of the machine: held to 2 of 8, it
// gives 2.
int PlayPool::AvailableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return 1;
}

std::vector<AttemptResult> PlayPool::Play(const std::vector<AttemptSetup>& setups) const {
    std::vector<AttemptResult> results(setups.size());
    // Never more workers than attempts: 8 asked for 3 setups gives 3, and an empty list gives 0.
    const size_t workers = std::min<size_t>(static_cast<size_t>(std::max(1, workers_)), setups.size());
    if (workers <= 1) {
        for (size_t i = 0; i < setups.size(); ++i) results[i] = PlayLevelAttempt(setups[i]);
        return results;
    }

    // The next attempt to take, shared by the workers: a long attempt holds up one worker only.
    void* shared = mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("the play pool cannot share its list of attempts");
    auto* next = new (shared) std::atomic<size_t>(0);
    // Text still buffered at the fork would be copied into the workers and printed again by them.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);

    std::vector<Worker> pool(workers);
    for (Worker& worker : pool) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("the play pool cannot open a pipe to a worker");
        worker.pid = fork();
        if (worker.pid == 0) {
            close(fds[0]);
            // Each worker overshoots once to learn that the list is done: 5 setups and 2 workers
            // leave the counter at 7.
            for (size_t i = next->fetch_add(1); i < setups.size(); i = next->fetch_add(1))
                if (!WriteAll(fds[1], PlayedLine(i, setups[i]))) _exit(3);
            std::cout.flush();
            std::cerr.flush();
            _exit(0);
        }
        // Closed before the next fork so that no later worker inherits it: while a write end is
        // open elsewhere, this worker's exit does not show as end of file.
        close(fds[1]);
        if (worker.pid < 0) {
            close(fds[0]);
            throw std::runtime_error("the play pool cannot start a worker process");
        }
        worker.fd = fds[0];
    }

    std::vector<bool> played(setups.size(), false);
    std::optional<engine::ContentError> firstError;
    size_t firstErrorIndex = setups.size();
    auto take = [&](const std::string& text) {
        const Json line = Json::parse(text);
        const size_t index = line["index"];
        played[index] = true;
        if (line.contains("error")) {
            // Attempts finish in any order, so the error of the lowest index wins, the one a run
            // in a single process would throw.
            if (index < firstErrorIndex) {
                firstErrorIndex = index;
                firstError.emplace(line["error"][0], line["error"][1], line["error"][2]);
            }
            return;
        }
        results[index] = ResultFrom(line["played"]);
    };
    size_t open = pool.size();
    while (open > 0) {
        std::vector<pollfd> fds;
        for (const Worker& worker : pool)
            if (worker.fd >= 0) fds.push_back({worker.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (const pollfd& ready : fds) {
            // A worker's exit may show as a hangup without POLLIN, so any event leads to the read,
            // where 0 means the end.
            if (!ready.revents) continue;
            Worker& worker = *std::find_if(pool.begin(), pool.end(), [&](const Worker& w) { return w.fd == ready.fd; });
            char buffer[65536];
            const ssize_t n = read(worker.fd, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(worker.fd);
                worker.fd = -1;
                --open;
                continue;
            }
            worker.pending.append(buffer, static_cast<size_t>(n));
            // One read may bring several lines or stop inside one; the unfinished rest stays in
            // pending for the next read.
            for (size_t end = worker.pending.find('\n'); end != std::string::npos; end = worker.pending.find('\n')) {
                take(worker.pending.substr(0, end));
                worker.pending.erase(0, end + 1);
            }
        }
    }
    bool allExited = true;
    for (const Worker& worker : pool) {
        int status = 0;
        waitpid(worker.pid, &status, 0);
        allExited = allExited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    munmap(shared, sizeof(std::atomic<size_t>));
    if (firstError) throw *firstError;
    if (!allExited || std::find(played.begin(), played.end(), false) != played.end())
        throw std::runtime_error("a worker of the play pool stopped before its attempts were played");
    return results;
}
