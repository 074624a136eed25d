#pragma once
// The app store's in-app review service: it prepares a review flow, then launches it over the
// game. Both are asynchronous; the caller keeps the operation and waits until it is done.
//
//   auto request = engine::InAppReview::Current()->RequestReviewFlow();
//   while (!request->done) co_await engine::NextFrame{};
//   if (!request->failed) launch = engine::InAppReview::Current()->LaunchReviewFlow(*request->flow);
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

// A prepared review flow, good for one launch.
struct ReviewFlow {
    uint64_t id = 0;
};

// One request or launch as it goes on: done once the store has answered; a request that did not
// fail carries its flow.
struct ReviewOperation {
    bool done = false;
    bool failed = false;
    std::optional<ReviewFlow> flow;
};

class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    // Its result is only that it has ended; whether the player rated is never told.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewFlow& flow) = 0;

    // The service in use; null where there is none (nothing to ask).
    static std::shared_ptr<InAppReview> Current();
    static void Use(std::shared_ptr<InAppReview> service);
};

}  // namespace engine
