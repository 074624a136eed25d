#pragma once
// The in-app review service of desktop and browser builds, standing in for a phone store's: a
// request is answered after `prepareSeconds` of real time (with a failure when it is set to
// fail), and a launched flow shows the small review card for `launchSeconds`, then ends. Each
// prepared flow launches once; a second launch of it, or of a flow it never made, ends at once
// without a card. Its answers come in the Input phase of a later frame than the call.
//
//   auto service = std::make_shared<engine::LocalReviewService>(runtime);
//   engine::InAppReview::Use(service);
#include "engine/core/Runtime.h"
#include "engine/store/InAppReview.h"
#include "engine/store/ReviewOverlay.h"

#include <memory>
#include <set>
#include <vector>

namespace engine {

class LocalReviewService : public InAppReview {
public:
    struct Settings {
        float prepareSeconds = 0.5f;
        float launchSeconds = 2.0f;
        bool failRequests = false;
    };

    // Adds the system that runs its clock to `runtime`, which must outlive the answers.
    LocalReviewService(Runtime& runtime, Settings settings);
    ~LocalReviewService() override;

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewFlow& flow) override;

    const ReviewOverlay& Overlay() const { return overlay_; }
    // Requests answered so far and flows launched (with the card), for tests and the log.
    int Requests() const { return requests_; }
    int Launches() const { return launches_; }

private:
    class Ticker;
    struct Pending {
        std::shared_ptr<ReviewOperation> operation;
        double dueAt;
        bool isLaunch;
    };
    void Advance();

    Settings settings_;
    std::shared_ptr<bool> alive_;
    std::vector<Pending> pending_;
    std::set<uint64_t> unlaunched_;
    uint64_t nextFlow_ = 1;
    int requests_ = 0;
    int launches_ = 0;
    ReviewOverlay overlay_;
};

}  // namespace engine
