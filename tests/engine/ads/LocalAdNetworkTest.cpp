// The local ad network on real time: start-up with its own key only, loads that take their time
// and fill at the set rate, the full-screen ad with its countdown and close button (pointer and
// back key), the game cut off from input meanwhile, the order of its notifications, the faults it
// plays for testing, and the mediation debugger.
#include "engine/ads/LocalAdNetwork.h"
#include "engine/ads/OverlayCloseButton.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays a LocalAdNetwork through a test runtime, moving time on with Seconds and Frames and
// feeding it injected taps and back keys. The fixture subscribes to the network's notifications
// and writes them into one list of strings, so a test checks what was notified, how often and in
// which order. Most tests follow one path: start, wait out the start-up time, load, wait out the
// load time, show, then close. The fault tests run that path from a table, and the picture tests
// add a platform and a renderer to read pixels from a screenshot.
constexpr const char* kKey = "local-test-key";
constexpr const char* kInterstitial = "00000000000000a1";
constexpr const char* kRewarded = "00000000000000b2";

// The four times all differ, and the tests wait just short of them or just past them: 0.4 s and
// 0.6 s around a start-up of 0.5 s, 0.9 s and 1.1 s around a load of 1 s. Changing a time here
// means changing those waits too. A fillRate of 1 makes a load succeed and 0 makes it fail, so no
// test depends on chance.
std::shared_ptr<LocalAdNetworkSettings> Settings(LocalAdFault fault = LocalAdFault::None, float fillRate = 1) {
    auto settings = std::make_shared<LocalAdNetworkSettings>();
    settings->sdkKey = kKey;
    settings->units = {{kInterstitial, AdFormat::Interstitial}, {kRewarded, AdFormat::Rewarded}};
    settings->initSeconds = 0.5f;
    settings->loadSeconds = 1;
    settings->fillRate = fillRate;
    settings->interstitialSeconds = 2;
    settings->rewardedSeconds = 3;
    settings->fault = fault;
    return settings;
}

class LocalAdNetworkTest : public testing_support::RuntimeFixture {
protected:
    // Screen is reached through static calls, so its state would outlast this fixture and reach
    // the next test.
    ~LocalAdNetworkTest() override { Screen::ResetToDefault(); }

    // The network after the input system, as in the game, and a client that writes down every
    // notification ("reward", "hidden Rewarded", "load-failed Interstitial 204", ...).
    LocalAdNetwork& Start(std::shared_ptr<LocalAdNetworkSettings> settings, const std::string& key = kKey) {
        Rt().AddSystem<InputSystem>();
        network = &Rt().AddSystem<LocalAdNetwork>(std::move(settings));
        EXPECT_EQ(AdMediationSdk::Current(), network);
        // The subscriptions are made before SetSdkKey and Initialize below, so that no
        // notification can come before there is someone to write it down.
        network->SubscribeInitialized([this](const SdkConfiguration&) { heard.push_back("initialized"); });
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            // The lambdas copy this string, because they are called long after the loop variable
            // is gone.
            const std::string name(EnumName(format));
            network->SubscribeLoadFailed(format, [this, name](const std::string&, const AdErrorInfo& error) {
                heard.push_back("load-failed " + name + " " + std::to_string(error.code));
            });
            network->SubscribeHidden(format, [this, name](const std::string&, const AdInfo&) { heard.push_back("hidden " + name); });
            network->SubscribeDisplayFailed(format, [this, name](const std::string&, const AdErrorInfo&, const AdInfo&) {
                heard.push_back("display-failed " + name);
            });
        }
        // This entry ends with the placement given to Show, not with the format, so it also proves
        // that the placement travels through to the reward: showing with "Revive" gives "reward
        // Revive".
        network->SubscribeReceivedReward([this](const std::string&, const AdReward&, const AdInfo& info) {
            heard.push_back("reward " + info.placement);
        });
        network->SetSdkKey(key);
        network->Initialize();
        return *network;
    }
    // Up and with both ads loaded.
    LocalAdNetwork& StartLoaded(LocalAdFault fault = LocalAdFault::None) {
        // 0.6 s passes the start-up time of 0.5 s, and 1.1 s passes the load time of 1 s for both
        // ads together, as they load side by side. The list is then cleared of "initialized", so a
        // test sees only what its own Show causes.
        Start(Settings(fault));
        Seconds(0.6f);
        network->Load(AdFormat::Interstitial, kInterstitial);
        network->Load(AdFormat::Rewarded, kRewarded);
        Seconds(1.1f);
        heard.clear();
        return *network;
    }
    // Taps the middle of the close button as placed for the current screen size. It does not check
    // that anything closed, so a test can also use it while the button must not work.
    void TapClose() {
        const glm::vec2 at = OverlayCloseButton::Centre(Screen::Size());
        Input::InjectPointerDown(at);
        Input::InjectPointerUp(at);
        Frames(2);
    }
    void Back() {
        Input::InjectBackKey();
        Frames(1);
    }

    // Set by Start and null before it. The runtime owns the system, so this pointer must not be
    // deleted.
    LocalAdNetwork* network = nullptr;
    // Notifications in order of arrival. Tests compare the whole list, so an extra or repeated one
    // fails them as well as a missing one.
    std::vector<std::string> heard;
};

