#include "qa/LevelAttempt.h"

#include "qa/LevelPlayer.h"
#include "qa/Listening.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/events/GameplayEvents.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BottomLid.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/Start.h"
#include "game/ui/effects/FirstTimeHint.h"
#include "game/ui/hud/BallGoalProgressBar.h"
#include "game/gameplay/RopePart.h"
#include "game/levels/CustomLevel.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/ScopedPrefsStore.h"

#include <algorithm>

namespace {

class Attempt {
public:
    explicit Attempt(const AttemptSetup& setup)
        : setup_(setup), store_(setup.store), runtime_(setup.runtime),
          player_(runtime_, setup.afterFrame) {
        engine::Input::Reset();
        if (setup.addSystems) setup.addSystems(runtime_);
    }

    AttemptResult Play() {
        GameState::Default().Get<LevelIndexSavable>()->SetValue(setup_.levelIndex);
        // A player past the consent screen, which would otherwise cover the course.
        GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
        Listening<LevelSpawned> spawned([this](const LevelSpawned& e) {
            level_ = e.CustomLevel;
            result_.needed = e.CustomLevel->amountBallsToWin;
        });
        Listening<LevelStarted> started([this](const LevelStarted&) { started_ = true; });
        // Decided: LevelFinished follows whatever the balls left in play do.
        Listening<LevelWin> won([this](const LevelWin&) { Decide(LevelResult::Completed); });
        Listening<LevelFailed> failed([this](const LevelFailed&) { Decide(LevelResult::Failed); });
        Listening<ScoreAdded> scored([this](const ScoreAdded& e) { score_ = e.TotalScore; });
        Listening<LevelFinished> finished([this](const LevelFinished& e) {
            result_.result = e.LevelResult;
            result_.landed = e.TotalScore;
            result_.seconds = static_cast<float>(engine::Time::NowPrecise());
        });

        runtime_.LoadScene("scenes/main.json");
        Step();  // the level manager spawns the level before the first frame
        FindRopeParts();
        player_.FillContainer(setup_.timeLimit, setup_.lookSeconds);
        // A scene without a home screen starts the level by itself; otherwise play is pressed now.
        if (!started_) {
            LevelStartRequested{setup_.levelIndex}.Invoke();
            Step();
        }
        if (setup_.checkFirstScreen) CheckFirstScreen();
        for (const FirstTimeHint* hint : engine::FindObjectsOfType<FirstTimeHint>())
            if (hint->action == HintAction::CutRope && hint->IsShowing()) result_.ropeHint = hint->hintId;
        if (!setup_.cutAfterLid) CutWhenOnScreen();
        if (BottomLid* lid = engine::FindObjectOfType<BottomLid>()) player_.Touch(lid->GetGameObject());
        cutDue_ = engine::Time::NowPrecise() + setup_.cutAfterLid.value_or(0.0f) - 1e-9;
        PlayOut();
        return result_;
    }

private:
    void Step() { player_.Step(); }

    void Decide(LevelResult result) {
        decided_ = true;
        if (!setup_.stopAtDecision) return;
        result_.result = result;
        result_.landed = score_;
        result_.seconds = static_cast<float>(engine::Time::NowPrecise());
    }

    // Until the level finishes, its balls have come to rest outside the cup, or the time is up.
    void PlayOut() {
        double restingSince = engine::Time::NowPrecise();
        while (!result_.result && !TimeUp()) {
            Step();
            CutWhenOnScreen();
            if (decided_ || !LevelPlayer::AllBallsAtRest() || BallsSpawner::AnyBallsToSpawn()) restingSince = engine::Time::NowPrecise();
            if (engine::Time::NowPrecise() - restingSince >= LevelPlayer::kRestSeconds) {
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
            const engine::GameObject& object = piece->GetGameObject();
            const std::string path = object.Path();
            // A cut is named by its path; two pieces at one path could not be told apart.
            if (std::any_of(result_.ropeParts.begin(), result_.ropeParts.end(), [&](const PieceInView& p) { return p.path == path; }))
                throw engine::ContentError(CourseFile(), path, "two rope pieces have this path; give them different names");
            result_.ropeParts.push_back({path, LevelPlayer::OnScreen(object), object.GetTransform().Position().y});
        }
        if (!setup_.cut) return;
        engine::GameObject* piece = engine::Scene::Active()->Find(*setup_.cut);
        if (!piece || !piece->GetComponent<RopePart>())
            throw engine::ContentError(CourseFile(), *setup_.cut, "no rope piece at this path");
        cutPiece_ = piece;
    }

    void CutWhenOnScreen() {
        engine::GameObject* piece = cutPiece_.Get();
        if (piece && !result_.cutMade && engine::Time::NowPrecise() >= cutDue_) result_.cutMade = player_.TouchWhenOnScreen(*piece);
    }

    // A player who opens a level sees where the balls start and where they must go: the start
    // container, and the cup or else the display of the balls still needed.
    void CheckFirstScreen() {
        const Start* start = engine::FindObjectOfType<Start>();
        if (!start || !LevelPlayer::OnScreen(start->GetGameObject()))
            result_.firstScreenFaults.push_back("the first screen does not show the start container");
        const Finish* cup = engine::FindObjectOfType<Finish>();
        if (cup && LevelPlayer::OnScreen(cup->GetGameObject())) return;
        const BallGoalProgressBar* progress = engine::FindObjectOfType<BallGoalProgressBar>();
        if (!progress || !progress->GetGameObject().ActiveInHierarchy())
            result_.firstScreenFaults.push_back("the first screen shows neither the cup nor the balls still needed");
    }

    const AttemptSetup& setup_;
    // Before the runtime: the scene's components are gone before Prefs gets its old store back.
    ScopedPrefsStore store_;
    engine::Runtime runtime_;
    LevelPlayer player_;
    AttemptResult result_;
    std::shared_ptr<const CustomLevel> level_;
    engine::Ref<engine::GameObject> cutPiece_;
    bool started_ = false;
    bool decided_ = false;
    int32_t score_ = 0;
    // Game time from which the chosen piece may be cut.
    double cutDue_ = 0;
};

}  // namespace

std::string AttemptResult::Outcome() const {
    if (result) return std::string(engine::EnumName(*result));
    return atRest ? "at rest" : "unfinished";
}

AttemptResult PlayLevelAttempt(const AttemptSetup& setup) { return Attempt(setup).Play(); }
