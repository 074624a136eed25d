/*
 * Turns random numbers into the plan of one play: how long the player waits before the tap, which
 * rope piece the swipe goes for and at which step it lands. Draw takes its numbers in a fixed
 * order, then gets the odds of each piece from PieceChances and rounds the moments to whole steps.
 * A plan depends on the seed and on the plans drawn before it, because they share one generator.
 */
#include "qa/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

// Keeps a reference to the settings, so they have to outlive the player.
SimulatedPlayer::SimulatedPlayer(const SimulatedPlayerSettings& settings, uint32_t seed) : settings_(settings), random_(seed) {}

// Drawn from the generator's raw numbers, which the standard fixes, so that one seed gives the
// same plays with every standard library.
double SimulatedPlayer::Uniform() { return (static_cast<double>(random_()) + 0.5) / 4294967296.0; }

// Box-Muller: two uniform numbers make one standard normal value. Uniform never returns 0, which
// keeps the logarithm finite.
double SimulatedPlayer::Normal() {
    const double u = Uniform();
    const double v = Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

// Negative moments count as 0 and the rest go to the nearest step: 0.7 s at a step of 0.25 is 2.8,
// so 3.
int32_t SimulatedPlayer::Steps(double seconds) const {
    return static_cast<int32_t>(std::lround(std::max(0.0, seconds) / settings_.timingStep));
}

std::vector<double> SimulatedPlayer::PieceChances(const std::vector<PieceInView>& pieces) const {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (pieces[a].onFirstScreen != pieces[b].onFirstScreen) return pieces[a].onFirstScreen;
        return pieces[a].height > pieces[b].height;
    });
    std::vector<double> chances(pieces.size(), 0.0);
    double weight = 1.0;
    double total = 0.0;
    for (size_t rank = 0; rank < order.size(); ++rank) {
        const PieceInView& piece = pieces[order[rank]];
        chances[order[rank]] = weight * (piece.onFirstScreen ? 1.0 : settings_.offScreenWeight);
        total += chances[order[rank]];
        weight *= settings_.laterPieceWeight;
    }
    // The total is 0 for no pieces, and also when all are off screen with a weight of 0; the
    // chances then stay 0.
    if (total > 0)
        for (double& chance : chances) chance /= total;
    return chances;
}

PlayPlan SimulatedPlayer::Draw(const std::vector<PieceInView>& pieces, bool hinted) {
    PlayPlan plan;
    plan.reactionSteps = Steps(std::max<double>(0.2, settings_.reactionSeconds + settings_.reactionSpread * Normal()));
    // Every draw takes the same numbers whatever the level offers, so that one play's choices do
    // not shift the next play's.
    const bool cuts = Uniform() >= (hinted ? settings_.hintedNoCutChance : settings_.noCutChance);
    const bool first = Uniform() < (hinted ? settings_.hintedCutFirstChance : settings_.cutFirstChance);
    const double pick = Uniform();
    double cutAt = settings_.cutSeconds + settings_.cutSpread * Normal();
    const bool late = Uniform() < settings_.lateChance;
    const double lateBy = settings_.lateMinSeconds + (settings_.lateMaxSeconds - settings_.lateMinSeconds) * Uniform();
    // Raised to 0 first, so that a negative draw does not eat into the delay.
    if (late) cutAt = std::max(0.0, cutAt) + lateBy;
    // Counts only the misses before the first hit: miss, hit, miss gives 1. Swipes after a hit are
    // still drawn, to keep the count of numbers per play fixed.
    int32_t misses = 0;
    for (int32_t swipe = 0; swipe < settings_.swipes; ++swipe)
        if (std::abs(settings_.aimSpread * Normal()) > settings_.ropeReach && misses == swipe) ++misses;
    if (!cuts || pieces.empty() || misses == settings_.swipes) return plan;

    const std::vector<double> chances = PieceChances(pieces);
    double sum = 0.0;
    // The last piece stands when rounding leaves the sum of the chances at or below the pick.
    plan.piece = hinted ? 0 : pieces.size() - 1;
    for (size_t i = 0; i < chances.size() && !hinted; ++i) {
        sum += chances[i];
        if (pick < sum) {
            plan.piece = i;
            break;
        }
    }
    // A player who misses before the lid goes on with the lid and tries again after it.
    plan.cutSteps = first && misses == 0 ? PlayPlan::kBeforeLid
                                         : Steps((first ? 0.0 : std::max(0.0, cutAt)) + misses * settings_.retrySeconds);
    // With the defaults, a cut at 0.8 s after one miss lands at 1.4 s, which is 5.6 steps, so 6.
    return plan;
}
