#include "game/events/EventQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <vector>

namespace Ostra::Internal {
namespace {

// Jobs run from `head`; the vector is emptied (keeping its capacity) when the run ends, so a
// steady stream of deliveries allocates nothing here.
std::vector<EventQueue::Job> jobs;
size_t head = 0;
bool processing = false;
EventQueue::DeliveryObserver observer;

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void EventQueue::Queue(const Job& job) {
    if (processing) {
        jobs.push_back(job);
        return;
    }
    ProcessQueue(job);
}

void EventQueue::ProcessQueue(const Job& first) {
    processing = true;
    std::exception_ptr firstFailure;
    Run(first, firstFailure);
    while (head < jobs.size()) {
        // Taken out before it runs: listeners may queue more jobs, and a failed job must not stay.
        const Job job = std::move(jobs[head++]);
        Run(job, firstFailure);
    }
    if (!jobs.empty()) {
        jobs.clear();
        head = 0;
    }
    processing = false;
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void EventQueue::Run(const Job& job, std::exception_ptr& firstFailure) {
    try {
        job.deliver(job.event);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        engine::Log::Error("[EventQueue] A listener of {} failed: {}", job.event->TypeName(), Describe(failure));
        if (!firstFailure) firstFailure = failure;
    }
}

void EventQueue::SetDeliveryObserver(DeliveryObserver newObserver) {
    observer = std::move(newObserver);
    observer_ = observer ? &observer : nullptr;
}

}  // namespace Ostra::Internal
