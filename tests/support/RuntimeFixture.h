#pragma once
// A headless runtime for tests: a fresh scene, the fixed 60 Hz frame of headless runs, and the
// log lines written while the test ran.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Collects log lines of every level for the lifetime of the object.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text, engine::LogLevel level) const;
    size_t Count(engine::LogLevel level) const;

private:
    std::vector<LogLine> lines_;
    engine::Log::Sink previous_;
    engine::LogLevel previousLevel_;
};

// The whole content of a file, byte for byte (empty when it cannot be read).
std::string ReadFileBytes(const std::filesystem::path& file);

// A folder under the system temp folder that is removed again.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    // Writes a file below the folder (creating sub-folders) and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

class RuntimeFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit RuntimeFixture(std::filesystem::path assets = GF_TEST_ASSETS);
    void TearDown() override;

    engine::Runtime& Rt() { return *runtime_; }
    engine::Scene& ActiveScene() { return runtime_->ActiveScene(); }
    void Frames(int count) { runtime_->RunFrames(count, kFrame); }
    // Runs frames for `seconds` of game time; while the world is held (behind a full-screen ad, where
    // no game time passes) its frames count by real time. Stops when the app is paused.
    void Seconds(float seconds);
    // A runtime whose assets come from another folder (a test's own fixture files).
    void RestartWithAssets(const std::filesystem::path& assets);

    LogCapture log;

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
