#include "qa/Soak.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/events/GameplayEvents.h"
#include "game/events/LevelEvents.h"
#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/BottomLid.h"
#include "game/levels/CustomLevel.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/ScopedPrefsStore.h"
#include "qa/FrameTimeHistogram.h"
#include "qa/LevelPlayer.h"
#include "qa/LevelValidator.h"
#include "qa/Listening.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {

// The goals of a long session.
constexpr int32_t kWarmUpLevels = 50;     // memory is compared from the end of this level on
constexpr double kMemoryGrowth = 0.05;    // at most, from then to the end
constexpr int32_t kWindowLevels = 100;    // frame times of the first and the last this many levels
constexpr double kFrameTimeGrowth = 0.10;  // the last window's 99th percentile over the first's, at most
constexpr float kScreensSeconds = 30.0f;   // at most, from a level's result to the next level behind the curtain

// The buttons a player presses after a result to go on without an ad: the summary's continue,
// the revive's decline and the reward's plain claim. The first that takes a press is pressed.
constexpr const char* kGoOnButtons[] = {"UI/Summary/Continue/Button", "UI/Revive/Buttons/Decline",
                                        "UI/Reward/Claim/Button"};

// Resident memory of this process in bytes (the second field of /proc/self/statm, in pages).
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Tally {
    int32_t completed = 0, failed = 0, abandoned = 0;
    uint64_t frames = 0;
};

class Soak {
public:
    Soak(const SoakOptions& options, std::map<std::string, std::optional<std::string>> cuts, std::ostream& out)
        : options_(options), cuts_(std::move(cuts)), out_(out), store_(options.store),
          runtime_(options.runtime), player_(runtime_, {}) {
        engine::Input::Reset();
        options.addSystems(runtime_);
    }

