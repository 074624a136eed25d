#include "game/gameplay/Start.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/GameManager.h"
#include "game/levels/CustomLevel.h"

#include <algorithm>
#include <string>

void Start::Awake() { Ostra::Event<LevelSpawned>::AddListener({this, &Start::OnLevelSpawned}); }

void Start::OnDestroy() { Ostra::Event<LevelSpawned>::RemoveListener({this, &Start::OnLevelSpawned}); }

void Start::OnLevelSpawned(const LevelSpawned& e) { Show(e.CustomLevel->ballsStartCount); }

void Start::LateUpdate() {
    if (!shown_) return;
    // Once the container is empty, only the spawner (a revive's refill) can put balls back in:
    // the balls in play, hundreds of them after the gates, need not be looked at every frame.
    if (*shown_ == 0 && !(spawner && spawner->ballsCount > 0)) return;
    Show(BallsLeftToDrop());
}

int32_t Start::BallsLeftToDrop() const {
    int32_t left = spawner ? std::max(spawner->ballsCount, 0) : 0;
    const float floor = GetTransform().Position().y;
    for (const auto& ball : GameManager::balls)
        if (const engine::GameObject* b = ball.Get(); b && b->GetTransform().Position().y > floor) ++left;
    return left;
}

void Start::Show(int32_t count) {
    // Only a change is written: a new text is laid out again.
    if (shown_ == count) return;
    shown_ = count;
    if (label) label->SetText(std::to_string(count));
}
