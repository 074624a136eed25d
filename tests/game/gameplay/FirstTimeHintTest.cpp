// The first-time hints of the shipped levels (the hand at the lid of the first level, the swipe
// over the rope of the first rope level), on a real SQLite store: shown while a new player plays
// the level, gone once the player has done it, and never shown again after a restart.
#include "engine/core/Template.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/RopePart.h"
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
    ~FirstTimeHintTest() override { Prefs::UseStore(nullptr); }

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

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FirstTimeHintTest,
                         testing::Values(HintCase{"TapTheLidOnTheFirstLevel", "levels/courses/first-drop.json", "OpenLid", TapTheLid},
                                         HintCase{"SwipeTheRopeOnTheFirstRopeLevel", "levels/courses/first-rope.json", "CutRope", CutTheRope}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
