// The local ad network's settings as a designer writes them: times outside what a network could
// take are refused with an error naming the file and the field, and an ad of 0 s is allowed.
#include "engine/ads/AdsTypes.h"
#include "engine/ads/LocalAdNetworkSettings.h"
#include "engine/core/Errors.h"
#include "tests/support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

namespace {

using testing::HasSubstr;

struct SettingCase {
    const char* name;
    const char* fields;  // JSON members of "fields"
    const char* error;   // part of the error, "" when the file loads
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
class LocalAdNetworkSettingsTest : public testing_support::RuntimeFixture, public testing::WithParamInterface<SettingCase> {};

TEST_P(LocalAdNetworkSettingsTest, RefusesTimesOutsideTheirRangeNamingFileAndField) {
    engine::RegisterAdsTypes();
    const testing_support::TempFolder assets;
    assets.Write("ads/network.json", fmt::format(R"({{"type": "LocalAdNetworkSettings", "fields": {{{}}}}})", GetParam().fields));
    RestartWithAssets(assets.Path());
    std::string error;
    try {
        Rt().Assets().Load<engine::LocalAdNetworkSettings>("ads/network.json");
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    if (std::string(GetParam().error).empty()) {
        EXPECT_EQ(error, "");
        return;
    }
    EXPECT_THAT(error, HasSubstr("ads/network.json"));
    EXPECT_THAT(error, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    , LocalAdNetworkSettingsTest,
    testing::Values(SettingCase{"AnAdOfNoSeconds", R"("rewardedSeconds": 0, "interstitialSeconds": 0)", ""},
                    SettingCase{"TheLongestAd", R"("rewardedSeconds": 120)", ""},
                    SettingCase{"AnAdThatNeverEnds", R"("rewardedSeconds": 3e38)", "fields.rewardedSeconds"},
                    SettingCase{"ANegativeInterstitial", R"("interstitialSeconds": -1)", "fields.interstitialSeconds"},
                    SettingCase{"ALoadOfAnHour", R"("loadSeconds": 3600)", "fields.loadSeconds"},
                    SettingCase{"AStartOfAnHour", R"("initSeconds": 3600)", "fields.initSeconds"},
                    SettingCase{"AFillRateAboveOne", R"("fillRate": 1.5)", "fields.fillRate"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
