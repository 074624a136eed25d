// The stand-in review service: a request is answered only after its delay, with a flow or, when
// set to fail, a failure; a launched flow shows the card for its time and then ends; a flow
// launches once, and one it never made launches nothing.
#include "engine/store/LocalReviewService.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::LocalReviewService;

class LocalReviewServiceTest : public testing_support::RuntimeFixture {
protected:
    LocalReviewService& Make(bool fails) {
        service = std::make_unique<LocalReviewService>(Rt(), LocalReviewService::Settings{0.5f, 2.0f, fails});
        return *service;
    }
    std::unique_ptr<LocalReviewService> service;
};

TEST_F(LocalReviewServiceTest, ARequestIsAnsweredWithAFlowAfterItsDelay) {
    auto request = Make(false).RequestReviewFlow();
    Seconds(0.4f);
    EXPECT_FALSE(request->done);
    Seconds(0.2f);
    ASSERT_TRUE(request->done);
    EXPECT_FALSE(request->failed);
    EXPECT_TRUE(request->flow.has_value());
    EXPECT_EQ(service->Requests(), 1);
}

TEST_F(LocalReviewServiceTest, SetToFailItAnswersAFailureWithNoFlow) {
    auto request = Make(true).RequestReviewFlow();
    Seconds(0.6f);
    ASSERT_TRUE(request->done);
    EXPECT_TRUE(request->failed);
    EXPECT_FALSE(request->flow.has_value());
}

TEST_F(LocalReviewServiceTest, ALaunchShowsTheCardForItsTimeAndAFlowLaunchesOnce) {
    auto request = Make(false).RequestReviewFlow();
    Seconds(0.6f);
    auto launch = service->LaunchReviewFlow(*request->flow);
    EXPECT_TRUE(service->Overlay().IsOpen());
    Seconds(1.9f);
    EXPECT_FALSE(launch->done);
    EXPECT_TRUE(service->Overlay().IsOpen());
    Seconds(0.2f);
    EXPECT_TRUE(launch->done);
    EXPECT_FALSE(service->Overlay().IsOpen());

    auto again = service->LaunchReviewFlow(*request->flow);
    EXPECT_TRUE(again->done) << "a spent flow ends at once";
    EXPECT_FALSE(service->Overlay().IsOpen());
    auto unknown = service->LaunchReviewFlow(engine::ReviewFlow{999});
    EXPECT_TRUE(unknown->done);
    EXPECT_EQ(service->Launches(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

}  // namespace
