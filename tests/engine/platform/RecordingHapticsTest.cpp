// The haptics of a machine without a haptic engine keep only the latest requests: a long game
// (a request every ball impact) does not grow with them.
#include "engine/platform/RecordingHaptics.h"

#include <gmock/gmock.h>

namespace {

using engine::HapticType;
using testing::ElementsAre;

TEST(RecordingHaptics, KeepsTheLatestRequestsInOrderUpToItsWindow) {
    engine::RecordingHaptics haptics(3);
    haptics.Play(HapticType::Selection);
    haptics.Play(HapticType::Success);
    EXPECT_THAT(haptics.Played(), ElementsAre(HapticType::Selection, HapticType::Success));
    for (HapticType type : {HapticType::Warning, HapticType::None, HapticType::HeavyImpact}) haptics.Play(type);
    EXPECT_THAT(haptics.Played(), ElementsAre(HapticType::Warning, HapticType::None, HapticType::HeavyImpact));
}

TEST(RecordingHaptics, TheGamesOwnStaysWithinItsWindowHoweverLongItRuns) {
    engine::Haptics::Use(nullptr);
    auto& haptics = dynamic_cast<engine::RecordingHaptics&>(engine::Haptics::Current());
    for (size_t impact = 0; impact < 10 * engine::RecordingHaptics::kDefaultWindow; ++impact) haptics.Play(HapticType::LightImpact);
    EXPECT_EQ(haptics.Played().size(), engine::RecordingHaptics::kDefaultWindow);
}

}  // namespace
