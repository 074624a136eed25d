#pragma once
// One random player, for the monkey run: from a seed, the ads the game runs with, the progress it
// starts from, and a script of what the player does (presses on every screen's buttons, taps at
// random points and quick double taps, the back key, the app paused or losing focus, waits, ads
// closed early and late), ending with a plain rescue: close any ad, press through to the home
// screen, press play, and wait a minute of game time for the level to start.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// How the run's ads answer: the simulated ads of the developer setting, or the local ad network
// with one of the faults it can play (the names of its `fault` setting).
enum class MonkeyAds { Simulated, None, RewardTwice, RewardAfterClose, RewardNever, CloseWithoutShow, DisplayFails };
constexpr int kMonkeyAdSetups = 7;
std::string_view MonkeyAdsName(MonkeyAds ads);

// What the store holds before the game starts.
struct MonkeyStart {
    bool policyAccepted = false;
    int32_t levelIndex = 0;
    int32_t balance = 0;
    int32_t rewardProgress = 0;  // of 100: near the top, a won level opens the reward screen
};

class MonkeyScript {
public:
    // The same seed gives the same player. The ads go round the setups with the seed, so
    // consecutive seeds cover every one.
    static MonkeyScript Generate(uint64_t seed);

    uint64_t seed = 0;
    MonkeyAds ads = MonkeyAds::None;
    MonkeyStart start;
    nlohmann::json actions = nlohmann::json::array();  // the script, as `gatefall --script` reads it
    size_t rescueFrom = 0;                             // index of the rescue's first action

    // Game seconds the rescue waits after its play press for the level to start.
    static constexpr double kRescueWaitSeconds = 60;
};
