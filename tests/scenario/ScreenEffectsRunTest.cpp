// The screen effects in the real game: the world under the screens takes the shipped vignette at
// its corners, and the screens drawn over it are left as they are; off, the picture is the plain
// one; asked for, every effect shows.
#include "tests/scenario/GatefallRun.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include <string>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // Mean of the channels of a pixel, x and y from the top left.
    int Brightness(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return (p[0] + p[1] + p[2]) / 3;
    }
};

Picture Shot(const std::string& mode) {
    testing_support::TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    const scenario::RunResult run = scenario::RunGatefall("--headless --frames 30 --screen-effects " + mode + " --screenshot " +
                                                          file.string() + " --data-dir " + (folder.Path() / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    Picture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) {
        ADD_FAILURE() << "no screenshot: " << run.out;
        return picture;
    }
    picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return picture;
}

TEST(ScreenEffectsRun, TheShippedVignetteDarkensTheWorldsCornersAndLeavesTheScreens) {
    const Picture plain = Shot("off"), shipped = Shot("shipped");
    ASSERT_EQ(plain.width, 540);
    ASSERT_EQ(shipped.width, 540);
    // The bottom corner shows the world's background beside the course; the middle is the policy card.
    EXPECT_LT(shipped.Brightness(4, 955), plain.Brightness(4, 955) - 4);
    EXPECT_EQ(shipped.Brightness(270, 300), plain.Brightness(270, 300));
    EXPECT_EQ(shipped.Brightness(270, 480), plain.Brightness(270, 480));
}

// A run that asks for every effect draws every one of them, whatever the developer panel's tuning
// holds (it drives the effects only in developer mode): the blur spreads the container's wall
// above the policy card, and the outline traces the spread edges, so the wall's bright part is
// much narrower than its 18 pixels.
TEST(ScreenEffectsRun, EveryEffectAskedForIsDrawnInTheGame) {
    const Picture plain = Shot("off"), every = Shot("all");
    ASSERT_EQ(every.width, 540);
    auto brightRun = [](const Picture& picture) {
        int run = 0;
        for (int x = 172; x < 210; ++x) run += picture.Brightness(x, 120) > 80;
        return run;
    };
    EXPECT_EQ(brightRun(plain), 18);
    EXPECT_LT(brightRun(every), 12);
}

}  // namespace
