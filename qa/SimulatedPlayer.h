#pragma once
// The level validator's simulated player: draws, from its settings and a seeded generator, what
// one first-time player does to a level (which rope piece they go for, when the swipe crosses it,
// whether it ever does), as a plan an attempt can play.
#include "qa/SimulatedPlayerSettings.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// A rope piece as the player first sees the level.
struct PieceInView {
    std::string path;
    // On the first screen, before the view moves.
    bool onFirstScreen = false;
    // World height: a first look goes from the top down.
    float height = 0;
};

// What one player does: taps the lid `reactionSteps` steps after the container is full, and cuts
// the piece (an index into the pieces) `cutSteps` steps after the lid, before the lid when
// `cutSteps` is kBeforeLid, or cuts nothing.
struct PlayPlan {
    static constexpr int32_t kBeforeLid = -1;
    int32_t reactionSteps = 0;
    std::optional<size_t> piece;
    int32_t cutSteps = 0;

    // Plans that cut the same piece at the same step after the lid end alike: before the lid opens
    // the balls lie still in the container, so the wait before the tap shifts the play and changes
    // nothing in it.
    bool SameOutcome(const PlayPlan& other) const { return piece == other.piece && (!piece || cutSteps == other.cutSteps); }
};

class SimulatedPlayer {
public:
    SimulatedPlayer(const SimulatedPlayerSettings& settings, uint32_t seed);

    // `hinted`: the level's first-time hint shows the first piece being cut.
    PlayPlan Draw(const std::vector<PieceInView>& pieces, bool hinted);

    // The chance that a first look picks each piece, in the pieces' order; they sum to 1 (none
    // for no pieces).
    std::vector<double> PieceChances(const std::vector<PieceInView>& pieces) const;

private:
    double Uniform();
    double Normal();
    int32_t Steps(double seconds) const;

    const SimulatedPlayerSettings& settings_;
    std::mt19937 random_;
};
