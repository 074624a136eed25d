#pragma once
// The analytics stand-in off a phone: every record is one JSON line appended to analytics.jsonl
// in the data folder,
//
//   {"id":"6f1c…","time":"2027-01-01T02:15:07.412Z","session":"0b9e…","install":"c41d…",
//    "event":"LevelFinished","parameters":{"LevelIndex":"0","LevelResult":"Completed","TotalScore":"10","Currency":"10"}}
//
// `id` is the record's own UUID, `time` UTC in ISO 8601 with milliseconds, `session` a UUID new
// each run, `install` a UUID kept in analytics-install-id in the same folder (so it survives
// restarts), then the event's name and its parameters in order (an absent value is null). The
// shape is that of a capture call of the open analytics servers: PostHog's capture (uuid,
// timestamp, $session_id, distinct_id, event, properties) and the Segment-style track call
// that RudderStack and Jitsu take (messageId, timestamp, context.sessionId, anonymousId, event,
// properties): one field each, renamed.
//
// A line is written with one write() on a file opened for appending, so a kill leaves it whole
// or absent; a short write (a full disk) is cut off again. The file is capped at `maxBytes`: a
// line that would pass the cap first drops the oldest half of the file, whole lines only, by
// writing the rest beside it and renaming it over (a kill meanwhile leaves the old file). A file
// that cannot be written drops records, with one warning a session; nothing is ever thrown.
#include "engine/platform/AnalyticsSdk.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class JsonLinesAnalytics final : public AnalyticsSdk {
public:
    static constexpr int64_t kDefaultMaxBytes = 5 * 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kInstallIdFileName = "analytics-install-id";

    explicit JsonLinesAnalytics(std::filesystem::path folder, int64_t maxBytes = kDefaultMaxBytes);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void SetVersionName(const std::string& version) override { version_ = version; }
    void Start(const std::string& apiKey, const AgentOptions& options) override;
    void LogEvent(const std::string& eventId, const AnalyticsRecordParameters& parameters) override;

    const std::filesystem::path& File() const { return file_; }
    const std::string& SessionId() const { return sessionId_; }
    const std::string& InstallId() const { return installId_; }

    // A random (version 4) UUID in its 36-character text form.
    static std::string NewUuid();

private:
    bool Open();
    // Drops the oldest lines until at most half of the file is left.
    bool DropOldestHalf();
    void Fail(const std::string& what);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    int64_t maxBytes_;
    std::string version_;
    std::string sessionId_;
    std::string installId_;
    int fd_ = -1;
    int64_t size_ = 0;
    bool started_ = false;
    bool warned_ = false;
};

}  // namespace engine
