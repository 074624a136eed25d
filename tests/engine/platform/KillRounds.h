#pragma once
// Kills a writer at random moments: each round forks a child that changes values and flushes in a
// loop, telling the parent each value whose flush returned; the child gets SIGKILL after a seeded
// random delay, and the parent then checks what the store holds against the last value it was told.
// Three rounds in four count the delay from the child's first flush, so that a slow start on a busy
// machine does not turn them into kills before any write; the fourth counts it from the fork and
// so also lands while the store is being opened.
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>

namespace kill_rounds {

// Given to the child's work: call after a flush returned, with the value that flush made durable.
using Report = std::function<void(int value)>;

inline void Run(int rounds, int maxDelayMs, const std::function<void(const Report&)>& work,
                const std::function<void(std::optional<int> lastReported)>& check) {
    engine::Random::InitState(20240307);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const int delayMs = engine::Random::Range(0, maxDelayMs + 1);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(channel[0]);
            try {
                work([&](int value) { dprintf(channel[1], "%d\n", value); });
            } catch (...) {
                _exit(3);
            }
            _exit(4);  // the work is a loop that ends only by the kill
        }
        close(channel[1]);
        std::string told;
        char buffer[4096];
        if (round % 4 != 3) {
            pollfd ready{channel[0], POLLIN, 0};
            while (told.find('\n') == std::string::npos && poll(&ready, 1, 10000) > 0) {
                const ssize_t n = read(channel[0], buffer, sizeof buffer);
                if (n <= 0) break;
                told.append(buffer, static_cast<size_t>(n));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself, status " << status;

        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<size_t>(n));
        close(channel[0]);
        std::optional<int> last;
        if (const size_t end = told.rfind('\n'); end != std::string::npos) {
            const size_t start = told.rfind('\n', end - 1);
            last = std::stoi(told.substr(start == std::string::npos ? 0 : start + 1, end));
        }
        check(last);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace kill_rounds
