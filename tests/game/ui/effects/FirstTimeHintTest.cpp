// The first-time hints of the shipped levels (the hand at the lid of the first level, the swipe
// over the rope of the first rope level), on a real SQLite store: shown while a new player plays
// the level, gone once the player has done it, and never shown again after a restart.
#include "engine/core/Template.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/CameraWidthFit.h"
#include "game/gameplay/RopePart.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationTypes.h"
#include "game/persistence/FirstTimeHintsSavable.h"
#include "game/ui/effects/FirstTimeHint.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include <gtest/gtest.h>

using namespace gameplay_test;

namespace {

struct HintCase {
    const char* name;
    const char* course;
    const char* hintId;
    // What the player does: taps the lid or cuts the rope.
    void (*act)(engine::GameObject& level);
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

void TapTheLid(engine::GameObject& level) {
    level.GetComponentInChildren<BottomLid>()->OnPointerDown({});
}
void CutTheRope(engine::GameObject& level) {
    level.GetComponentInChildren<RopePart>()->OnPointerEnter({});
}

class FirstTimeHintTest : public GameplayTest, public testing::WithParamInterface<HintCase> {
protected:
    FirstTimeHintTest() {
        engine::RegisterUITypes();
        RegisterLocalizationTypes();
        Rt().AddSystem<engine::UISystem>();
        Restart();
    }
    ~FirstTimeHintTest() override {
        Prefs::UseStore(nullptr);
        engine::Screen::ResetToDefault();
    }

    // The same data folder opened again, as the next start of the game does.
    void Restart() {
        Prefs::UseStore(nullptr);
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
    }
    engine::GameObject& SpawnLevel() {
        if (level) engine::DestroyImmediate(level);
        level = engine::Instantiate(*Rt().Assets().LoadTemplate(GetParam().course));
        Spawned(Level(10, 8));
        Frames(2);
        return *level;
    }
    bool HintShowing() const { return level->GetComponentInChildren<FirstTimeHint>(true)->IsShowing(); }
    static bool StoredDone(const char* id) { return GameState::Default().Get<FirstTimeHintsSavable>()->IsDone(id); }

    testing_support::TempFolder storeFolder;
    engine::GameObject* level = nullptr;
};

TEST_P(FirstTimeHintTest, ShowsUntilThePlayerHasDoneItOnceAndNeverAgainAfterARestart) {
    engine::GameObject& first = SpawnLevel();
    EXPECT_FALSE(HintShowing()) << "not before the level is started (the home screen is over it)";
    Started();
    Frames(2);
    EXPECT_TRUE(HintShowing()) << "a new player is shown how";
    EXPECT_FALSE(StoredDone(GetParam().hintId));

    GetParam().act(first);
    Frames(2);
    EXPECT_FALSE(HintShowing()) << "the player has done it";
    EXPECT_TRUE(StoredDone(GetParam().hintId));

    Restart();
    SpawnLevel();
    Started();
    Frames(2);
    EXPECT_FALSE(HintShowing()) << "shown again after a restart";
}

TEST_P(FirstTimeHintTest, ALevelLeftWithoutDoingItShowsTheHintAgainNextTime) {
    SpawnLevel();
    Started();
    Frames(2);
    ASSERT_TRUE(HintShowing());
    LevelFinished{0, LevelResult::Exited, 0}.Invoke();
    Frames(1);
    EXPECT_FALSE(HintShowing()) << "only while the level is played";
    Restart();
    SpawnLevel();
    Started();
    Frames(2);
    EXPECT_TRUE(HintShowing());
}

// The hint's text box on every phone from 320 px across, upright and turned, in every language of
// the tables: whole inside the screen, its text fitting it, while the hand sweeps or bobs.
TEST_P(FirstTimeHintTest, ItsTextFitsItsBoxAndTheBoxStaysOnEveryScreenInEveryLanguage) {
    struct Phone {
        int width, height;
    };
    const Phone phones[] = {{320, 693}, {320, 782}, {360, 780}, {390, 844}, {540, 1170}, {540, 960}, {720, 960}, {844, 390}};
    camera->GetGameObject().GetComponent<engine::Camera>()->orthographicSize = 8;
    camera->GetGameObject().AddComponent<CameraWidthFit>();
    for (const Phone phone : phones) {
        engine::Screen::SetSize(phone.width, phone.height);
        const std::string screen = std::to_string(phone.width) + " x " + std::to_string(phone.height);
        SpawnLevel();
        Started();
        for (const std::string& language : LocalizationManager::GetSupportedLanguages()) {
            LocalizationManager::SetLanguage(static_cast<int32_t>(std::distance(
                LocalizationManager::GetSupportedLanguages().begin(),
                std::find(LocalizationManager::GetSupportedLanguages().begin(), LocalizationManager::GetSupportedLanguages().end(), language))));
            // A whole sweep, looked at every few frames.
            for (int frame = 0; frame < 90; frame += 6) {
                Frames(6);
                ASSERT_TRUE(HintShowing()) << screen;
                const auto* box = level->GetComponentInChildren<FirstTimeHint>(true)->box.Get();
                ASSERT_NE(box, nullptr);
                const glm::mat3& toScreen = box->LocalToScreen();
                const glm::vec2 low = glm::vec2(toScreen * glm::vec3(box->Rect().min, 1.0f));
                const glm::vec2 high = glm::vec2(toScreen * glm::vec3(box->Rect().Max(), 1.0f));
                EXPECT_GE(low.x, -0.5f) << screen << ", " << language << ": the box runs off the left edge";
                EXPECT_LE(high.x, phone.width + 0.5f) << screen << ", " << language << ": the box runs off the right edge";
                EXPECT_GE(low.y, -0.5f) << screen << ", " << language;
                EXPECT_LE(high.y, phone.height + 0.5f) << screen << ", " << language;
                auto* label = box->GetGameObject().GetComponentInChildren<engine::Text>();
                ASSERT_NE(label, nullptr);
                const auto& laid = label->LayoutFor(label->GetComponent<engine::RectTransform>()->Rect());
                EXPECT_TRUE(laid.fits) << screen << ", " << language << ": \"" << label->GetText() << "\" overflows its box";
                if (testing::Test::HasFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FirstTimeHintTest,
                         testing::Values(HintCase{"TapTheLidOnTheFirstLevel", "levels/courses/first-drop.json", "OpenLid", TapTheLid},
                                         HintCase{"SwipeTheRopeOnTheFirstRopeLevel", "levels/courses/first-rope.json", "CutRope", CutTheRope}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
