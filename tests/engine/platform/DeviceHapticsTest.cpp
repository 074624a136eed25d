// The desktop's haptics on a machine without a game controller: every request is recorded, as a
// tester reads it, and the game goes on.
#include "engine/platform/DeviceHaptics.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceHaptics, WithoutARumbleEveryRequestIsRecordedAndNoneIsFeltAsNothing) {
    testing_support::LogCapture log;
    const auto haptics = engine::MakeDeviceHaptics();
    for (auto type : {engine::HapticType::Success, engine::HapticType::HeavyImpact, engine::HapticType::None}) haptics->Play(type);
    EXPECT_TRUE(log.Contains("[Haptics] Success", engine::LogLevel::Debug));
    EXPECT_TRUE(log.Contains("[Haptics] HeavyImpact", engine::LogLevel::Debug));
    EXPECT_FALSE(log.Contains("[Haptics] None", engine::LogLevel::Debug));
}

}  // namespace
