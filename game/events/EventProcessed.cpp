/*
 * Defined out of line because Event.h only forward-declares EventProcessed, which itself derives
 * from the Event template.
 */
#include "game/events/EventProcessed.h"

#include "game/events/RecyclingAllocator.h"

namespace Ostra::Internal {

void InvokeProcessed(std::shared_ptr<const AbstractEvent> inner) {
    Event<EventProcessed>::Invoke(
        std::allocate_shared<const EventProcessed>(RecyclingAllocator<EventProcessed>{}, std::move(inner)));
}

}  // namespace Ostra::Internal
