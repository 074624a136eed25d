#include "game/gameplay/FinishTrigger.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RemainingBalls.h"
#include "game/levels/CustomLevel.h"
#include "game/levels/PublisherReports.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <string>

void FinishTrigger::Awake() {
    Ostra::Event<LevelSpawned>::AddListener({this, &FinishTrigger::OnLevelSpawned});
    Ostra::Event<LevelFailed>::AddListener({this, &FinishTrigger::OnLevelFailed});
    Ostra::Event<LevelFinished>::AddListener({this, &FinishTrigger::OnLevelFinished});
    Ostra::Event<ReviveUsed>::AddListener({this, &FinishTrigger::OnReviveUsed});
}

void FinishTrigger::OnDestroy() {
    Ostra::Event<LevelSpawned>::RemoveListener({this, &FinishTrigger::OnLevelSpawned});
    Ostra::Event<LevelFailed>::RemoveListener({this, &FinishTrigger::OnLevelFailed});
    Ostra::Event<LevelFinished>::RemoveListener({this, &FinishTrigger::OnLevelFinished});
    Ostra::Event<ReviveUsed>::RemoveListener({this, &FinishTrigger::OnReviveUsed});
}

void FinishTrigger::OnLevelSpawned(const LevelSpawned& e) {
    ballsCount = e.CustomLevel->amountBallsToWin;
    bounce = 1.0f / static_cast<float>(ballsCount);
}

void FinishTrigger::Update() {
    const GameManager* manager = GameManager::Instance();
    if (!decided_ && manager && manager->isPlay && RemainingBalls::None())
        LevelFailed{}.Invoke();
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* ball = Ball::FromCollider(other);
    if (!ball) return;
    Ball* marker = ball->GetComponent<Ball>();
    if (!marker || marker->isFinish) return;
    marker->isFinish = true;
    Land(*ball);
}

void FinishTrigger::Land(engine::GameObject& ball) {
    ++totalScore;
    if (Finish* trampoline = finish.Get()) trampoline->AddBounce(bounce);
    // The point is shown where the ball lands, so the floating score rises from the cup on screen.
    ScoreAdded{1, totalScore, ball.GetTransform().Position()}.Invoke();
    GameManager::RemoveBall(ball);
    if (decided_) return;
    if (totalScore == ballsCount) {
        LevelWon();
    } else if (RemainingBalls::None()) {
        LevelFailed{}.Invoke();
    }
}

void FinishTrigger::LevelWon() {
    decided_ = true;
    if (Finish* trampoline = finish.Get()) trampoline->SetEnabled(false);
    LevelWin{}.Invoke();
    Invoke("LevelFinished", kFinishDelay, [this] { FinishLevel(LevelResult::Completed); });
}

void FinishTrigger::OnLevelFailed(const LevelFailed&) {
    // A loss reported after the level was decided (a gate taking the last ball after the win, a
    // second report of the same loss) changes nothing.
    if (decided_) return;
    decided_ = true;
    Invoke("LevelFail", kFinishDelay, [this] { FinishLevel(LevelResult::Failed); });
}

void FinishTrigger::OnLevelFinished(const LevelFinished&) {
    // The player may leave while the result is still pending: the level has its one finish then.
    CancelInvoke();
    decided_ = true;
}

void FinishTrigger::FinishLevel(LevelResult result) {
    const int32_t levelIndex = GameState::Default().Get<LevelIndexSavable>()->Value();
    LevelFinished{levelIndex, result, totalScore}.Invoke();
    PublisherReports::GameFinished(result == LevelResult::Completed, static_cast<float>(totalScore),
                                   std::to_string(levelIndex));
}

// A revived level is undecided again; the balls already landed still count towards the win.
void FinishTrigger::OnReviveUsed(const ReviveUsed&) { decided_ = false; }