// The two waits add up to 0.6 s and so enclose the 0.5 s start-up time: nothing at 0.4 s, exactly
// one notification after it.
TEST_F(LocalAdNetworkTest, StartsAfterItsTimeWithItsOwnKey) {
    Start(Settings());
    Seconds(0.4f);
    EXPECT_FALSE(network->IsInitialized());
    EXPECT_THAT(heard, IsEmpty());
    Seconds(0.2f);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_THAT(heard, ElementsAre("initialized"));
}

TEST_F(LocalAdNetworkTest, AnotherKeyNeverStartsItAndIsReportedOnce) {
    Start(Settings(), "someone-elses-key");
    // Start has already called Initialize once. This second call shows that the warning about the
    // key is given once and not for each attempt.
    network->Initialize();
    Seconds(5);
    EXPECT_FALSE(network->IsInitialized());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // A load on a network that never started still gets an answer, a failure with its own code, so
    // a caller waiting for the outcome is not left hanging.
    network->Load(AdFormat::Rewarded, kRewarded);
    Seconds(1.1f);
    EXPECT_THAT(heard, ElementsAre("load-failed Rewarded -5601"));
}

TEST_F(LocalAdNetworkTest, ALoadTakesItsTimeThenTheAdIsReady) {
    Start(Settings());
    Seconds(0.6f);
    network->Load(AdFormat::Rewarded, kRewarded);
    Seconds(0.9f);
    EXPECT_FALSE(network->IsReady(AdFormat::Rewarded, kRewarded));
    Seconds(0.2f);
    EXPECT_TRUE(network->IsReady(AdFormat::Rewarded, kRewarded));
    // IsReady looks at the format as well as the unit: the same unit id that was ready on the line
    // above is not ready when asked for as an interstitial.
    EXPECT_FALSE(network->IsReady(AdFormat::Interstitial, kRewarded)) << "a rewarded unit is no interstitial";
}

// With a fill rate of 0 the failure arrives only after the load time, as a success would. At 0.9 s
// the list holds no failure yet, and at 1.1 s it does.
TEST_F(LocalAdNetworkTest, ALoadThatDoesNotFillNotifiesLoadFailedAfterItsTime) {
    Start(Settings(LocalAdFault::None, 0));
    Seconds(0.6f);
    network->Load(AdFormat::Interstitial, kInterstitial);
    Seconds(0.9f);
    EXPECT_THAT(heard, ElementsAre("initialized"));
    Seconds(0.2f);
    EXPECT_THAT(heard, ElementsAre("initialized", "load-failed Interstitial 204"));
    EXPECT_FALSE(network->IsReady(AdFormat::Interstitial, kInterstitial));
}

