#pragma once
// The analytics SDK the game reports to: started once with its key, then handed one record per
// analytics event (a name and text parameters, a parameter's value possibly absent). Phones bind
// the vendor's SDK; elsewhere the game writes the records to a file (JsonLinesAnalytics).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsRecordParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

class AnalyticsSdk {
public:
    struct AgentOptions {
        bool crashReporting = true;
        bool logging = true;
        bool verboseLog = true;
        bool messaging = true;
        bool includeBackgroundSessionsInMetrics = true;
    };

    virtual ~AnalyticsSdk() = default;

    virtual void SetVersionName(const std::string& version) = 0;
    virtual void Start(const std::string& apiKey, const AgentOptions& options) = 0;
    // Never blocks the frame and never throws: a record that cannot be kept is dropped.
    virtual void LogEvent(const std::string& eventId, const AnalyticsRecordParameters& parameters) = 0;

    // The SDK of this run; null where there is none (the level validator, tests that set none).
    static AnalyticsSdk* Current();
    static void Use(std::shared_ptr<AnalyticsSdk> sdk);
};

}  // namespace engine
