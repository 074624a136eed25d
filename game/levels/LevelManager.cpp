#include "game/levels/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/levels/PublisherReports.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <algorithm>
#include <cmath>
#include <string>

void LevelManager::Awake() {
    Ostra::Event<LevelTransitionStarted>::AddListener({this, &LevelManager::OnLevelTransitionStarted});
    Ostra::Event<LevelStartRequested>::AddListener({this, &LevelManager::OnLevelStartRequested});
    Ostra::Event<LevelFinished>::AddListener({this, &LevelManager::OnLevelFinished});
}

void LevelManager::OnDestroy() {
    Ostra::Event<LevelTransitionStarted>::RemoveListener({this, &LevelManager::OnLevelTransitionStarted});
    Ostra::Event<LevelStartRequested>::RemoveListener({this, &LevelManager::OnLevelStartRequested});
    Ostra::Event<LevelFinished>::RemoveListener({this, &LevelManager::OnLevelFinished});
}

void LevelManager::Start() {
    _usedMinRandomLevel = CheckValueAndAssign(_minRandomLevel, LevelCount(), 0,
                                              "[LevelManager] Min Random Level changed to {0}!");
    _usedPlayedLevelsSize = CheckValueAndAssign(_playedLevelsSize, LevelCount() - _usedMinRandomLevel, 0,
                                                "[LevelManager] Played Levels Size changed to {0}!");
    _palyedLevels.clear();
    Cleanup();
    Spawn();
}

void LevelManager::OnLevelTransitionStarted(const LevelTransitionStarted&) {
    Cleanup();
    Spawn();
}

void LevelManager::OnLevelStartRequested(const LevelStartRequested& e) { StartLevel(e.Index); }

void LevelManager::OnLevelFinished(const LevelFinished& e) {
    _repeatLevel = e.LevelResult != LevelResult::Completed;
    // As Spawn reads it: a damaged negative index stands for level 0.
    _repeatLevelIndex = std::max(GameState::Default().Get<LevelIndexSavable>()->Value(), 0);
}

int32_t LevelManager::CheckValueAndAssign(int32_t proposedValue, int32_t limit, int32_t alternateValue,
                                          std::string_view warningInfo) {
    // A negative count is as unusable as one past the limit, and would index below the list.
    const int32_t result = proposedValue >= 0 && proposedValue < limit ? proposedValue : alternateValue;
    if (result != proposedValue) {
        std::string message(warningInfo);
        if (const auto at = message.find("{0}"); at != std::string::npos)
            message.replace(at, 3, std::to_string(alternateValue));
        engine::Log::Warning(message);
    }
    return result;
}

void LevelManager::Cleanup() {
    // At once, so that the old level's components leave the bus before the next level exists.
    if (engine::GameObject* level = _currentLevelInstance.Get()) engine::DestroyImmediate(level);
    _currentLevelInstance = nullptr;
}

void LevelManager::Spawn() {
    int32_t saved = GameState::Default().Get<LevelIndexSavable>()->Value();
    if (saved < 0) {
        // Only an edited or damaged store holds this; it must not index the level list.
        engine::Log::Warning("[LevelManager] Saved level index {} is below 0; level 0 is loaded instead.", saved);
        saved = 0;
    }
    LoadLevel(saved);
}

void LevelManager::LoadLevel(int32_t lvlIndex) {
    // A level chosen since (the level-select slider) ends the repeat: that level is built.
    if (_repeatLevel && lvlIndex != _repeatLevelIndex) _repeatLevel = false;
    if (_repeatLevel && LevelSpawned::Last()) {
        LoadAsset(LevelSpawned::Last()->CustomLevel);
        return;
    }
    if (_testLevel) {
        LoadAsset(_testLevel);
        return;
    }
    if (_customLevels.empty()) {
        engine::Log::Warning("[LevelManager] No levels are defined!");
        return;
    }
    if (lvlIndex >= LevelCount()) lvlIndex = GetRandomLevel();
    if (!_customLevels[lvlIndex]) {
        engine::Log::Warning("[LevelManager] _customLevels[{}] names no level; nothing is spawned.", lvlIndex);
        return;
    }
    LoadAsset(_customLevels[lvlIndex]);
    // Designed levels are recorded too, so the first random pick avoids the last designed ones.
    _palyedLevels.push_back(lvlIndex);
    while (static_cast<int32_t>(_palyedLevels.size()) > _usedPlayedLevelsSize) _palyedLevels.pop_front();
}

int32_t LevelManager::GetRandomLevel() const {
    // Ends: the queue is always shorter than the range of candidates (Start sees to that).
    int32_t pick = 0;
    do {
        pick = engine::Random::Range(_usedMinRandomLevel, LevelCount());
    } while (std::find(_palyedLevels.begin(), _palyedLevels.end(), pick) != _palyedLevels.end());
    return pick;
}

void LevelManager::LoadAsset(std::shared_ptr<const CustomLevel> customLevel) {
    _currentLevelInstance = engine::Instantiate(*customLevel->levelTemplate);
    LevelSpawned{std::move(customLevel)}.Invoke();
}

void LevelManager::StartLevel(int32_t levelIndex) {
    const auto index = static_cast<float>(levelIndex);
    const auto requiredProgress = static_cast<int32_t>(std::trunc(_requiredProgressCurve.Evaluate(index)));
    const float difficulty = std::clamp(_difficultyCurve.Evaluate(index), 0.0f, 1.0f);
    PublisherReports::GameStarted(std::to_string(levelIndex));
    LevelStarted{levelIndex, requiredProgress, difficulty}.Invoke();
}