TEST_F(LocalAdNetworkTest, AUnitOfTheWrongFormatNeverLoadsAndIsReportedOnce) {
    Start(Settings());
    Seconds(0.6f);
    heard.clear();
    // Each of the three loads must notify its own failure, while the log gets one warning for all
    // of them. The 1.1 s wait lets each load finish before the next begins.
    for (int i = 0; i < 3; ++i) {
        network->Load(AdFormat::Interstitial, kRewarded);
        Seconds(1.1f);
    }
    EXPECT_THAT(heard, ElementsAre("load-failed Interstitial -5602", "load-failed Interstitial -5602",
                                   "load-failed Interstitial -5602"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("is a Rewarded unit", LogLevel::Warning));
}

TEST_F(LocalAdNetworkTest, ARewardedAdPaysWhenItsCountdownEndsAndClosesOnlyAfterIt) {
    StartLoaded();
    network->Show(AdFormat::Rewarded, kRewarded, "Revive");
    EXPECT_TRUE(network->Overlay().IsOpen());
    EXPECT_FALSE(network->IsReady(AdFormat::Rewarded, kRewarded)) << "a shown ad is used up";
    // Neither the close button nor the back key work during the countdown.
    TapClose();
    Back();
    // Together with the few frames run by the tap and the back key this stays below the 3 s
    // countdown, and the 0.6 s further down carries it past the end. The reward therefore comes
    // from the countdown and not from closing, which happens only afterwards.
    Seconds(2.5f);
    EXPECT_TRUE(network->Overlay().IsOpen());
    EXPECT_FALSE(network->Overlay().Closable());
    EXPECT_THAT(heard, IsEmpty());
    Seconds(0.6f);
    EXPECT_TRUE(network->Overlay().Closable());
    EXPECT_THAT(heard, ElementsAre("reward Revive"));
    Back();
    EXPECT_FALSE(network->Overlay().IsOpen());
    EXPECT_THAT(heard, ElementsAre("reward Revive", "hidden Rewarded"));
}

// Behind the ad the world stands still; the ad's own countdown stands still while the app is in
// the background; a countdown of 0 s pays at once.
TEST_F(LocalAdNetworkTest, TheWorldIsHeldWhileAnAdIsUpAndItsCountdownWaitsForAPausedApp) {
    StartLoaded();
    network->Show(AdFormat::Rewarded, kRewarded, "Revive");
    Frames(1);
    EXPECT_TRUE(Rt().WorldHeld());
    Rt().SetApplicationPaused(true);
    // At 60 frames a second these 300 frames make 5 s, more than the ad's 3 s, so a countdown that
    // kept running would have paid by now. After the resume the full 3 s are still needed.
    Frames(5 * 60);
    EXPECT_THAT(heard, IsEmpty()) << "the countdown ran in the background";
    Rt().SetApplicationPaused(false);
    Seconds(3.1f);
    EXPECT_THAT(heard, ElementsAre("reward Revive"));
    Back();
    EXPECT_FALSE(Rt().WorldHeld());
}

TEST_F(LocalAdNetworkTest, ARewardedAdOfNoSecondsPaysAtOnceAndThenCloses) {
    auto settings = Settings();
    // Changed before Start hands the settings to the network. With no countdown to wait for, one
    // frame is enough for the reward, and the close still comes as a separate step after it.
    settings->rewardedSeconds = 0;
    Start(settings);
    Seconds(0.6f);
    network->Load(AdFormat::Rewarded, kRewarded);
    Seconds(1.1f);
    heard.clear();
    network->Show(AdFormat::Rewarded, kRewarded, "Revive");
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("reward Revive"));
    EXPECT_TRUE(network->Overlay().Closable());
    Back();
    EXPECT_THAT(heard, ElementsAre("reward Revive", "hidden Rewarded"));
}

TEST_F(LocalAdNetworkTest, TheGameGetsNoInputWhileAnAdIsOnScreen) {
    StartLoaded();
    network->Show(AdFormat::Interstitial, kInterstitial, "LevelTransition");
    Frames(1);
    // This finger and the back key are injected while the ad is up, and the next frame must show
    // the game neither of them. The press is repeated after the close to prove that input comes
    // back.
    Input::InjectPointerDown({100, 100});
    Input::InjectBackKey();
    Frames(1);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::BackKeyDown());
    Seconds(2.1f);
    TapClose();
    EXPECT_THAT(heard, ElementsAre("hidden Interstitial"));
    Input::InjectPointerDown({100, 100});
    Frames(1);
    EXPECT_TRUE(Input::PointerDown());
}

// A component that notes a finger going down on its object.
class Touched : public Component {
    GF_TYPE(Touched, Component)
public:
    // Presses that reached the object. The test sets it back to 0 after each cover, so each one is
    // counted from zero.
    int downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
};

