/*
 * Records events as JSON lines in a file of limited size. Start has to come first: it settles the
 * install id and opens the file, and without an open file LogEvent drops what it is given.
 * LogEvent builds a line, has DropOldestHalf make room when the cap would be passed, and then
 * writes. These steps share fd_ and size_, the file's length as counted here, which lets the cap
 * be checked without asking the system.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include "engine/core/Log.h"
#include "engine/platform/AsideName.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

// Checks the layout only: 36 characters, dashes at 8, 13, 18 and 23, hex digits elsewhere. The
// version and variant digits are not looked at.
bool IsUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string UtcNowIso8601() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the two agree: 1700000000123 ms since
    // the epoch gives 123.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes `text` whole under `file`, through a file beside it renamed over: a kill leaves the old
// one or the new one.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The data must reach the disk before the rename, or a power loss could leave the real name on
    // an incomplete file. The call stands left of && so that it, like the close below, runs even
    // after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    std::error_code error;
    if (ok) std::filesystem::rename(temporary, file, error);
    if (!ok || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// The id kept in the folder, or a new one written there. A file that holds something else is
// kept aside, not overwritten.
std::string LoadOrMakeInstallId(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::string text = ReadFileText(file);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (IsUuidText(text)) return text;
        const std::string aside = AsideName(file.string(), [](const std::string& name) {
            std::error_code taken;
            return std::filesystem::exists(name, taken);
        });
        std::filesystem::rename(file, aside, error);
        Log::Warning("[Analytics] {} does not hold an install id; kept aside as {}, and a new id starts", file.string(), aside);
    }
    std::string id = JsonLinesAnalytics::NewUuid();
    if (!ReplaceFile(file, id + "\n"))
        Log::Warning("[Analytics] cannot write {}: the install id lasts for this run only", file.string());
    return id;
}

}  // namespace

std::string JsonLinesAnalytics::NewUuid() {
    // Not the game's seeded generator: ids must differ between runs, and drawing them must not
    // shift the game's own random numbers.
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t high = generator(), low = generator();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // the RFC 4122 variant
    char text[37];
    // With high = 0x123456789ABCDEF0, the version mask leaves 0x123456789ABC4EF0, printed as
    // 12345678-9abc-4ef0; low fills the last two groups.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder, int64_t maxBytes)
    : folder_(std::move(folder)), file_(folder_ / kFileName), maxBytes_(maxBytes), sessionId_(NewUuid()) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

void JsonLinesAnalytics::Start(const std::string&, const AgentOptions&) {
    if (started_) return;
    // Set before the file is opened, so a second Start does nothing even when the first could not
    // open it.
    started_ = true;
    installId_ = LoadOrMakeInstallId(folder_ / kInstallIdFileName);
    if (Open()) Log::Info("[Analytics] recording to {} (version {}, session {})", file_.string(), version_, sessionId_);
}

bool JsonLinesAnalytics::Open() {
    // Read access is for the look at the last byte below; O_APPEND puts each write at the current
    // end, also after a truncation.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Fail("cannot open it");
        return false;
    }
    size_ = ::lseek(fd_, 0, SEEK_END);
    // A line cut short by a power loss is removed, so the file holds whole lines only.
    if (size_ > 0) {
        char last = '\n';
        if (::pread(fd_, &last, 1, size_ - 1) == 1 && last != '\n') {
            const std::string text = ReadFileText(file_);
            const size_t end = text.rfind('\n');
            // With the last newline at offset 99, 100 bytes stay; with no newline at all, nothing
            // does.
            size_ = end == std::string::npos ? 0 : static_cast<int64_t>(end + 1);
            if (::ftruncate(fd_, size_) != 0) Fail("cannot cut off its torn last line");
        }
    }
    return true;
}

void JsonLinesAnalytics::LogEvent(const std::string& eventId, const AnalyticsRecordParameters& parameters) {
    if (!started_ || fd_ < 0) return;
    nlohmann::ordered_json record;
    record["id"] = NewUuid();
    record["time"] = UtcNowIso8601();
    record["session"] = sessionId_;
    record["install"] = installId_;
    record["event"] = eventId;
    // Starting from an object writes {} rather than null when there are no parameters. It has to
    // be the last field added: ordered_json keeps its fields in a vector, and adding another could
    // leave this reference dangling.
    nlohmann::ordered_json& values = record["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) values[name] = value ? nlohmann::ordered_json(*value) : nullptr;
    // Bytes that are not UTF-8 are replaced, not thrown on: a record is never worth a crash.
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const auto length = static_cast<int64_t>(line.size());
    if (size_ + length > maxBytes_ && !DropOldestHalf()) return;
    if (size_ + length > maxBytes_) {
        Fail("a record is larger than half of the file's cap");
        return;
    }
    const ssize_t written = ::write(fd_, line.data(), line.size());
    if (written == static_cast<ssize_t>(line.size())) {
        size_ += length;
        return;
    }
    // A part of a line is no line: it is cut off again.
    if (written > 0 && ::ftruncate(fd_, size_) != 0) Fail("cannot cut off a torn line");
    Fail("a record could not be written (is the disk full?)");
}

bool JsonLinesAnalytics::DropOldestHalf() {
    const std::string text = ReadFileText(file_);
    const size_t half = text.size() / 2;
    // Starting at half - 1 catches a line that ends exactly at the middle: with two lines of 4
    // bytes, half is 4, the newline at 3 is found and the second line stays.
    size_t from = text.find('\n', half == 0 ? 0 : half - 1);
    from = from == std::string::npos ? text.size() : from + 1;
    if (!ReplaceFile(file_, text.substr(from))) {
        Fail("cannot drop its oldest records to stay under the cap");
        return false;
    }
    ::close(fd_);
    // The old descriptor still refers to the file that the rename replaced, so lines written
    // through it would be lost. Open takes the new file and sets size_ again.
    fd_ = -1;
    return Open();
}

void JsonLinesAnalytics::Fail(const std::string& what) {
    if (warned_) return;
    // Not reset anywhere, so later failures are silent, whatever their cause.
    warned_ = true;
    Log::Warning("[Analytics] {}: {}; records are dropped until it can be written again", file_.string(), what);
}

}  // namespace engine
