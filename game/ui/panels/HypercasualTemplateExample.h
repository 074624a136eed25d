#pragma once
// A demonstration panel that drives the level sequence by hand in place of a game, with four
// buttons: win, add score, add progress, fail. It answers every start request with its own
// LevelStarted and resets the level's score and progress; the buttons then raise ScoreAdded,
// LevelProgressAdded and the level's one LevelFinished.
//
// Between a level's LevelFinished (from a button, or the player leaving it) and the next start
// the buttons do nothing, so extra presses never give one level a second result. A revive gives
// the level back to the buttons.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/events/LevelEvents.h"
#include "game/ui/panels/Panel.h"

class HypercasualTemplateExample : public Panel {
    GF_TYPE(HypercasualTemplateExample, Panel)
public:
    static void DeclareFields(engine::Fields<HypercasualTemplateExample>& f) {
        f("winButton", &HypercasualTemplateExample::winButton)
         ("addScoreButton", &HypercasualTemplateExample::addScoreButton)
         ("addProgressButton", &HypercasualTemplateExample::addProgressButton)
         ("failButton", &HypercasualTemplateExample::failButton);
    }

    static constexpr int32_t ProgressPerLevel = 10;
    static constexpr float DifficultyPerLevel = 0.1f;
    // Score per press of the score button, progress per press of the progress button.
    static constexpr int32_t ScoreGained = 10;
    static constexpr int32_t ProgressGained = 5;

    engine::Ref<engine::Button> winButton;
    engine::Ref<engine::Button> addScoreButton;
    engine::Ref<engine::Button> addProgressButton;
    engine::Ref<engine::Button> failButton;

    void Awake() override;
    void OnDestroy() override;

    // What the four buttons do.
    void Win();
    void AddScore();
    void AddProgress();
    void Fail();

    int32_t RequiredProgress() const { return requiredProgress; }
    int32_t TotalScore() const { return totalScore; }
    int32_t TotalProgress() const { return totalProgress; }

private:
    void Finish(int32_t levelIndex, LevelResult result);

    void OnLevelStartRequested(const LevelStartRequested& e);
    void OnLevelTransitionStarted(const LevelTransitionStarted& e);
    void OnLevelFinished(const LevelFinished& e);
    void OnReviveUsed(const ReviveUsed& e);

    int32_t requiredProgress = 0;
    int32_t totalScore = 0;
    // Never above requiredProgress.
    int32_t totalProgress = 0;
    // From a start until the level's result (and again after a revive).
    bool levelRunning_ = false;
};