    // errorsBefore: the count of error lines when the soak began.
    int Run(size_t errorsBefore) {
        const auto wallStart = std::chrono::steady_clock::now();
        Listening<LevelSpawned> spawned([this](const LevelSpawned& e) { asset_ = e.CustomLevel->AssetPath(); });
        Listening<LevelStarted> started([this](const LevelStarted&) { started_ = true; });
        Listening<LevelWin> won([this](const LevelWin&) { decided_ = true; });
        Listening<LevelFailed> failed([this](const LevelFailed&) { decided_ = true; });
        Listening<LevelFinished> finished([this](const LevelFinished& e) { result_ = e.LevelResult; });
        Listening<LevelTransitionFinished> replaced([this](const LevelTransitionFinished&) { replaced_ = true; });

        // A player past the consent screen, which would otherwise cover the course.
        GameState::Default().Get<PolicyAcceptedSavable>()->SetValue(true);
        runtime_.LoadScene("scenes/main.json");
        Step();  // the level manager spawns the saved level before the first frame
        const int32_t windowStart = std::max(options_.levels - kWindowLevels, 0);
        for (int32_t level = 0; level < options_.levels; ++level) {
            // A short soak's two windows overlap: a frame then counts in both.
            inFirst_ = level < kWindowLevels;
            inLast_ = level >= windowStart;
            PlayLevel();
            if (level + 1 == std::min(kWarmUpLevels, options_.levels)) warmedUp_ = ResidentBytes();
            if ((level + 1) % 100 == 0)
                out_ << fmt::format("soak: {} levels played, resident memory {:.1f} MB\n", level + 1, ResidentBytes() / 1e6)
                     << std::flush;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        return Summary(engine::Log::ErrorCount() - errorsBefore, seconds);
    }

private:
    void Step() {
        player_.Step();
        ++tally_.frames;
        if (inFirst_) first_.Add(player_.LastFrameSeconds());
        if (inLast_) last_.Add(player_.LastFrameSeconds());
    }

    void PlayLevel() {
        const double until = engine::Time::NowPrecise() + options_.levelTimeLimit;
        const auto saved = GameState::Default().Get<LevelIndexSavable>();
        const int32_t index = saved->Value();
        result_.reset();
        decided_ = false;
        player_.FillContainer(until);
        if (!started_) {
            LevelStartRequested{index}.Invoke();
            Step();
        }
        engine::GameObject* piece = CutPiece();
        bool cut = false;
        if (BottomLid* lid = engine::FindObjectOfType<BottomLid>()) player_.Touch(lid->GetGameObject());
        double restingSince = engine::Time::NowPrecise();
        while (!result_ && engine::Time::NowPrecise() < until) {
            Step();
            if (piece && !cut) cut = player_.TouchWhenOnScreen(*piece);
            if (decided_ || !LevelPlayer::AllBallsAtRest() || BallsSpawner::AnyBallsToSpawn()) restingSince = engine::Time::NowPrecise();
            if (engine::Time::NowPrecise() - restingSince >= LevelPlayer::kRestSeconds) break;
        }
        // The back button's part: a level that does not end by itself is left.
        if (!result_) LevelFinished{index, LevelResult::Exited, 0}.Invoke();
        Count(*result_);
        GoOnThroughTheScreens();
        // The summary has stored the advance by now (it is flushed as it is made).
        if (options_.reportSaves && saved->Value() == index + 1) out_ << "saved level index " << index + 1 << std::endl;
        // The next level is in, and waits for its start request.
        started_ = false;
    }

    // From the result to the curtain as a player who watches no ad: the summary, the revive offer
    // or the reward screen, whichever is up, is left with its button once it takes a press.
    void GoOnThroughTheScreens() {
        replaced_ = false;
        const double until = engine::Time::NowPrecise() + kScreensSeconds;
        engine::Scene* scene = engine::Scene::Active();
        while (!replaced_ && engine::Time::NowPrecise() < until) {
            Step();
            for (const char* path : kGoOnButtons)
                if (engine::GameObject* button = scene->Find(path);
                    button && engine::UISystem::Press(*button) == engine::UISystem::PressResult::Pressed)
                    break;
        }
        if (!replaced_) engine::Log::Error("[Soak] no screen led from the level's result to the next level");
    }

    void Count(LevelResult result) {
        if (result == LevelResult::Completed) ++tally_.completed;
        else if (result == LevelResult::Failed) ++tally_.failed;
        else ++tally_.abandoned;
    }

    // The rope piece the validator cuts to win the spawned level; none for a level won without a cut.
    engine::GameObject* CutPiece() const {
        const auto found = cuts_.find(asset_);
        if (found == cuts_.end() || !found->second) return nullptr;
        return engine::Scene::Active()->Find(*found->second);
    }

    int Summary(size_t errors, double seconds) const {
        const int32_t levels = options_.levels;
        const double end = ResidentBytes();
        const double growth = warmedUp_ > 0 ? end / warmedUp_ - 1 : 0;
        const double firstP99 = first_.Percentile(0.99), lastP99 = last_.Percentile(0.99);
        const double slower = firstP99 > 0 ? lastP99 / firstP99 - 1 : 0;
        const int32_t firstEnd = std::min(kWindowLevels, levels), lastStart = std::max(levels - kWindowLevels, 0) + 1;
        out_ << fmt::format("soak: {} levels played ({} completed, {} failed, {} abandoned), {} frames, {:.1f} s\n", levels,
                            tally_.completed, tally_.failed, tally_.abandoned, tally_.frames, seconds)
             << fmt::format("resident memory: {:.1f} MB after level {}, {:.1f} MB after level {}: {:+.1f} % (goal: under +{:.0f} %)\n",
                            warmedUp_ / 1e6, std::min(kWarmUpLevels, levels), end / 1e6, levels, growth * 100, kMemoryGrowth * 100)
             << fmt::format("frame time (CPU), 99th percentile: {:.3f} ms in levels 1-{}, {:.3f} ms in levels {}-{}: {:+.1f} % (goal: under +{:.0f} %)\n",
                            firstP99 * 1e3, firstEnd, lastP99 * 1e3, lastStart, levels, slower * 100, kFrameTimeGrowth * 100)
             << fmt::format("errors logged: {}\n", errors);
        const bool passed = errors == 0 && growth < kMemoryGrowth && slower < kFrameTimeGrowth;
        out_ << "soak: " << (passed ? "passed" : "FAILED") << std::endl;
        return passed ? 0 : 1;
    }

    const SoakOptions& options_;
    const std::map<std::string, std::optional<std::string>> cuts_;
    std::ostream& out_;
    // Before the runtime: the scene's components are gone before Prefs gets its old store back.
    ScopedPrefsStore store_;
    engine::Runtime runtime_;
    LevelPlayer player_;
    Tally tally_;
    FrameTimeHistogram first_, last_;
    bool inFirst_ = false, inLast_ = false;
    double warmedUp_ = 0;
    std::string asset_;
    std::optional<LevelResult> result_;
    bool started_ = false;
    bool replaced_ = false;
    bool decided_ = false;
};

// For each designed level, the cut of the validator's best run (none: no cut).
std::map<std::string, std::optional<std::string>> ValidatorCuts(const SoakOptions& options) {
    ValidatorOptions validator;
    validator.runtime = options.runtime;
    validator.addSystems = options.addSystems;
    validator.timeLimit = options.levelTimeLimit;
    // Only the tried plays: the soak needs a cut that wins, not how often players find it.
    validator.plays = 0;
    std::map<std::string, std::optional<std::string>> cuts;
    const std::vector<std::string> levels = DesignedLevels(validator);
    std::vector<std::pair<int32_t, std::string>> distinct;
    for (size_t i = 0; i < levels.size(); ++i)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const auto& level) { return level.second == levels[i]; }))
            distinct.emplace_back(static_cast<int32_t>(i), levels[i]);
    for (const LevelReport& report : ValidateLevels(validator, distinct)) cuts[report.asset] = report.Best().cut;
    return cuts;
}

}  // namespace

int RunSoak(const SoakOptions& options) {
    std::ostream& out = options.out ? *options.out : std::cout;
    std::ostream& err = options.err ? *options.err : std::cerr;
    if (!options.addSystems || !options.store || options.levels < 1) {
        err << "gatefall: the soak needs the game's engine systems, a store and at least one level\n";
        return 2;
    }
    try {
        const size_t errorsBefore = engine::Log::ErrorCount();
        auto cuts = ValidatorCuts(options);
        return Soak(options, std::move(cuts), out).Run(errorsBefore);
    } catch (const engine::ContentError& error) {
        err << "gatefall: " << error.what() << "\n";
        return 2;
    }
}
