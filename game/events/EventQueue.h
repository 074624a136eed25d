#pragma once
// The one first-in-first-out queue through which every event is delivered, so that no listener
// ever runs inside another: an event raised outside any listener is delivered at once, together
// with everything its listeners raise; one raised inside a listener waits for its turn.
// Main thread only.
#include "game/events/AbstractEvent.h"

#include <exception>
#include <functional>
#include <memory>

namespace Ostra::Internal {

class EventQueue {
public:
    // Delivers one event to its type's listeners.
    struct Job {
        void (*deliver)(const std::shared_ptr<const AbstractEvent>& event);
        std::shared_ptr<const AbstractEvent> event;
    };
    using DeliveryObserver = std::function<void(const AbstractEvent&)>;

    // Runs the job at once when no delivery is under way, and then the queue until it is empty;
    // otherwise appends a copy of it.
    // A listener that throws ends its own delivery only: the jobs behind it are still delivered,
    // and then the first failure is rethrown to the caller that started the run.
    static void Queue(const Job& job);

    // Sees every delivered event except the EventProcessed wrappers, in delivery order, after
    // Last is set and before the listeners run (the event trace). An empty observer removes it.
    static void SetDeliveryObserver(DeliveryObserver observer);

    // Called by each delivery job; costs one test while no observer is set.
    static void NotifyDelivery(const AbstractEvent& event) {
        if (observer_) (*observer_)(event);
    }

private:
    // Runs `first` at once, then every job queued meanwhile, until the queue is empty.
    static void ProcessQueue(const Job& first);
    static void Run(const Job& job, std::exception_ptr& firstFailure);

    static inline const DeliveryObserver* observer_ = nullptr;
};

}  // namespace Ostra::Internal
