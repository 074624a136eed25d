/*
 * Answers review requests and launches from a queue of timed operations. A call queues an
 * operation with a due time on the unscaled clock and returns it unfinished; the ticker then
 * drains what is due, and the caller sees the outcome through the shared operation. An answered
 * request puts a fresh flow id into the unlaunched set, and a launch must take it out again before
 * the card opens.
 */
#include "engine/store/LocalReviewService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// Runs the service's answers in the Input phase, for as long as the service lives.
class LocalReviewService::Ticker : public System {
public:
    Ticker(LocalReviewService* service, std::weak_ptr<bool> alive) : service_(service), alive_(std::move(alive)) {}
    void OnPhase(FramePhase phase) override {
        // The ticker may outlive the service; the token expires with it, and the raw pointer is
        // not touched after that.
        if (phase == FramePhase::Input && !alive_.expired()) service_->Advance();
    }

private:
    LocalReviewService* service_;
    std::weak_ptr<bool> alive_;
};

LocalReviewService::LocalReviewService(Runtime& runtime, Settings settings)
    : settings_(settings), alive_(std::make_shared<bool>(true)) {
    runtime.AddSystem<Ticker>(this, std::weak_ptr<bool>(alive_));
}

LocalReviewService::~LocalReviewService() = default;

std::shared_ptr<const ReviewOperation> LocalReviewService::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation>();
    pending_.push_back({operation, Time::UnscaledNowPrecise() + settings_.prepareSeconds, false});
    return operation;
}

std::shared_ptr<const ReviewOperation> LocalReviewService::LaunchReviewFlow(const ReviewFlow& flow) {
    auto operation = std::make_shared<ReviewOperation>();
    // Erasing both checks and uses up the id: it returns 0 for an unknown or spent one.
    if (!unlaunched_.erase(flow.id)) {
        Log::Warning("[Review] flow {} was not prepared or has been launched already: nothing is shown", flow.id);
        operation->done = true;
        return operation;
    }
    ++launches_;
    overlay_.Open();
    pending_.push_back({operation, Time::UnscaledNowPrecise() + settings_.launchSeconds, true});
    return operation;
}

void LocalReviewService::Advance() {
    const double now = Time::UnscaledNowPrecise();
    std::vector<Pending> due;
    // The partition is stable, so operations that fall due together are answered in the order they
    // were queued.
    const auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.dueAt > now; });
    due.assign(split, pending_.end());
    pending_.erase(split, pending_.end());
    for (Pending& p : due) {
        if (p.isLaunch) {
            // Due entries have already left the queue, so a launch still found there is a later
            // one that needs the card open.
            if (std::none_of(pending_.begin(), pending_.end(), [](const Pending& q) { return q.isLaunch; })) overlay_.Close();
        } else {
            ++requests_;
            if (settings_.failRequests) {
                p.operation->failed = true;
            } else {
                p.operation->flow = ReviewFlow{nextFlow_};
                unlaunched_.insert(nextFlow_++);
            }
        }
        p.operation->done = true;
    }
}

}  // namespace engine
