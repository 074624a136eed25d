#pragma once
// The trigger inside the finish cup: counts the balls that land and decides the level. When the
// count reaches the level's number to win, the level is won; when no ball is left in play and none
// is still to drop before that, it is lost. A level is decided once: whatever is reported after
// the decision changes nothing, and exactly one LevelFinished follows, 2 seconds later.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "game/events/GameplayEvents.h"
#include "game/events/LevelEvents.h"
#include "game/gameplay/Finish.h"

class FinishTrigger : public engine::Component {
    GF_TYPE(FinishTrigger, engine::Component)
public:
    static void DeclareFields(engine::Fields<FinishTrigger>& f) { f("finish", &FinishTrigger::finish); }

    static constexpr float kFinishDelay = 2.0f;

    // Balls landed so far.
    int32_t totalScore = 0;
    // Balls needed to win, and how much each landed ball bends the trampoline (1 / ballsCount).
    int32_t ballsCount = 1;
    float bounce = 1;
    engine::Ref<Finish> finish;

    void Awake() override;
    void OnDestroy() override;
    // A level whose last ball left play without landing (divided away, fallen out of the course)
    // is lost here, on the same path as a loss in the cup.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    void OnLevelFailed(const LevelFailed& e);
    void OnLevelFinished(const LevelFinished& e);
    void OnReviveUsed(const ReviveUsed& e);
    void Land(engine::GameObject& ball);
    void LevelWon();
    void FinishLevel(LevelResult result);

    // Won, lost, or left by the player: from then on nothing that is reported changes the result.
    bool decided_ = false;
};