// Whatever covers the game, a scripted press of a game object is refused as a finger's is, and
// goes through again once the cover is closed.
TEST_F(LocalAdNetworkTest, ScriptedPressesOfTheGameAreRefusedUnderTheAdAndTheDebugger) {
    // Each row says how to put a cover over the game and how long to wait before a tap can close
    // it: 2.1 s for the interstitial's 2 s countdown, nothing for the debugger.
    const struct {
        const char* name;
        std::function<void(LocalAdNetwork&)> open;
        float closableAfter;
    } covers[] = {
        {"interstitial", [](LocalAdNetwork& n) { n.Show(AdFormat::Interstitial, kInterstitial, "LevelTransition"); }, 2.1f},
        {"mediation debugger", [](LocalAdNetwork& n) { n.ShowMediationDebugger(); }, 0.0f},
    };
    StartLoaded();
    auto* touched = ActiveScene().CreateGameObject("Lid")->AddComponent<Touched>();
    for (const auto& cover : covers) {
        SCOPED_TRACE(cover.name);
        EXPECT_FALSE(Input::ModalLayerUp());
        cover.open(*network);
        EXPECT_TRUE(Input::ModalLayerUp()) << "at once, before the next frame";
        Frames(1);
        EXPECT_TRUE(Input::ModalLayerUp());
        // A refused press must both return false and leave the component uncalled. The same press
        // after the close returns true and raises the count to 1, so the refusal came from the
        // cover and not from the object.
        EXPECT_FALSE(InputSystem::PressObject(touched->GetGameObject()));
        EXPECT_EQ(touched->downs, 0);
        Seconds(cover.closableAfter);
        TapClose();
        EXPECT_FALSE(Input::ModalLayerUp());
        EXPECT_TRUE(InputSystem::PressObject(touched->GetGameObject()));
        EXPECT_EQ(touched->downs, 1);
        // Puts the start conditions back for the next cover. A shown ad is used up, so the
        // interstitial is loaded again, and the rows can stand in any order.
        touched->downs = 0;
        network->Load(AdFormat::Interstitial, kInterstitial);
        Seconds(1.1f);
    }
}

