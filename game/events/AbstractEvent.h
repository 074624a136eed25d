#pragma once
// Base of every event type: lets one field or one observer hold an event of any type, and tells
// the event trace and the analytics what the event is and what it carries.
#include <nlohmann/json.hpp>

#include <string_view>

namespace Ostra {

struct AnalyticsMarker;

namespace Internal {

class AbstractEvent {
public:
    virtual ~AbstractEvent() = default;

    // The event's class name, e.g. "LevelFinished".
    virtual std::string_view TypeName() const = 0;
    // Adds the event's fields to `out` under their names, in declaration order.
    virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
    // The analytics marker of the event's class, or null when the class is not an analytics event.
    virtual const AnalyticsMarker* Analytics() const = 0;

protected:
    AbstractEvent() = default;
    AbstractEvent(const AbstractEvent&) = default;
    AbstractEvent& operator=(const AbstractEvent&) = delete;
};

}  // namespace Internal
}  // namespace Ostra
