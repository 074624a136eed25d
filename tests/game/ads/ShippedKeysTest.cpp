// The key asset the game ships: the keys of the local ad network that desktop builds show ads
// from are well formed, and nothing in the asset is reported.
#include "game/ads/AppLovinAds.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/analytics/KeyManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

// The shipped key asset configures the local ad network of desktop builds.
class ShippedKeysTest : public testing_support::RuntimeFixture {
protected:
    ShippedKeysTest() { RegisterAnalyticsTypes(); }
};

TEST_F(ShippedKeysTest, HoldWellFormedAdKeysAndLoadWithoutWarnings) {
    const std::shared_ptr<KeyManager> keys = KeyManager::Instance();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->AssetPath().rfind(std::string(KeyManager::ResourcesFolder) + "/", 0), 0u);
    EXPECT_TRUE(AppLovinAds::IsSdkKeyShaped(keys->AppLovinSDK().Key()));
    EXPECT_TRUE(AppLovinAds::IsAdUnitIdShaped(keys->LocalInterstitial().Key()));
    EXPECT_TRUE(AppLovinAds::IsAdUnitIdShaped(keys->LocalRewarded().Key()));
    EXPECT_NE(keys->LocalInterstitial().Key(), keys->LocalRewarded().Key());
    // Off a phone every pair reads empty.
    EXPECT_EQ(keys->AppLovinRewarded().Key(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
