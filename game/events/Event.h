#pragma once
// The typed event bus. Every event type X is a final class derived from Event<X>, with public
// const fields set by its one constructor and a member declaration (EventMembers.h):
//
//   Ostra::Event<LevelStarted>::AddListener({this, &GameManager::OnLevelStarted});
//   LevelWin{}.Invoke();
//   Ostra::Event<ScoreAdded>::Invoke(ScoreAdded{1, total, position});
//   int32_t score = ScoreAdded::Last() ? ScoreAdded::Last()->TotalScore : 0;
//
// Listeners are called in subscription order; Last is the event of the type delivered most
// recently. After every event (but EventProcessed itself) an EventProcessed wrapper is delivered.
// Main thread only.
#include "game/events/AbstractEvent.h"
#include "game/events/Callback.h"
#include "game/events/EventMembers.h"
#include "game/events/EventQueue.h"
#include "game/events/RecyclingAllocator.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <type_traits>
#include <vector>

namespace Ostra {

class EventProcessed;

namespace Internal {
// Delivers EventProcessed(inner) by the same steps as any other event.
void InvokeProcessed(std::shared_ptr<const AbstractEvent> inner);
}  // namespace Internal

template <class T>
class Event : public Internal::AbstractEvent {
public:
    using Listener = Callback<T>;

    // Appends at the end of the list; a callback added twice is called twice.
    static void AddListener(Listener listener);
    // Removes the last occurrence of an equal callback; nothing when there is none.
    static void RemoveListener(const Listener& listener);

    // Delivers `event`: at once and with everything its listeners raise when called outside any
    // listener, otherwise after the deliveries queued before it.
    static void Invoke(std::shared_ptr<const T> event);
    // The bus makes the event object itself, in recycled memory.
    static void Invoke(const T& event) {
        Invoke(std::allocate_shared<const T>(Internal::RecyclingAllocator<T>{}, event));
    }
    void Invoke() const { Invoke(static_cast<const T&>(*this)); }

    // The event of this type delivered most recently; null before the first.
    static const std::shared_ptr<const T>& Last() { return last_; }
    // The bus's own first step of every delivery.
    static void SetLast(std::shared_ptr<const T> event) { last_ = std::move(event); }

    std::string_view TypeName() const final { return T::StaticTypeName; }
    void WriteFields(nlohmann::ordered_json& out) const final {
        Internal::WriteEventFields(static_cast<const T&>(*this), out);
    }
    const AnalyticsMarker* Analytics() const final;

protected:
    Event() = default;
    Event(const Event&) = default;

private:
    using ListenerList = std::vector<Listener>;

    static void Deliver(const std::shared_ptr<const Internal::AbstractEvent>& event);
    static void ReplaceListeners(std::shared_ptr<const ListenerList> next);

    // Replaced, never changed in place, so a running delivery keeps the list it started with.
    // Null while there are no listeners.
    static inline std::shared_ptr<const ListenerList> listeners_;
    // While a delivery of this type runs (deliveries never nest): the list it started with, once
    // that has been replaced.
    static inline bool delivering_ = false;
    static inline std::shared_ptr<const ListenerList> retired_;
    static inline std::shared_ptr<const T> last_;
};

template <class T>
void Event<T>::ReplaceListeners(std::shared_ptr<const ListenerList> next) {
    if (delivering_ && !retired_) retired_ = std::move(listeners_);
    listeners_ = std::move(next);
}

template <class T>
void Event<T>::AddListener(Listener listener) {
    if (!listener) return;
    auto next = std::make_shared<ListenerList>();
    if (listeners_) {
        next->reserve(listeners_->size() + 1);
        *next = *listeners_;
    }
    next->push_back(std::move(listener));
    ReplaceListeners(std::move(next));
}

template <class T>
void Event<T>::RemoveListener(const Listener& listener) {
    if (!listener || !listeners_) return;
    const auto found = std::find(listeners_->rbegin(), listeners_->rend(), listener);
    if (found == listeners_->rend()) return;
    auto next = std::make_shared<ListenerList>(*listeners_);
    next->erase(next->begin() + (std::distance(found, listeners_->rend()) - 1));
    ReplaceListeners(next->empty() ? nullptr : std::move(next));
}

template <class T>
void Event<T>::Invoke(std::shared_ptr<const T> event) {
    // The wrapper rule below tests the static type, which is the run-time type only for a final class.
    static_assert(std::is_final_v<T>, "event types are final classes");
    assert(event && "Invoke needs an event object");
    // The job owns the event while it is delivered; afterwards the wrapper takes it over.
    Internal::EventQueue::Job job{&Deliver, std::move(event)};
    if constexpr (std::is_same_v<T, EventProcessed>) {
        Internal::EventQueue::Queue(job);
    } else {
        try {
            Internal::EventQueue::Queue(job);
        } catch (...) {
            // A listener failed somewhere in the run this Invoke started: the event itself was
            // delivered (perhaps in part), so it still gets its wrapper before the failure goes on.
            Internal::InvokeProcessed(std::move(job.event));
            throw;
        }
        Internal::InvokeProcessed(std::move(job.event));
    }
}

template <class T>
void Event<T>::Deliver(const std::shared_ptr<const Internal::AbstractEvent>& event) {
    // The job's own reference keeps the event alive for the whole delivery.
    const T& delivered = static_cast<const T&>(*event);
    SetLast(std::static_pointer_cast<const T>(event));
    if constexpr (!std::is_same_v<T, EventProcessed>) Internal::EventQueue::NotifyDelivery(delivered);
    if (!listeners_) return;
    const ListenerList& listeners = *listeners_;
    struct Delivering {
        Delivering() { delivering_ = true; }
        ~Delivering() {
            delivering_ = false;
            retired_.reset();
        }
    } delivering;
    for (const Listener& listener : listeners) listener(delivered);
}

template <class T>
const AnalyticsMarker* Event<T>::Analytics() const {
    if constexpr (T::IsAnalyticsEvent) {
        static const AnalyticsMarker marker = Internal::MakeAnalyticsMarker<T>();
        return &marker;
    } else {
        return nullptr;
    }
}

}  // namespace Ostra
