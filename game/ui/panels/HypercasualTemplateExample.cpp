/*
 * Plays the part of a level through button presses. A start request works out the goal, announces
 * the level, zeroes the counters and shows the panel; the buttons then change the counters and
 * raise the matching events. Win and Fail meet in Finish, which raises the result, while
 * levelRunning_ guards all four actions. The panel hides when the transition starts, not at the
 * result, so a revived level still has its buttons.
 */
#include "game/ui/panels/HypercasualTemplateExample.h"

#include "game/levels/LevelIndex.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/ui/panels/ButtonBinding.h"

#include <algorithm>
#include <limits>

void HypercasualTemplateExample::Awake() {
    Ostra::Event<LevelStartRequested>::AddListener({this, &HypercasualTemplateExample::OnLevelStartRequested});
    Ostra::Event<LevelTransitionStarted>::AddListener({this, &HypercasualTemplateExample::OnLevelTransitionStarted});
    Ostra::Event<LevelFinished>::AddListener({this, &HypercasualTemplateExample::OnLevelFinished});
    Ostra::Event<ReviveUsed>::AddListener({this, &HypercasualTemplateExample::OnReviveUsed});
    BindClick(*this, winButton.Get(), [this] { Win(); }, "winButton");
    BindClick(*this, addScoreButton.Get(), [this] { AddScore(); }, "addScoreButton");
    BindClick(*this, addProgressButton.Get(), [this] { AddProgress(); }, "addProgressButton");
    BindClick(*this, failButton.Get(), [this] { Fail(); }, "failButton");
    Hide(true);
}

void HypercasualTemplateExample::OnDestroy() {
    Ostra::Event<LevelStartRequested>::RemoveListener({this, &HypercasualTemplateExample::OnLevelStartRequested});
    Ostra::Event<LevelTransitionStarted>::RemoveListener({this, &HypercasualTemplateExample::OnLevelTransitionStarted});
    Ostra::Event<LevelFinished>::RemoveListener({this, &HypercasualTemplateExample::OnLevelFinished});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &HypercasualTemplateExample::OnReviveUsed});
}

void HypercasualTemplateExample::OnLevelStartRequested(const LevelStartRequested& e) {
    const int64_t number = LevelIndex::Shown(e.Index);
    // Multiplied in 64 bits and capped, so that a huge level number cannot overflow the 32-bit
    // goal. A shown number of 3 gives a goal of 30 and a difficulty of 0.3.
    requiredProgress = static_cast<int32_t>(std::min<int64_t>(number * ProgressPerLevel, std::numeric_limits<int32_t>::max()));
    LevelStarted{e.Index, requiredProgress, static_cast<float>(number) * DifficultyPerLevel}.Invoke();
    totalScore = 0;
    totalProgress = 0;
    // Nothing is gained here: the zero totals let listeners drop the previous level's values. They
    // follow LevelStarted because LevelExit counts only scores raised since the start.
    ScoreAdded{0, 0, glm::vec3(0.0f)}.Invoke();
    LevelProgressAdded{0, 0, requiredProgress}.Invoke();
    levelRunning_ = true;
    Show(true);
}

void HypercasualTemplateExample::OnLevelTransitionStarted(const LevelTransitionStarted&) { Hide(true); }

void HypercasualTemplateExample::OnLevelFinished(const LevelFinished&) { levelRunning_ = false; }

void HypercasualTemplateExample::OnReviveUsed(const ReviveUsed&) { levelRunning_ = true; }

void HypercasualTemplateExample::Win() {
    if (!levelRunning_) return;
    Finish(GameState::Default().Get<LevelIndexSavable>()->Value(), LevelResult::Completed);
}

void HypercasualTemplateExample::AddScore() {
    if (!levelRunning_) return;
    totalScore += ScoreGained;
    ScoreAdded{ScoreGained, totalScore, glm::vec3(0.0f)}.Invoke();
}

void HypercasualTemplateExample::AddProgress() {
    if (!levelRunning_) return;
    totalProgress = std::min(totalProgress + ProgressGained, requiredProgress);
    // The progress just added is reported whole, even when the cap cut it.
    LevelProgressAdded{ProgressGained, totalProgress, requiredProgress}.Invoke();
    // With a goal of 10, the first press reaches 5 and the second 10, which wins; the progress is
    // raised before the result.
    if (totalProgress >= requiredProgress) Win();
}

void HypercasualTemplateExample::Fail() {
    if (!levelRunning_) return;
    const auto& request = LevelStartRequested::Last();
    // With no start request remembered, the index falls back to 0.
    Finish(request ? request->Index : 0, LevelResult::Failed);
}

void HypercasualTemplateExample::Finish(int32_t levelIndex, LevelResult result) {
    // At once, not when the event arrives: a press inside a delivery queues it.
    levelRunning_ = false;
    LevelFinished{levelIndex, result, totalScore}.Invoke();
}
