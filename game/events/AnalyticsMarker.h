#pragma once
// What the analytics sees of a marked event class: its marked members in declaration order, each
// readable as analytics text (integers in decimal, booleans as true/false, enumeration values by
// name, strings unchanged; an absent string reads as none).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostra {

namespace Internal {
class AbstractEvent;
}

struct AnalyticsParameter {
    std::string_view Name;
    // Reads the member from an event of the marked class.
    std::function<std::optional<std::string>(const Internal::AbstractEvent&)> Read;
};

struct AnalyticsMarker {
    std::vector<AnalyticsParameter> Parameters;
};

}  // namespace Ostra
