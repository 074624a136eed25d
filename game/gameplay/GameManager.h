#pragma once
// The balls in play and the play flag of the ball-drop game. Exactly one in the scene.
#include "engine/core/GameObject.h"
#include "engine/core/References.h"
#include "game/events/ComponentSingleton.h"
#include "game/events/LevelEvents.h"

#include <vector>

class GameManager : public ComponentSingleton<GameManager> {
    GF_TYPE(GameManager, engine::Component)
public:
    static void DeclareFields(engine::Fields<GameManager>& f) { f("ballsTransform", &GameManager::ballsTransform); }

    // Spawned or made by a gate, and not yet removed by a gate, the cup or leaving the course.
    // Holds each ball at most once.
    static inline std::vector<engine::Ref<engine::GameObject>> balls;

    // Parent of every ball.
    engine::Ref<engine::Transform> ballsTransform;
    // True between LevelStarted and LevelFinished.
    bool isPlay = false;

    // Puts a new ball into play: an instance of the template at the world position, without
    // rotation, under `ballsTransform`, moving at `velocity`.
    static engine::GameObject& CreateBall(const engine::Template& ballTemplate, const glm::vec3& position,
                                          glm::vec2 velocity = {});
    static void AddBall(engine::GameObject& ball);
    static void RemoveBall(engine::GameObject& ball);
    // Takes a ball out of play for good: off the list, out of the physics world at once (so that no
    // other gate hears of it in this step), destroyed at the end of the frame.
    static void DestroyBall(engine::GameObject& ball);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStarted(const LevelStarted& e);
    void OnLevelFinished(const LevelFinished& e);
    void OnLevelTransitionStarted(const LevelTransitionStarted& e);
    void OnReviveUsed(const ReviveUsed& e);
};
