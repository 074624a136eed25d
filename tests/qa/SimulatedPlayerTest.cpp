// The validator's simulated players, with the seed fixed, on two small levels: one that most
// players win by cutting its rope whenever they get to it, and one that only a cut made while the
// balls roll over the door wins (an early cut or none lose). Their figures are pinned, so that a
// change to the player model or its settings shows here; the worker processes give the figures of
// one process. Beside them the pass rate's interval and the order in which pieces are noticed.
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "engine/core/Errors.h"
#include "qa/LevelValidator.h"
#include "qa/QaTypes.h"
#include "qa/SimulatedPlayer.h"
#include "tests/qa/LevelAssets.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct PinnedLevel {
    const char* asset;
    int32_t wins;  // of 200
    bool timingMatters;
    const char* winningCuts;
    const char* losingCuts;
};

void PrintTo(const PinnedLevel& c, std::ostream* os) { *os << c.asset; }

class SimulatedPlayers : public testing::TestWithParam<PinnedLevel> {
protected:
    SimulatedPlayers() {
        gatefall::RegisterAllTypes();
        RegisterQaTypes();
        assets.UseLevels(Json::array({GetParam().asset}));
    }

    LevelReport Validate(int workers) const {
        ValidatorOptions options;
        options.runtime.assets = assets.Path();
        options.runtime.seed = 7;
        options.addSystems = gatefall::AddGameSystems;
        options.workers = workers;
        return ValidateLevels(options, {{0, GetParam().asset}}).front();
    }

    LevelAssets assets;
};

TEST_P(SimulatedPlayers, WinAsOftenAsPinnedWithTheSeedFixed) {
    const LevelReport report = Validate(3);
    const PassRate rate = report.Rate();
    EXPECT_EQ(rate.plays, 200);
    EXPECT_EQ(rate.wins, GetParam().wins);
    EXPECT_TRUE(report.Winnable());
    EXPECT_TRUE(report.CanBeLost());
    EXPECT_EQ(report.TimingMatters(), GetParam().timingMatters);
    EXPECT_EQ(report.WinningCuts(), GetParam().winningCuts);
    EXPECT_EQ(report.LosingCuts(), GetParam().losingCuts);
    // Every player is counted once, in one of the plays that stand for the alike.
    int32_t players = 0;
    for (const TimedTrial& timed : report.timedTrials) players += timed.players;
    EXPECT_EQ(players, 200);

    const LevelReport alone = Validate(1);
    EXPECT_EQ(alone.Rate().wins, rate.wins);
    ASSERT_EQ(alone.timedTrials.size(), report.timedTrials.size());
    for (size_t i = 0; i < alone.timedTrials.size(); ++i) {
        EXPECT_EQ(alone.timedTrials[i].result.landed, report.timedTrials[i].result.landed) << i;
        EXPECT_EQ(alone.timedTrials[i].result.Outcome(), report.timedTrials[i].result.Outcome()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FixtureLevels, SimulatedPlayers,
    testing::Values(PinnedLevel{"levels/easy-cut-wins.json", 174, true, "cut Level/Door/Rope", "no cut"},
                    PinnedLevel{"levels/late-cut-wins.json", 75, true, "cut Level/Door/Rope in time", "no cut, cut Level/Door/Rope"}),
    [](const testing::TestParamInfo<PinnedLevel>& info) { return info.index == 0 ? "Easy" : "OnlyALateCut"; });

struct IntervalCase {
    int32_t wins, plays;
    double estimate, low, high;
};

TEST(PassRateInterval, IsTheWilsonScoreInterval) {
    for (const IntervalCase& c : {IntervalCase{0, 0, 0.0, 0.0, 1.0}, IntervalCase{0, 10, 0.0, 0.0, 0.2775},
                                  IntervalCase{10, 10, 1.0, 0.7225, 1.0}, IntervalCase{5, 10, 0.5, 0.2366, 0.7634},
                                  IntervalCase{180, 200, 0.9, 0.8506, 0.9343}, IntervalCase{1, 200, 0.005, 0.0009, 0.0277}}) {
        const PassRate rate{c.wins, c.plays};
        EXPECT_NEAR(rate.Estimate(), c.estimate, 1e-9) << c.wins << "/" << c.plays;
        EXPECT_NEAR(rate.Low(), c.low, 1e-4) << c.wins << "/" << c.plays;
        EXPECT_NEAR(rate.High(), c.high, 1e-4) << c.wins << "/" << c.plays;
    }
}

// A first look finds the pieces on the first screen from the top down, then those below it.
TEST(SimulatedPlayerChoice, GoesForThePiecesSeenFirstMostOften) {
    SimulatedPlayerSettings settings;
    settings.laterPieceWeight = 0.5f;
    settings.offScreenWeight = 0.5f;
    const SimulatedPlayer player(settings, 1);
    const std::vector<PieceInView> pieces = {{"Low", true, -2}, {"Below", false, -12}, {"High", true, 1}};
    // Weights 1 (High), 0.5 (Low), 0.25 x 0.5 (Below), out of 1.625.
    EXPECT_THAT(player.PieceChances(pieces),
                testing::ElementsAre(testing::DoubleNear(0.5 / 1.625, 1e-9), testing::DoubleNear(0.125 / 1.625, 1e-9),
                                     testing::DoubleNear(1 / 1.625, 1e-9)));
    EXPECT_TRUE(player.PieceChances({}).empty());
}

TEST(SimulatedPlayerSettingsFile, ABadValueNamesItsField) {
    gatefall::RegisterAllTypes();
    RegisterQaTypes();
    LevelAssets assets;
    assets.Write("qa/simulated-player.json", R"({"type": "SimulatedPlayerSettings", "fields": {"noCutChance": 1.5}})");
    assets.UseLevels(Json::array({"levels/easy-cut-wins.json"}));
    ValidatorOptions options;
    options.runtime.assets = assets.Path();
    options.addSystems = gatefall::AddGameSystems;
    try {
        ValidateLevels(options, {{0, "levels/easy-cut-wins.json"}});
        ADD_FAILURE() << "the bad settings were taken";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "qa/simulated-player.json");
        EXPECT_EQ(error.Place(), "fields.noCutChance");
        EXPECT_THAT(error.Problem(), testing::HasSubstr("found 1.5"));
    }
}

}  // namespace
