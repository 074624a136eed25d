#pragma once
// What every fuzz target shares: a finding stops the run with its reason; content errors must name
// the input; the game's asset folders are reachable beside the fuzzed file; log lines are kept
// instead of printed.
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Prints the reason and aborts, which libFuzzer records as a crash with the input that caused it.
[[noreturn]] void Finding(const std::string& reason);

// A content error must name the input itself and say what is wrong.
void ExpectNamesInput(const engine::ContentError& error, const std::string& file);

std::string Text(const uint8_t* data, size_t size);

// A temporary asset root: the game's own asset folders linked in (read only), and the folder
// "fuzz/" where the target writes its input.
class AssetRoot {
public:
    AssetRoot();
    ~AssetRoot();
    const std::filesystem::path& Path() const { return root_; }
    // Writes `text` as fuzz/<name> and returns its store path.
    std::string Write(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path root_;
};

// Keeps the log lines of one input; nothing is printed.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    const std::vector<std::string>& Errors() const { return errors_; }
    void Clear() { errors_.clear(); }

private:
    std::vector<std::string> errors_;
    engine::Log::Sink previous_;
};

}  // namespace fuzz
