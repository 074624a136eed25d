/*
 * Converts member values for two readers: TraceValue gives typed JSON for the event trace,
 * AnalyticsText gives optional text for analytics parameters. The templates in the header pick an
 * overload by the member's type, so a listed member of a new type needs one here or there.
 */
#include "game/events/EventMembers.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace Ostra::Internal {

nlohmann::ordered_json TraceValue(bool value) { return value; }
nlohmann::ordered_json TraceValue(int32_t value) { return value; }
nlohmann::ordered_json TraceValue(float value) {
    // The float's shortest text, read back as the double that JSON holds.
    const std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}
nlohmann::ordered_json TraceValue(const std::string& value) { return value; }
// Becomes a JSON array, (0.1, 2) giving [0.1, 2.0]; each component takes the float overload to
// keep its short decimal.
nlohmann::ordered_json TraceValue(const glm::vec2& value) { return {TraceValue(value.x), TraceValue(value.y)}; }
nlohmann::ordered_json TraceValue(const glm::vec3& value) {
    return {TraceValue(value.x), TraceValue(value.y), TraceValue(value.z)};
}
nlohmann::ordered_json TraceValue(const std::shared_ptr<const AbstractEvent>& event) {
    return event ? nlohmann::ordered_json(std::string(event->TypeName())) : nlohmann::ordered_json(nullptr);
}

std::optional<std::string> AnalyticsText(bool value) { return value ? "true" : "false"; }
std::optional<std::string> AnalyticsText(int32_t value) { return std::to_string(value); }
std::optional<std::string> AnalyticsText(const std::string& value) { return value; }
// An absent string stays absent, whereas an empty one is still a value.
std::optional<std::string> AnalyticsText(const std::optional<std::string>& value) { return value; }

}  // namespace Ostra::Internal
