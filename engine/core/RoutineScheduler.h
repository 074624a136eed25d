#pragma once
// Runs the timed routines of the running scene: resumes each when its wait is over, drops those
// whose owner has been destroyed.
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    static RoutineScheduler& Current();

    // Runs the routine until its first wait; returns 0 when it finished at once.
    RoutineId Start(Routine routine, Component& owner);
    RoutineId StartChild(Routine::Handle child, Routine::Handle parent);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void Clear();

    // Per frame: routines waiting on time, frames or conditions; then those waiting for the end.
    void RunFrame();
    void RunEndOfFrame();
    size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        std::weak_ptr<const void> owner;
        const Component* ownerComponent;
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const Entry& entry, bool endOfFrame) const;
    void Resume(Entry& entry);
    Entry* FindEntry(RoutineId id);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    bool sweepNeeded_ = false;
};

// Named delayed calls of components (game time).
class DelayedCallQueue {
public:
    static DelayedCallQueue& Current();
    void Add(const Component& owner, std::string name, double due, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);  // empty name: all of the owner
    bool Has(const Component& owner, std::string_view name) const;
    void RunDue(double now);
    void Clear() { calls_.clear(); }

private:
    struct Call {
        std::weak_ptr<const void> owner;
        const Component* ownerComponent;
        std::string name;
        double due;
        uint64_t order;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
