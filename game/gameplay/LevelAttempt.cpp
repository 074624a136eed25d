/*
 * Plays one level from loading the main scene to its end, frame by frame, with no player present.
 * PlayLevelAttempt builds an Attempt, whose Play swaps in a throwaway progress store, listens on
 * the event bus and then advances the runtime in fixed steps. The listeners write the outcome and
 * the times into the Attempt, and the loop in Play looks at them between frames. The store must be
 * in place before the scene loads, and the level must have started before the rope is touched.
 */
#include "game/gameplay/LevelAttempt.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/render/Camera.h"
#include "game/events/EventQueue.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/RopePart.h"
#include "game/levels/CustomLevel.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"

#include <unistd.h>

#include <stdexcept>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Time a player takes to look at the full container before pressing play.
constexpr float kSettleSeconds = 0.5f;

// A store of its own in a temporary folder, so that trying levels never touches the player's progress.
class ScratchStore {
public:
    explicit ScratchStore(int32_t levelIndex)
        : folder_(std::filesystem::temp_directory_path() / ("gatefall-attempt-" + std::to_string(getpid()))) {
        // Clears what an earlier run under the same process id may have left behind, so the
        // attempt starts from an empty store.
        std::filesystem::remove_all(folder_);
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(folder_));
        // Written only after the swap above, so the index lands in the scratch store and not in
        // the player's.
        GameState::Default().Get<LevelIndexSavable>()->SetValue(levelIndex);
    }
    ~ScratchStore() {
        // The store is taken out of use before its folder goes; the error code overload keeps a
        // failed delete from throwing out of the destructor.
        Prefs::UseStore(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

private:
    std::filesystem::path folder_;
};

// Sees the bus's deliveries for as long as it lives.
class TraceScope {
public:
    explicit TraceScope(const std::function<void(const Ostra::Internal::AbstractEvent&)>& trace) {
        if (trace) Ostra::Internal::EventQueue::SetDeliveryObserver(trace);
    }
    ~TraceScope() { Ostra::Internal::EventQueue::SetDeliveryObserver({}); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
};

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

class Attempt {
public:
    explicit Attempt(const AttemptSetup& setup)
        : setup_(setup), runtime_(engine::RuntimeOptions{setup.assets, setup.seed}) {
        engine::Input::Reset();
        if (setup.addSystems) setup.addSystems(runtime_);
    }

    AttemptResult Play() {
        ScratchStore store(setup_.levelIndex);
        TraceScope trace(setup_.trace);
        Listening<LevelStarted> started([this](const LevelStarted&) { startedAt_ = engine::Time::NowPrecise(); });
        Listening<LevelFinished> finished([this](const LevelFinished& e) {
            result_.result = e.LevelResult;
            result_.landed = e.TotalScore;
            finishedAt_ = engine::Time::NowPrecise();
        });

        runtime_.LoadScene("scenes/main.json");
        Step();  // the level manager spawns the level before the first frame
        if (const auto& spawned = LevelSpawned::Last()) result_.needed = spawned->CustomLevel->amountBallsToWin;
        // Filling has a time limit of its own: with 90, up to 90 s may pass here before the level
        // is started and its own 90 s begin.
        const double fillLimit = engine::Time::NowPrecise() + setup_.timeLimit;
        while (BallsSpawner::AnyBallsToSpawn() && engine::Time::NowPrecise() < fillLimit) Step();
        RunFor(kSettleSeconds);

        LevelStartRequested{setup_.levelIndex}.Invoke();
        Step();
        for (RopePart* piece : engine::FindObjectsOfType<RopePart>())
            result_.ropeParts.push_back(piece->GetGameObject().Path());
        // The cut waits until after the start, because RopePart ignores the pointer while the game
        // manager is not playing.
        if (setup_.cut) Touch(FindCutPiece());
        if (BottomLid* lid = engine::FindObjectOfType<BottomLid>()) Touch(lid->GetGameObject());

        while (!result_.result && engine::Time::NowPrecise() - startedAt_ < setup_.timeLimit) Step();
        // A finish is timed at the event itself, not at the end of the frame that delivered it.
        const double end = result_.result ? finishedAt_ : engine::Time::NowPrecise();
        result_.seconds = static_cast<float>(end - startedAt_);
        return result_;
    }

private:
    void Step() {
        runtime_.Frame(kFrame);
        if (setup_.afterFrame) setup_.afterFrame();
    }

    // With 0.5 s and frames of 1/60 s this makes 30 steps; the small tolerance stops a rounding
    // error from adding another.
    void RunFor(float seconds) {
        const double end = engine::Time::NowPrecise() + seconds;
        while (engine::Time::NowPrecise() + 1e-9 < end) Step();
    }

    // Needs setup_.cut to be set. A path that leads to nothing, or to an object without a
    // RopePart, throws instead of playing on as if uncut.
    engine::GameObject& FindCutPiece() const {
        engine::GameObject* piece = engine::Scene::Active()->Find(*setup_.cut);
        if (!piece || !piece->GetComponent<RopePart>())
            throw std::runtime_error("no rope piece at \"" + *setup_.cut + "\" in level " + std::to_string(setup_.levelIndex));
        return *piece;
    }

    // A finger going down on the object's centre and up again, through the screen and the pointer.
    void Touch(engine::GameObject& object) {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) throw std::runtime_error("the main scene has no main camera to play through");
        const glm::vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
        engine::Input::InjectPointerDown({screen.x, screen.y});
        // A frame runs between down and up, so the press is seen before the release.
        Step();
        engine::Input::InjectPointerUp({screen.x, screen.y});
        Step();
    }

    const AttemptSetup& setup_;
    engine::Runtime runtime_;
    AttemptResult result_;
    double startedAt_ = 0;
    double finishedAt_ = 0;
};

}  // namespace

AttemptResult PlayLevelAttempt(const AttemptSetup& setup) { return Attempt(setup).Play(); }
