/*
 * Carries out the checks and the set-up that the fuzz targets share. A broken rule ends in
 * Finding, which aborts the process, so code after a failed check does not run. AssetRoot builds a
 * folder for the process and removes it again, and QuietLog takes over the log's sink for as long
 * as it lives.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzz {

void Finding(const std::string& reason) {
    std::fprintf(stderr, "FINDING: %s\n", reason.c_str());
    std::abort();
}

void ExpectNamesInput(const engine::ContentError& error, const std::string& file) {
    if (error.File() != file) Finding("the error names \"" + error.File() + "\", not the input " + file + ": " + error.what());
    if (error.Problem().empty()) Finding(std::string("the error says nothing: ") + error.what());
}

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

AssetRoot::AssetRoot() {
    namespace fs = std::filesystem;
    // The process id keeps fuzzers running side by side apart; a folder left under the same id is
    // cleared first.
    root_ = fs::temp_directory_path() / ("gatefall-fuzz-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "fuzz");
    for (const auto& entry : fs::directory_iterator(GF_FUZZ_ASSETS))
        fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
}

AssetRoot::~AssetRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);  // removes the links, never what they point to
}

std::string AssetRoot::Write(const std::string& name, std::string_view text) const {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(root_ / "fuzz" / name, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    return "fuzz/" + name;
}

QuietLog::QuietLog() {
    // The sink holds `this`, so the object must stay where it is until its destructor puts the
    // previous sink back.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
}

QuietLog::~QuietLog() { engine::Log::SetSink(std::move(previous_)); }

}  // namespace fuzz
