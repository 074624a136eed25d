#include "qa/LevelAttempt.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/events/GameplayEvents.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RopePart.h"
#include "game/levels/CustomLevel.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/ScopedPrefsStore.h"

#include <algorithm>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Time a player takes to look at the full container before opening it.
constexpr float kSettleSeconds = 0.5f;
// Balls that have not moved for this long after the lid opened will not move again by themselves.
constexpr float kRestSeconds = 1.5f;

// A listener for the length of the attempt.
template <class E>
class Listening {
public:
    explicit Listening(Ostra::Callback<E> callback) : callback_(std::move(callback)) {
        Ostra::Event<E>::AddListener(callback_);
    }
    ~Listening() { Ostra::Event<E>::RemoveListener(callback_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    Ostra::Callback<E> callback_;
};

// Balls in play that no longer move (an empty list is left to the cup to decide).
bool AllBallsAtRest() {
    return !GameManager::balls.empty() && std::all_of(GameManager::balls.begin(), GameManager::balls.end(), [](const auto& held) {
        const engine::GameObject* ball = held.Get();
        const auto* body = ball ? ball->GetComponent<engine::Rigidbody2D>() : nullptr;
        return !body || !body->IsAwake();
    });
}

class Attempt {
public:
    explicit Attempt(const AttemptSetup& setup)
        : setup_(setup), store_(setup.store), runtime_(engine::RuntimeOptions{setup.assets, setup.seed}) {
        engine::Input::Reset();
        if (setup.addSystems) setup.addSystems(runtime_);
    }

    AttemptResult Play() {
        GameState::Default().Get<LevelIndexSavable>()->SetValue(setup_.levelIndex);
        Listening<LevelSpawned> spawned([this](const LevelSpawned& e) {
            level_ = e.CustomLevel;
            result_.needed = e.CustomLevel->amountBallsToWin;
        });
        Listening<LevelStarted> started([this](const LevelStarted&) { started_ = true; });
        // Decided: LevelFinished follows whatever the balls left in play do.
        Listening<LevelWin> won([this](const LevelWin&) { decided_ = true; });
        Listening<LevelFailed> failed([this](const LevelFailed&) { decided_ = true; });
        Listening<LevelFinished> finished([this](const LevelFinished& e) {
            result_.result = e.LevelResult;
            result_.landed = e.TotalScore;
            result_.seconds = static_cast<float>(engine::Time::NowPrecise());
        });

        runtime_.LoadScene("scenes/main.json");
        Step();  // the level manager spawns the level before the first frame
        FindRopeParts();
        FillContainer();
        // A scene without a home screen starts the level by itself; otherwise play is pressed now.
        if (!started_) {
            LevelStartRequested{setup_.levelIndex}.Invoke();
            Step();
        }
        CutWhenOnScreen();
        if (BottomLid* lid = engine::FindObjectOfType<BottomLid>()) Touch(lid->GetGameObject());
        PlayOut();
        return result_;
    }

private:
    void Step() {
        runtime_.Frame(kFrame);
        if (setup_.afterFrame) setup_.afterFrame();
    }

    void RunFor(float seconds) {
        const double end = engine::Time::NowPrecise() + seconds;
        while (engine::Time::NowPrecise() + 1e-9 < end) Step();
    }

    void FillContainer() {
        while (BallsSpawner::AnyBallsToSpawn() && !TimeUp()) Step();
        RunFor(kSettleSeconds);
    }

    // Until the level finishes, its balls have come to rest outside the cup, or the time is up.
    void PlayOut() {
        double restingSince = engine::Time::NowPrecise();
        while (!result_.result && !TimeUp()) {
            Step();
            CutWhenOnScreen();
            if (decided_ || !AllBallsAtRest() || BallsSpawner::AnyBallsToSpawn()) restingSince = engine::Time::NowPrecise();
            if (engine::Time::NowPrecise() - restingSince >= kRestSeconds) {
                result_.atRest = true;
                break;
            }
        }
        if (!result_.result) result_.seconds = static_cast<float>(engine::Time::NowPrecise());
    }

    bool TimeUp() const { return engine::Time::NowPrecise() >= setup_.timeLimit; }

    // Where the level's pieces are written.
    std::string CourseFile() const { return level_ ? level_->levelTemplate->Path() : "scenes/main.json"; }

    void FindRopeParts() {
        for (RopePart* piece : engine::FindObjectsOfType<RopePart>()) {
            const std::string path = piece->GetGameObject().Path();
            // A cut is named by its path; two pieces at one path could not be told apart.
            if (std::find(result_.ropeParts.begin(), result_.ropeParts.end(), path) != result_.ropeParts.end())
                throw engine::ContentError(CourseFile(), path, "two rope pieces have this path; give them different names");
            result_.ropeParts.push_back(path);
        }
        if (!setup_.cut) return;
        engine::GameObject* piece = engine::Scene::Active()->Find(*setup_.cut);
        if (!piece || !piece->GetComponent<RopePart>())
            throw engine::ContentError(CourseFile(), *setup_.cut, "no rope piece at this path");
        cutPiece_ = piece;
    }

    // A player can only touch what the view shows: a piece further down is cut once the view has
    // come down to it.
    void CutWhenOnScreen() {
        engine::GameObject* piece = cutPiece_.Get();
        const engine::Camera* camera = engine::Camera::Main();
        if (!piece || result_.cutMade || !camera) return;
        const glm::vec3 screen = camera->WorldToScreenPoint(piece->GetTransform().Position());
        if (screen.x < 0 || screen.y < 0 || screen.x >= engine::Screen::Width() || screen.y >= engine::Screen::Height()) return;
        result_.cutMade = true;
        Touch(*piece);
    }

    // A finger going down on the object's centre and up again, through the screen and the pointer.
    void Touch(engine::GameObject& object) {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) throw engine::ContentError("scenes/main.json", "objects", "the main scene has no main camera to play through");
        const glm::vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
        engine::Input::InjectPointerDown({screen.x, screen.y});
        Step();
        engine::Input::InjectPointerUp({screen.x, screen.y});
        Step();
    }

    const AttemptSetup& setup_;
    // Before the runtime: the scene's components are gone before Prefs gets its old store back.
    ScopedPrefsStore store_;
    engine::Runtime runtime_;
    AttemptResult result_;
    std::shared_ptr<const CustomLevel> level_;
    engine::Ref<engine::GameObject> cutPiece_;
    bool started_ = false;
    bool decided_ = false;
};

}  // namespace

std::string AttemptResult::Outcome() const {
    if (result) return std::string(engine::EnumName(*result));
    return atRest ? "at rest" : "unfinished";
}

AttemptResult PlayLevelAttempt(const AttemptSetup& setup) { return Attempt(setup).Play(); }