// One fault and what it must lead to: heard is the complete list of notifications in order, and
// shown tells whether the overlay is open right after Show.
struct FaultCase {
    const char* name;
    LocalAdFault fault;
    AdFormat format;
    std::vector<std::string> heard;
    bool shown;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LocalAdFaultTest : public LocalAdNetworkTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(LocalAdFaultTest, NotifiesAsTheFaultPlays) {
    StartLoaded(GetParam().fault);
    const char* unit = GetParam().format == AdFormat::Rewarded ? kRewarded : kInterstitial;
    network->Show(GetParam().format, unit, "Reward");
    EXPECT_EQ(network->Overlay().IsOpen(), GetParam().shown);
    // Longer than both countdowns, 2 s and 3 s, so the tap can close whichever ad is up. For the
    // faults that show no ad the overlay is already closed and the tap must add nothing to the
    // list.
    Seconds(3.1f);
    TapClose();
    EXPECT_EQ(heard, GetParam().heard);
    EXPECT_FALSE(network->Overlay().IsOpen());
}

// The placement in these runs is "Reward", hence entries such as "reward Reward". RewardAfterClose
// and None hold the same two entries and differ only in their order, which the comparison of whole
// lists tells apart.
INSTANTIATE_TEST_SUITE_P(
    Faults, LocalAdFaultTest,
    testing::Values(FaultCase{"None", LocalAdFault::None, AdFormat::Rewarded, {"reward Reward", "hidden Rewarded"}, true},
                    FaultCase{"Interstitial", LocalAdFault::None, AdFormat::Interstitial, {"hidden Interstitial"}, true},
                    FaultCase{"RewardTwice", LocalAdFault::RewardTwice, AdFormat::Rewarded,
                              {"reward Reward", "reward Reward", "hidden Rewarded"}, true},
                    FaultCase{"RewardAfterClose", LocalAdFault::RewardAfterClose, AdFormat::Rewarded,
                              {"hidden Rewarded", "reward Reward"}, true},
                    FaultCase{"RewardNever", LocalAdFault::RewardNever, AdFormat::Rewarded, {"hidden Rewarded"}, true},
                    FaultCase{"CloseWithoutShow", LocalAdFault::CloseWithoutShow, AdFormat::Rewarded, {"hidden Rewarded"}, false},
                    FaultCase{"DisplayFails", LocalAdFault::DisplayFails, AdFormat::Rewarded, {"display-failed Rewarded"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdNetworkTest, AShowWithNothingLoadedFailsToDisplay) {
    Start(Settings());
    Seconds(0.6f);
    heard.clear();
    // The failure is held back until the next frame, so a caller is never notified in the middle
    // of its own call to Show.
    network->Show(AdFormat::Rewarded, kRewarded, "Revive");
    EXPECT_THAT(heard, IsEmpty()) << "never inside the call";
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("display-failed Rewarded"));
    EXPECT_FALSE(network->Overlay().IsOpen());
}

TEST_F(LocalAdNetworkTest, TheMediationDebuggerListsTheUnitsAndClosesOnTheBackKey) {
    Start(Settings());
    Seconds(0.6f);
    network->Load(AdFormat::Rewarded, kRewarded);
    network->ShowMediationDebugger();
    Frames(1);
    ASSERT_TRUE(network->Debugger().IsOpen());
    EXPECT_EQ(network->Debugger().SdkState(), "initialised");
    ASSERT_EQ(network->Debugger().Rows().size(), 2u);
    // The rows follow the order of units in Settings: row 0 is the interstitial, which nobody
    // loaded, and row 1 the rewarded unit. Row 1 goes from loading to ready below, so loads carry
    // on while the debugger is open.
    EXPECT_EQ(network->Debugger().Rows()[0].state, "not loaded");
    EXPECT_EQ(network->Debugger().Rows()[1].state, "loading");
    Seconds(1.1f);
    EXPECT_EQ(network->Debugger().Rows()[1].state, "ready");
    Back();
    EXPECT_FALSE(network->Debugger().IsOpen());
}

// The overlay as the player sees it: over the whole screen, its close button bright only once
// the countdown is over.
class LocalAdPictureTest : public LocalAdNetworkTest {
protected:
    void SetUp() override {
        platform = Platform::Create({.headless = true});
        // Reading pixels needs a real GL context. On a machine without one the test is skipped
        // rather than failed, and SetUp ends before the renderer is added.
        if (!platform->HasGraphics()) GTEST_SKIP() << "no GL ES 3.0 context: " << platform->GraphicsDescription();
        render = &Rt().AddSystem<RenderSystem>();
        GameObject* object = ActiveScene().CreateGameObject("Main Camera");
        object->SetTag(Camera::kMainCameraTag);
        auto* camera = object->AddComponent<Camera>();
        // Both ends of the background are the same black, so the empty scene reads 0 and anything
        // brighter comes from the overlay.
        camera->backgroundColor = camera->backgroundColorBottom = {0, 0, 0, 1};
    }
    // The fixture is torn down before the platform, because the render system draws with the
    // platform's graphics context. GoogleTest also calls this after a skip in SetUp.
    void TearDown() override {
        RuntimeFixture::TearDown();
        platform.reset();
    }
    // Brightness (0..255) of the screen pixel, origin bottom left.
    int Brightness(glm::vec2 at) {
        const auto file = folder.Path() / "frame.png";
        EXPECT_TRUE(render->SaveScreenshotNow(file));
        int w = 0, h = 0, channels = 0;
        stbi_uc* image = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
        EXPECT_NE(image, nullptr);
        if (!image) return -1;
        // The image's rows run from the top while the point counts from the bottom, so y is
        // flipped. In an image 100 wide and 50 high the point (10, 0) is in row 49, at byte (49 *
        // 100 + 10) * 4 = 19640. The factor is 4 because stbi_load was asked for four channels,
        // whatever the file holds.
        const stbi_uc* p = image + (static_cast<size_t>(h - 1 - static_cast<int>(at.y)) * w + static_cast<int>(at.x)) * 4;
        const int brightness = (p[0] + p[1] + p[2]) / 3;
        stbi_image_free(image);
        return brightness;
    }

    std::unique_ptr<Platform> platform;
    RenderSystem* render = nullptr;
    testing_support::TempFolder folder;
};

TEST_F(LocalAdPictureTest, CoversTheScreenAndLightsTheCloseButtonWhenItCanBeUsed) {
    StartLoaded();
    const glm::vec2 screen = Screen::Size();
    // Three quarters of the radius to the right of the centre: still on the button's disc, but
    // away from its middle.
    const glm::vec2 onDisc = OverlayCloseButton::Centre(screen) + glm::vec2(OverlayCloseButton::Radius(screen) * 0.75f, 0);
    EXPECT_EQ(Brightness(screen * 0.5f), 0) << "the black scene, before any ad";
    network->Show(AdFormat::Rewarded, kRewarded, "Revive");
    Frames(1);
    EXPECT_GT(Brightness({screen.x * 0.5f, screen.y * 0.25f}), 10) << "the ad's background over the scene";
    // Taken during the countdown, and lit after its 3 s are over. The two limits, below 160 and
    // above 200, leave a clear gap between them, so the change must be one a player can see.
    const int dim = Brightness(onDisc);
    Seconds(3.1f);
    const int lit = Brightness(onDisc);
    EXPECT_GT(lit, 200);
    EXPECT_LT(dim, 160);
}

}  // namespace
