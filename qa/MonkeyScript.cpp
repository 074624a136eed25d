#include "qa/MonkeyScript.h"

#include <array>
#include <cmath>
#include <random>

namespace {

// Every button of every screen (the paths scripts may rely on), the course's lid, and the close
// button of a full-screen ad.
constexpr std::array kPressPaths = {
    "UI/Policy/Accept", "UI/Policy/PolicyLink", "UI/Policy/TermsLink",
    "UI/Home/Play", "UI/Home/Settings", "UI/Home/Collection",
    "UI/Level/Back",
    "UI/Settings/PolicyLink", "UI/Settings/TermsLink", "UI/Settings/Social/Twitter", "UI/Settings/Social/Facebook",
    "UI/Settings/Social/Instagram", "UI/Settings/Close",
    "UI/Curtain",
    "UI/Summary/Continue/Button", "UI/Summary/Multiply/Button", "UI/Summary/Decline/Button",
    "UI/Revive/Buttons/Ad", "UI/Revive/Buttons/Currency", "UI/Revive/Buttons/Decline", "UI/Revive/Buttons/Close",
    "UI/Reward/ClaimAd/Button", "UI/Reward/Claim/Button", "UI/Reward/Decline/Button",
    "UI/Currency/Gain",
    "UI/FakeAds/Rewarded/Watched", "UI/FakeAds/Rewarded/Skipped", "UI/FakeAds/Rewarded/NotReady",
    "UI/FakeAds/Interstitial/Close",
    "Level/Start/Lid", "Overlay/Close"};

constexpr std::array kToggles = {"UI/Settings/Music", "UI/Settings/Sound", "UI/Settings/Vibration"};

// The buttons that ask for a rewarded ad: pressed in pairs within a quarter second, they are
// what a quick double tap on a panel still fading in does.
constexpr std::array kAdButtons = {"UI/Summary/Multiply/Button", "UI/Revive/Buttons/Ad", "UI/Reward/ClaimAd/Button",
                                   "UI/Currency/Gain"};

// The plain way on from each screen a player may be left on, in the order the screens come.
constexpr std::array kGoOn = {"UI/Policy/Accept", "UI/Settings/Close", "UI/Level/Back", "UI/Revive/Buttons/Decline",
                              "UI/Summary/Continue/Button", "UI/Reward/Claim/Button", "UI/Curtain"};

constexpr double kScreenWidth = 540, kScreenHeight = 960;
// Longer than any ad's countdown (the rewarded one's is 10 s).
constexpr double kAdCountdownSeconds = 11;
// Longer than any screen takes to show its buttons after it opens.
constexpr double kScreenSettleSeconds = 3;

class MonkeyPlayer {
public:
    explicit MonkeyPlayer(uint64_t seed) : random_(seed) {}

    nlohmann::json Press(const std::string& path) const { return {{"do", "press"}, {"path", path}}; }
    nlohmann::json WaitFrames(int frames) const { return {{"do", "wait"}, {"frames", frames}}; }
    nlohmann::json WaitSeconds(double seconds) const { return {{"do", "wait"}, {"seconds", seconds}}; }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    template <class List>
    std::string Any(const List& list) { return list[static_cast<size_t>(Between(0, static_cast<int>(list.size()) - 1))]; }
    nlohmann::json Point() { return {std::round(Uniform(0, kScreenWidth - 1)), std::round(Uniform(0, kScreenHeight - 1))}; }

