// Vibration requests reach the haptics exactly when the player has vibrations on.
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/audio/VibrationsManager.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/Prefs.h"
#include "game/persistence/VibrationsSettingSavable.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::HapticType;
using testing::ElementsAre;

// A store made before the runtime and gone after it.
struct StoreFolder {
    testing_support::TempFolder store;
};

// Bases are constructed in the order they are listed and destroyed in reverse, so StoreFolder has
// to stay first for the folder to outlive the runtime.
class VibrationsManagerTest : public StoreFolder, public testing_support::RuntimeFixture {
protected:
    // The store and the recording haptics are in place before the component is added, so whatever
    // it looks up on being created is already this test's.
    VibrationsManagerTest() {
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(store.Path()));
        engine::Haptics::Use(haptics);
        ActiveScene().CreateGameObject("Vibrations")->AddComponent<VibrationsManager>();
    }
    // This body runs before either base is destroyed, so both replacements are undone while the
    // store folder still exists.
    ~VibrationsManagerTest() override {
        engine::Haptics::Use(nullptr);
        Prefs::UseStore(nullptr);
    }

    std::shared_ptr<engine::RecordingHaptics> haptics = std::make_shared<engine::RecordingHaptics>();
};

TEST_F(VibrationsManagerTest, EveryRequestIsOneHapticOfItsKind) {
    VibrationRequested{VibrationType::LightImpact}.Invoke();
    VibrationRequested{VibrationType::LightImpact}.Invoke();
    VibrationRequested{VibrationType::Success}.Invoke();
    VibrationRequested{VibrationType::None}.Invoke();
    EXPECT_THAT(haptics->Played(),
                ElementsAre(HapticType::LightImpact, HapticType::LightImpact, HapticType::Success, HapticType::None));
    EXPECT_TRUE(log.Contains("[Haptics] Success", engine::LogLevel::Debug));
    EXPECT_FALSE(log.Contains("[Haptics] None", engine::LogLevel::Debug)) << "None is passed on and felt as nothing";
}

TEST_F(VibrationsManagerTest, NothingReachesTheHapticsWhileVibrationsAreOff) {
    GameSettings::Default().Get<VibrationsSettingSavable>()->SetValue(false);
    VibrationRequested{VibrationType::HeavyImpact}.Invoke();
    EXPECT_THAT(haptics->Played(), ElementsAre());
    GameSettings::Default().Get<VibrationsSettingSavable>()->SetValue(true);
    VibrationRequested{VibrationType::HeavyImpact}.Invoke();
    // One entry from two requests: the one made while vibrations were off is dropped, not held
    // back until they are on again.
    EXPECT_THAT(haptics->Played(), ElementsAre(HapticType::HeavyImpact));
}

// Casting by number and comparing names catches an entry moved or renamed in either enumeration:
// LightImpact is 4 in VibrationType, so HapticType's 4 must have that name too. The loop runs over
// VibrationType, so an extra HapticType entry would not be noticed.
TEST(HapticKinds, AreTheVibrationKindsValueForValue) {
    for (const auto& entry : engine::AllEnumEntries<VibrationType>()) {
        const auto haptic = static_cast<HapticType>(entry.value);
        EXPECT_EQ(engine::EnumName(haptic), entry.name);
    }
}

}  // namespace
