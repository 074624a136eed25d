/*
 * Looks up the marker of the wrapped event's class and, if there is one, reads each marked
 * parameter from that event into a text record.
 */
#include "game/analytics/AnalyticsEventSerializer.h"

#include "game/events/AnalyticsMarker.h"

std::optional<Analytics::Internal::AnalyticsSerializedEvent> AnalyticsEventSerializer::Serialize(
    const Ostra::EventProcessed& processed) {
    const Ostra::Internal::AbstractEvent* inner = processed.InnerEvent.get();
    const Ostra::AnalyticsMarker* marker = inner ? inner->Analytics() : nullptr;
    // Covers both a wrapper without an inner event and an inner event whose class has no marker.
    if (!marker) return std::nullopt;
    Analytics::Internal::AnalyticsSerializedEvent record{std::string(inner->TypeName()), {}};
    record.Parameters.reserve(marker->Parameters.size());
    for (const Ostra::AnalyticsParameter& parameter : marker->Parameters)
        record.Parameters.emplace_back(std::string(parameter.Name), parameter.Read(*inner));
    return record;
}
