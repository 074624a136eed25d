#pragma once
// One analytics record: the event's id (its class name) and its parameters as text, in order.
#include "game/events/ServiceEvents.h"

#include <string>

namespace Analytics::Internal {

struct AnalyticsSerializedEvent {
    std::string EventId;
    AnalyticsParameters Parameters;
};

}  // namespace Analytics::Internal
