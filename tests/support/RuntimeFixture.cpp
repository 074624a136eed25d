/*
 * Gives engine tests a runtime to step, a record of log lines and scratch folders on disk. The
 * fixture owns one runtime at a time and drops it in TearDown. Log capture swaps the global sink
 * and level and restores both on destruction, so nested captures must end in reverse order.
 */
#include "tests/support/RuntimeFixture.h"

#include "engine/core/Time.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <random>
#include <unistd.h>

namespace testing_support {

LogCapture::LogCapture() : previousLevel_(engine::Log::Level()) {
    // Tests see every line, debug diagnostics included.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    // The sink keeps this object's address, so the object must not move before its destructor
    // restores the old sink.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink(std::move(previous_));
    engine::Log::SetLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view text, engine::LogLevel level) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(engine::LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("gatefall-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a leftover folder of the same name is cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

RuntimeFixture::RuntimeFixture(std::filesystem::path assets)
    : runtime_(std::make_unique<engine::Runtime>(engine::RuntimeOptions{std::move(assets)})) {}

void RuntimeFixture::TearDown() { runtime_.reset(); }

void RuntimeFixture::RestartWithAssets(const std::filesystem::path& assets) {
    // Resetting first keeps the old and new runtimes from being alive together during
    // construction.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{assets});
}

void RuntimeFixture::Seconds(float seconds) {
    using engine::Time;
    double left = seconds;
    // If each frame advances the clock by 1/60 s, 0.5 s takes 30 frames; the tolerance stops a
    // rounding remainder from adding another.
    while (left > 1e-9 && !runtime_->ApplicationPaused()) {
        // Sampled once so both readings come from the same clock, even if the frame changes the
        // hold.
        const bool held = runtime_->WorldHeld();
        const double before = held ? Time::RealtimeSinceStartup() : Time::NowPrecise();
        runtime_->Frame(kFrame);
        left -= (held ? Time::RealtimeSinceStartup() : Time::NowPrecise()) - before;
    }
}

}  // namespace testing_support
