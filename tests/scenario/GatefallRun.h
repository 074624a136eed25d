#pragma once
// Runs of the real gatefall command for the scenario tests, and reading what they print.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace scenario {

struct RunResult {
    int exitCode;
    std::string out;  // standard output and standard error
};

// killAfterSeconds: a run that does not end by itself is killed then (and reports -1), so that a
// test of a run's end fails instead of hanging.
inline RunResult RunGatefall(const std::string& arguments, int killAfterSeconds = 0) {
    const std::string killer = killAfterSeconds > 0 ? "timeout -s KILL " + std::to_string(killAfterSeconds) + " " : "";
    const std::string command = killer + std::string(GF_GATEFALL_EXE) + " " + arguments + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::vector<std::string> LinesWith(const std::string& text, const std::string& needle) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts as a line.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(needle) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace scenario
