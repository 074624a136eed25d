// The pool of the full-screen passes' pictures on a real GL context: a steady frame makes nothing
// new, a name holds one picture at a time, and what a frame did not ask for is freed at its end.
#include "engine/platform/Platform.h"
#include "engine/render/RenderTargetPool.h"
#include "tests/support/WithGraphics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::TargetFormat;

class RenderTargetPoolTest : public testing_support::WithGraphics<testing::Test> {
protected:
    void SetUp() override {
        if (SkipWithoutGraphics()) GTEST_SKIP() << GraphicsMissing();
    }
};

TEST_F(RenderTargetPoolTest, ASteadyFrameMakesNothingNewAndAnUnaskedSizeIsFreed) {
    engine::RenderTargetPool pool;
    auto frame = [&](glm::ivec2 screen) {
        pool.Get("scene", screen, TargetFormat::Rgba8);
        pool.Get("bloom", screen / 4, TargetFormat::HalfFloat);
        pool.Get("temp", screen / 8, TargetFormat::HalfFloat);
        pool.ReleaseAll();
    };
    frame({540, 960});
    EXPECT_EQ(pool.Created(), 3u);
    for (int i = 0; i < 5; ++i) frame({540, 960});
    EXPECT_EQ(pool.Created(), 3u);
    frame({960, 540});  // turned: the old sizes are not asked for
    frame({960, 540});
    EXPECT_EQ(pool.Created(), 3u);
}

TEST_F(RenderTargetPoolTest, ANameHoldsOnePictureAndSizeAndFormatKeepPicturesApart) {
    engine::RenderTargetPool pool;
    engine::RenderTarget* first = pool.Get("_TempRT1", {100, 50}, TargetFormat::Rgba8);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, glm::ivec2(100, 50));
    EXPECT_NE(first->framebuffer, 0u);
    // Taken again under the same name, the name's picture is given back first and handed out again.
    EXPECT_EQ(pool.Get("_TempRT1", {100, 50}, TargetFormat::Rgba8), first);
    EXPECT_EQ(pool.Held("_TempRT1"), first);
    engine::RenderTarget* other = pool.Get("other", {100, 50}, TargetFormat::Rgba8);
    engine::RenderTarget* half = pool.Get("half", {100, 50}, TargetFormat::HalfFloat);
    EXPECT_NE(other, first);
    EXPECT_NE(half, first);
    pool.Release("_TempRT1");
    EXPECT_EQ(pool.Held("_TempRT1"), nullptr);
    EXPECT_EQ(pool.Get("again", {100, 50}, TargetFormat::Rgba8), first);
    EXPECT_EQ(pool.Get("tiny", {0, 3}, TargetFormat::Rgba8)->size, glm::ivec2(1, 3)) << "a picture has at least one pixel a side";
}

}  // namespace
