#pragma once
// Turns a processed event into its analytics record, from the markers its class declares
// (GF_ANALYTICS_EVENT and GF_PARAMETER, game/events/EventMembers.h): integers in decimal,
// booleans as true/false, enumeration values by name (a value without a name by its number),
// strings unchanged and an absent string as none. Unmarked classes and members are never sent.
#include "game/analytics/AnalyticsSerializedEvent.h"
#include "game/events/EventProcessed.h"

#include <optional>

class AnalyticsEventSerializer {
public:
    // Nothing when the inner event's class is not an analytics event.
    static std::optional<Analytics::Internal::AnalyticsSerializedEvent> Serialize(const Ostra::EventProcessed& processed);
};