    // One thing a player does, or a few that belong together.
    void Act(nlohmann::json& out) {
        switch (Between(0, 13)) {
            case 0: case 1: case 2: out.push_back(Press(Any(kPressPaths))); break;
            case 3:  // a level played: the lid opened, then some time for the balls
                out.push_back(Press("UI/Home/Play"));
                out.push_back(WaitSeconds(Uniform(0.5, 2)));
                out.push_back(Press("Level/Start/Lid"));
                out.push_back(WaitSeconds(Uniform(2, 10)));
                break;
            case 4:  // two presses within a quarter second
                out.push_back(Press(Between(0, 1) ? Any(kAdButtons) : Any(kPressPaths)));
                out.push_back(WaitFrames(Between(0, 14)));
                out.push_back(Press(Between(0, 1) ? Any(kAdButtons) : Any(kPressPaths)));
                break;
            case 5: out.push_back({{"do", "tap"}, {"at", Point()}}); break;
            case 6: {  // a quick double tap at one point
                const nlohmann::json at = Point();
                out.push_back({{"do", "tap"}, {"at", at}});
                out.push_back(WaitFrames(Between(0, 12)));
                out.push_back({{"do", "tap"}, {"at", at}});
                break;
            }
            case 7: out.push_back({{"do", "back"}}); break;
            case 8: {  // into the background and back, or away and back to the app
                const char* what = Between(0, 1) ? "pause" : "focus";
                out.push_back({{"do", what}, {"value", std::string(what) == "pause"}});
                out.push_back(WaitSeconds(Uniform(0, 3)));
                out.push_back({{"do", what}, {"value", std::string(what) != "pause"}});
                break;
            }
            case 9: out.push_back(Between(0, 1) ? WaitFrames(Between(1, 30)) : WaitSeconds(Uniform(0.5, 6))); break;
            case 10:  // an ad closed early or late
                out.push_back(WaitSeconds(Uniform(0, 2 * kAdCountdownSeconds)));
                out.push_back(Press("Overlay/Close"));
                break;
            case 11: out.push_back({{"do", "toggle"}, {"path", Any(kToggles)}}); break;
            case 12:
                out.push_back({{"do", "drag"}, {"from", Point()}, {"to", Point()}, {"seconds", Uniform(0.05, 0.6)}});
                break;
            default: out.push_back(Press(Any(kAdButtons))); break;
        }
    }

    // Close any ad, press through to the home screen (the back key too), press play, wait.
    void Rescue(nlohmann::json& out) const {
        out.push_back(WaitSeconds(kAdCountdownSeconds));
        CloseAds(out);
        // Twice: a screen may open another (the summary the reward screen). The way to the home
        // screen passes the level's curtain, after which an interstitial may come up.
        for (int round = 0; round < 2; ++round) {
            out.push_back({{"do", "back"}});
            out.push_back(WaitSeconds(kScreenSettleSeconds));
            for (const char* goOn : kGoOn) {
                out.push_back(Press(goOn));
                out.push_back(WaitSeconds(kScreenSettleSeconds));
            }
            out.push_back(WaitSeconds(kAdCountdownSeconds - kScreenSettleSeconds));
            CloseAds(out);
        }
        out.push_back(Press("UI/Home/Play"));
        out.push_back(WaitSeconds(MonkeyScript::kRescueWaitSeconds));
    }

    // The close button of a full-screen ad, and the simulated ads' plain ways out.
    void CloseAds(nlohmann::json& out) const {
        for (const char* close : {"Overlay/Close", "UI/FakeAds/Rewarded/Skipped", "UI/FakeAds/Interstitial/Close"}) {
            out.push_back(Press(close));
            out.push_back(WaitSeconds(1));
        }
    }

    std::mt19937_64 random_;
};

}  // namespace

std::string_view MonkeyAdsName(MonkeyAds ads) {
    static constexpr std::array<std::string_view, kMonkeyAdSetups> kNames = {
        "Simulated", "None", "RewardTwice", "RewardAfterClose", "RewardNever", "CloseWithoutShow", "DisplayFails"};
    return kNames[static_cast<size_t>(ads)];
}

MonkeyScript MonkeyScript::Generate(uint64_t seed) {
    MonkeyScript script;
    script.seed = seed;
    script.ads = static_cast<MonkeyAds>(seed % kMonkeyAdSetups);
    MonkeyPlayer player(seed);
    // Half start as a new player; the others somewhere in the game, often a level short of the
    // reward screen and with or without the price of a revive.
    if (player.Between(0, 1)) {
        script.start = {.policyAccepted = true, .levelIndex = player.Between(0, 6), .balance = player.Between(0, 3) * 150,
                        .rewardProgress = player.Between(0, 1) ? 95 : player.Between(0, 90)};
    }
    script.actions.push_back(player.WaitFrames(2));
    const int acts = player.Between(15, 60);
    for (int i = 0; i < acts; ++i) player.Act(script.actions);
    // Whatever the player did, the app comes back to the front for the rescue.
    script.actions.push_back({{"do", "pause"}, {"value", false}});
    script.actions.push_back({{"do", "focus"}, {"value", true}});
    script.rescueFrom = script.actions.size();
    player.Rescue(script.actions);
    return script;
}
