#pragma once
// The wrapper the bus delivers after every other event: through it the analytics sees all traffic.
#include "game/events/Event.h"

#include <memory>

namespace Ostra {

class EventProcessed final : public Event<EventProcessed> {
public:
    explicit EventProcessed(std::shared_ptr<const Internal::AbstractEvent> innerEvent)
        : InnerEvent(std::move(innerEvent)) {}

    // The event whose invocation produced this wrapper.
    const std::shared_ptr<const Internal::AbstractEvent> InnerEvent;

    GF_EVENT(EventProcessed, GF_FIELD(InnerEvent))
};

}  // namespace Ostra
