#include "qa/LevelPlayer.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/GameManager.h"

#include <algorithm>
#include <ctime>

LevelPlayer::LevelPlayer(engine::Runtime& runtime, std::function<void()> afterFrame)
    : runtime_(runtime), afterFrame_(std::move(afterFrame)) {}

namespace {
// CPU time of this thread: what a frame costs the game, without the time the machine gave to
// other programs meanwhile (on a shared machine that would be most of a short frame's wall time).
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

void LevelPlayer::Step() {
    const double start = ThreadSeconds();
    runtime_.Frame(kFrame);
    lastFrameSeconds_ = ThreadSeconds() - start;
    if (afterFrame_) afterFrame_();
}

void LevelPlayer::RunFor(float seconds) {
    const double end = engine::Time::NowPrecise() + seconds;
    while (engine::Time::NowPrecise() + 1e-9 < end) Step();
}

void LevelPlayer::FillContainer(double until, float lookSeconds) {
    while (BallsSpawner::AnyBallsToSpawn() && engine::Time::NowPrecise() < until) Step();
    RunFor(lookSeconds);
}

void LevelPlayer::Touch(engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw engine::ContentError("scenes/main.json", "objects", "the main scene has no main camera to play through");
    const glm::vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
    engine::Input::InjectPointerDown({screen.x, screen.y});
    Step();
    engine::Input::InjectPointerUp({screen.x, screen.y});
    Step();
}

// A player can only touch what the view shows: a piece further down is touched once the view has
// come down to it.
bool LevelPlayer::TouchWhenOnScreen(engine::GameObject& piece) {
    if (!OnScreen(piece)) return false;
    Touch(piece);
    return true;
}

bool LevelPlayer::OnScreen(const engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
    return screen.x >= 0 && screen.y >= 0 && screen.x < engine::Screen::Width() && screen.y < engine::Screen::Height();
}

bool LevelPlayer::AllBallsAtRest() {
    return !GameManager::balls.empty() && std::all_of(GameManager::balls.begin(), GameManager::balls.end(), [](const auto& held) {
        const engine::GameObject* ball = held.Get();
        const auto* body = ball ? ball->GetComponent<engine::Rigidbody2D>() : nullptr;
        return !body || !body->IsAwake();
    });
}
