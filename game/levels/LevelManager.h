#pragma once
// Picks the level to play, instantiates its template and answers start requests.
//
// Level n of the designed list is played while the saved level index n is inside the list; past
// its end every new level is a random one from `_minRandomLevel` up that is not among the last
// `_playedLevelsSize` loaded. A failed or abandoned level is spawned again until it is completed,
// unless another level has been chosen since (the saved index changed).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/events/LevelEvents.h"
#include "game/levels/CustomLevel.h"
#include "game/util/Curve.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

class LevelManager : public engine::Component {
    GF_TYPE(LevelManager, engine::Component)
public:
    static void DeclareFields(engine::Fields<LevelManager>& f) {
        f("_testLevel", &LevelManager::_testLevel)("_customLevels", &LevelManager::_customLevels)
         ("_requiredProgressCurve", &LevelManager::_requiredProgressCurve)
         ("_difficultyCurve", &LevelManager::_difficultyCurve)("_minRandomLevel", &LevelManager::_minRandomLevel)
         ("_playedLevelsSize", &LevelManager::_playedLevelsSize);
    }

    // When set, this level is always loaded.
    std::shared_ptr<CustomLevel> _testLevel;
    // The designed levels in play order; index 0 is the first level.
    std::vector<std::shared_ptr<CustomLevel>> _customLevels;
    // Level index to required progress, and to difficulty (clamped to 0..1).
    Curve _requiredProgressCurve;
    Curve _difficultyCurve;
    // Lowest index random picks may return.
    int32_t _minRandomLevel = 0;
    // How many recently loaded indices random picks avoid.
    int32_t _playedLevelsSize = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Read-only views for tools and tests.
    engine::GameObject* CurrentLevelInstance() const { return _currentLevelInstance.Get(); }
    const std::deque<int32_t>& PlayedLevels() const { return _palyedLevels; }
    // The number of designed levels.
    int32_t LevelCount() const { return static_cast<int32_t>(_customLevels.size()); }

private:
    void OnLevelTransitionStarted(const LevelTransitionStarted& e);
    void OnLevelStartRequested(const LevelStartRequested& e);
    void OnLevelFinished(const LevelFinished& e);

    static int32_t CheckValueAndAssign(int32_t proposedValue, int32_t limit, int32_t alternateValue,
                                       std::string_view warningInfo);
    void Cleanup();
    void Spawn();
    void LoadLevel(int32_t lvlIndex);
    void LoadAsset(std::shared_ptr<const CustomLevel> customLevel);
    int32_t GetRandomLevel() const;
    void StartLevel(int32_t levelIndex);

    // Recently loaded indices, oldest first, at most _usedPlayedLevelsSize long.
    std::deque<int32_t> _palyedLevels;
    int32_t _usedMinRandomLevel = 0;
    int32_t _usedPlayedLevelsSize = 0;
    engine::Ref<engine::GameObject> _currentLevelInstance;
    // The next load repeats the last spawned level. A load for another saved index than
    // `_repeatLevelIndex`, the one saved when the level failed or was left, ends the repeat.
    bool _repeatLevel = false;
    int32_t _repeatLevelIndex = 0;
};
