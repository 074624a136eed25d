/*
 * Keeps started coroutines in a list and resumes those whose wait is over, in a main pass and an
 * end-of-frame pass. Start and StartChild add an entry and run it at once up to its first wait;
 * Ready later tests the wait left in the promise. Stopping just sets a flag, and Sweep destroys
 * flagged coroutines after a pass, so a routine can stop itself while it runs. DelayedCallQueue
 * works alike for plain functions: it flags calls and erases them at the end of RunDue.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler& RoutineScheduler::Current() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // A coroutine handle does not free its coroutine, so suspended ones are destroyed by hand
    // before their entries go.
    for (auto& e : entries_)
        if (e->handle && !e->running) e->handle.destroy();
    entries_.clear();
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
}

RoutineId RoutineScheduler::Start(Routine routine, Component& owner) {
    Routine::Handle handle = routine.Release();
    // An empty Routine yields 0, which no entry has because ids begin at 1.
    if (!handle) return 0;
    handle.promise().owner = owner.LifeToken();
    handle.promise().ownerComponent = &owner;
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, handle, owner.LifeToken(), &owner}));
    // Pointer stays valid: entries are heap-allocated and only swept between resumes.
    Entry* entry = entries_.back().get();
    const RoutineId id = entry->id;
    Resume(*entry);
    return entry->stopped ? 0 : id;
}

RoutineId RoutineScheduler::StartChild(Routine::Handle child, Routine::Handle parent) {
    const auto& p = parent.promise();
    // The child takes over the parent's owner, so StopAll or the owner's end stops both.
    child.promise().owner = p.owner;
    child.promise().ownerComponent = p.ownerComponent;
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, child, p.owner, p.ownerComponent}));
    Entry* entry = entries_.back().get();
    const RoutineId id = entry->id;
    Resume(*entry);
    // The id is returned even if the child has already finished: Ready counts a stopped or missing
    // child as done, so the parent still goes on.
    return id;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = FindEntry(id)) {
        e->stopped = true;
        sweepNeeded_ = true;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->ownerComponent == &owner) e->stopped = true;
    sweepNeeded_ = true;
}

bool RoutineScheduler::Ready(const Entry& entry, bool endOfFrame) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    using K = RoutineWait::Kind;
    // The end-of-frame pass takes this one kind, and the main pass below refuses it, so a routine
    // is resumed by the pass it asked for.
    if (endOfFrame) return wait.kind == K::EndOfFrame;
    switch (wait.kind) {
        case K::NextFrame: return Time::FrameCount() > wait.frame;
        // The small margin absorbs rounding in summed frame times: with until at 2.0, a clock of
        // 1.9999999995 counts as reached.
        case K::GameTime: return Time::NowPrecise() >= wait.until - 1e-9;
        case K::RealTime: return Time::UnscaledNowPrecise() >= wait.until - 1e-9;
        case K::EndOfFrame: return false;
        case K::Condition: return wait.condition();
        case K::Child: {
            for (const auto& e : entries_)
                if (e->id == wait.child) return e->stopped;
            // The child's entry has been swept, so it has ended.
            return true;
        }
    }
    return false;
}

void RoutineScheduler::Resume(Entry& entry) {
    // While this is set, a nested pass skips the entry and Sweep leaves it alone, since a
    // coroutine must not be resumed or destroyed while it executes.
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.exception) {
        try {
            // The promise stored the exception when it left the coroutine body; throwing it again
            // here gives access to its message for the log.
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& ex) {
            Log::Error("[Routine] routine of {} stopped by an error: {}", entry.ownerComponent ? entry.ownerComponent->GetType().Name() : "?", ex.what());
        }
        promise.exception = nullptr;
        entry.stopped = true;
    }
    if (entry.handle.done()) entry.stopped = true;
    if (entry.stopped) sweepNeeded_ = true;
}

void RoutineScheduler::RunFrame() {
    // Routines started during this pass wait for the next one: iterate the ones there now.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.running) continue;
        if (e.owner.expired()) {
            e.stopped = true;
            sweepNeeded_ = true;
            continue;
        }
        // A child stands behind its parent in the list. When it finishes in this pass the parent
        // has already been tested, so the parent goes on in the next frame.
        if (Ready(e, false)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // Entries with an expired owner are just passed over here; the next RunFrame flags them
        // for the sweep.
        if (e.stopped || e.running || e.owner.expired()) continue;
        if (Ready(e, true)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!sweepNeeded_) return;
    // A stopped entry that is still running survives this sweep; Resume sets the flag again when
    // it returns, so a later sweep takes it.
    sweepNeeded_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (!e->stopped || e->running) return false;
        e->handle.destroy();
        return true;
    });
}

DelayedCallQueue& DelayedCallQueue::Current() {
    static DelayedCallQueue queue;
    return queue;
}

void DelayedCallQueue::Add(const Component& owner, std::string name, double due, std::function<void()> call) {
    calls_.push_back(Call{owner.LifeToken(), &owner, std::move(name), due, nextOrder_++, std::move(call)});
}

void DelayedCallQueue::Cancel(const Component& owner, std::string_view name) {
    // Flagging instead of erasing keeps the other calls in place, so this may be used from within
    // a running call.
    for (auto& c : calls_)
        if (c.ownerComponent == &owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool DelayedCallQueue::Has(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && !c.owner.expired() && c.ownerComponent == &owner && c.name == name;
    });
}

void DelayedCallQueue::RunDue(double now) {
    // Due calls in order of due time, then of scheduling; a call may schedule or cancel others.
    for (;;) {
        // The search starts afresh each round because a call may add to calls_ and move its
        // elements. A new call that is already due therefore runs in this same pass. Of two calls
        // due at 1.0 with orders 3 and 5, order 3 runs first.
        Call* next = nullptr;
        for (auto& c : calls_)
            if (!c.cancelled && !c.owner.expired() && c.due <= now + 1e-9 &&
                (!next || c.due < next->due || (c.due == next->due && c.order < next->order)))
                next = &c;
        if (!next) break;
        // Flagged before it runs, so it is not picked again and Has no longer reports it from
        // inside the call.
        next->cancelled = true;
        // Moved out first, since adding calls could relocate the stored function while it
        // executes.
        auto call = std::move(next->call);
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.owner.expired(); });
}

}  // namespace engine
