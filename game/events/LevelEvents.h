/*
 * Declares the messages that announce a level's start, progress, score, result and replacement, so
 * that gameplay code can react without knowing who raised them. Ball and BallsSpawner show the
 * use: LevelSpawned starts the dropping of balls, LevelFinished stops it and removes the balls,
 * and LevelTransitionStarted removes the balls of a level that is replaced. Values are fixed in
 * const members by the constructors. Messages without members say all they have to say by their
 * type.
 */
#pragma once
// Level flow: starting, scoring, finishing and moving between levels.
#include "engine/core/Enum.h"
#include "game/events/Event.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

enum class LevelResult { Failed = 0, Completed = 1, Exited = 2 };
GF_ENUM_NAMES(LevelResult, Failed, Completed, Exited)

class CustomLevel;  // the level asset, game/levels
// How events name a level asset in the trace; defined beside CustomLevel.
std::string ObjectId(const CustomLevel& level);

class LevelStartRequested final : public Ostra::Event<LevelStartRequested> {
public:
    explicit LevelStartRequested(int32_t index) : Index(index) {}
    const int32_t Index;
    GF_EVENT(LevelStartRequested, GF_FIELD(Index))
};

class LevelStarted final : public Ostra::Event<LevelStarted> {
public:
    explicit LevelStarted(int32_t levelIndex, int32_t requiredProgress, float difficulty)
        : LevelIndex(levelIndex), RequiredProgress(requiredProgress), Difficulty(difficulty) {}
    const int32_t LevelIndex;
    // Progress needed to finish the level.
    const int32_t RequiredProgress;
    const float Difficulty;
    // The level number shown to the player.
    int32_t DisplayIndex() const { return LevelIndex + 1; }
    // Lists the raw LevelIndex, not DisplayIndex(): the level shown to the player as 1 appears
    // here as 0.
    GF_ANALYTICS_EVENT(LevelStarted, GF_PARAMETER(LevelIndex), GF_FIELD(RequiredProgress), GF_FIELD(Difficulty))
};

// Brings the required amount along with the total, so a listener can show a share without
// remembering LevelStarted. Both are integers, so convert before dividing: 3 of 12 is 0.25 in
// floats but 0 in int32_t.
class LevelProgressAdded final : public Ostra::Event<LevelProgressAdded> {
public:
    explicit LevelProgressAdded(int32_t progress, int32_t totalProgress, int32_t requiredProgress)
        : Progress(progress), TotalProgress(totalProgress), RequiredProgress(requiredProgress) {}
    // Progress just added.
    const int32_t Progress;
    const int32_t TotalProgress;
    const int32_t RequiredProgress;
    GF_EVENT(LevelProgressAdded, GF_FIELD(Progress), GF_FIELD(TotalProgress), GF_FIELD(RequiredProgress))
};

class ScoreAdded final : public Ostra::Event<ScoreAdded> {
public:
    explicit ScoreAdded(int32_t score, int32_t totalScore, glm::vec3 sourcePosition)
        : Score(score), TotalScore(totalScore), SourcePosition(sourcePosition) {}
    // Points just scored.
    const int32_t Score;
    // Score of the level so far.
    const int32_t TotalScore;
    // Where the points were scored, in world units.
    const glm::vec3 SourcePosition;
    GF_EVENT(ScoreAdded, GF_FIELD(Score), GF_FIELD(TotalScore), GF_FIELD(SourcePosition))
};

class LevelFinished final : public Ostra::Event<LevelFinished> {
public:
    // The leading :: is needed because the member LevelResult hides the enum of the same name
    // inside this class.
    explicit LevelFinished(int32_t levelIndex, ::LevelResult levelResult, int32_t totalScore)
        : LevelIndex(levelIndex), LevelResult(levelResult), TotalScore(totalScore) {}
    const int32_t LevelIndex;
    const ::LevelResult LevelResult;
    const int32_t TotalScore;
    // The level number shown to the player.
    int32_t DisplayIndex() const { return LevelIndex + 1; }
    GF_ANALYTICS_EVENT(LevelFinished, GF_PARAMETER(LevelIndex), GF_PARAMETER(LevelResult), GF_PARAMETER(TotalScore))
};

// The event shares ownership of the level asset, so the asset stays alive at least as long as the
// event. BallsSpawner depends on this when a revive reads the ball count through
// LevelSpawned::Last().
class LevelSpawned final : public Ostra::Event<LevelSpawned> {
public:
    explicit LevelSpawned(std::shared_ptr<const ::CustomLevel> customLevel) : CustomLevel(std::move(customLevel)) {}
    // The level just instantiated.
    const std::shared_ptr<const ::CustomLevel> CustomLevel;
    GF_EVENT(LevelSpawned, GF_FIELD(CustomLevel))
};

class LevelTransitionStarted final : public Ostra::Event<LevelTransitionStarted> {
    GF_EVENT(LevelTransitionStarted)
};

class LevelTransitionFinished final : public Ostra::Event<LevelTransitionFinished> {
    GF_EVENT(LevelTransitionFinished)
};

class LevelSummaryStarted final : public Ostra::Event<LevelSummaryStarted> {
    GF_EVENT(LevelSummaryStarted)
};

class LevelSummaryFinished final : public Ostra::Event<LevelSummaryFinished> {
    GF_EVENT(LevelSummaryFinished)
};

// One type serves both pausing and resuming, so a listener has to read IsPaused; receiving the
// event does not in itself mean a pause.
class PauseToggled final : public Ostra::Event<PauseToggled> {
public:
    explicit PauseToggled(bool isPaused) : IsPaused(isPaused) {}
    const bool IsPaused;
    GF_EVENT(PauseToggled, GF_FIELD(IsPaused))
};

// BallsSpawner answers this by dropping the level's starting number of balls again.
class ReviveUsed final : public Ostra::Event<ReviveUsed> {
    GF_ANALYTICS_EVENT(ReviveUsed)
};

class ReviveDeclined final : public Ostra::Event<ReviveDeclined> {
    GF_ANALYTICS_EVENT(ReviveDeclined)
};

class BackToHomeRequested final : public Ostra::Event<BackToHomeRequested> {
    GF_EVENT(BackToHomeRequested)
};

class ComboMultiplierChanged final : public Ostra::Event<ComboMultiplierChanged> {
public:
    explicit ComboMultiplierChanged(int32_t comboMultiplier) : ComboMultiplier(comboMultiplier) {}
    const int32_t ComboMultiplier;
    GF_ANALYTICS_EVENT(ComboMultiplierChanged, GF_PARAMETER(ComboMultiplier))
};
