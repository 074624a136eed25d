// The bridges to the outside services: what each hands its SDK, when, and what a missing key
// turns off. The SDKs are recording stand-ins; the keys come from a key asset of the test's own.
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AppPlatform.h"
#include "engine/platform/Application.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/SocialSdk.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/analytics/AppsFlyerManager.h"
#include "game/analytics/FacebookManager.h"
#include "game/analytics/FlurryAnalytics.h"
#include "game/analytics/PallexManager.h"
#include "game/analytics/SDKRelatedObject.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/game/analytics/KeyAssetFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::RuntimePlatform;
using testing::ElementsAre;

// Adds service bridges to a scene and compares what they pass to their SDKs, mostly as an ordered
// list of calls written out as text. The recording SDKs are installed through static setters, so
// the fixture installs them before a test and clears them, with any platform override, afterwards.
// A test writes its key asset before adding a bridge, because the analytics bridge starts as soon
// as it is added, while attribution waits for the first frame. Other tests follow the log instead,
// for the social and publisher bridges and for warnings about missing keys.
class RecordingAnalyticsSdk final : public engine::AnalyticsSdk {
public:
    void SetVersionName(const std::string& version) override { calls.push_back("version " + version); }
    void Start(const std::string& apiKey, const AgentOptions& options) override {
        calls.push_back("start " + apiKey);
        started = options;
    }
    // Flattens a record into one line, such as "log LevelFinished LevelIndex=4 Name=null". A
    // parameter without a value is written as null, so it still shows up in the comparison.
    void LogEvent(const std::string& eventId, const engine::AnalyticsRecordParameters& parameters) override {
        std::string call = "log " + eventId;
        for (const auto& [name, value] : parameters) call += " " + name + "=" + value.value_or("null");
        calls.push_back(call);
    }
    std::vector<std::string> calls;
    // Empty until Start is called, which tells an SDK that was never started from one started with
    // every option off.
    std::optional<AgentOptions> started;
};

class RecordingAttributionSdk final : public engine::AttributionSdk {
public:
    // The app id is put in quotes so that an empty one stays visible, as in "initialise dev-key
    // ''".
    void Initialize(const std::string& devKey, const std::string& appId, engine::AttributionReceiver* r) override {
        calls.push_back("initialise " + devKey + " '" + appId + "'");
        receiver = r;
    }
    void Start() override { calls.push_back("start"); }
    void Log(const std::string& tag, const std::string& text) override { calls.push_back(tag + ": " + text); }
    std::vector<std::string> calls;
    // Not owned: it points at whatever the bridge passed in, and the tests only compare the
    // address.
    engine::AttributionReceiver* receiver = nullptr;
};

class ServiceBridges : public KeyAssetTest {
protected:
    // The key asset folder and the runtime are already set up by the base class. The SDKs and the
    // version must be in place before a bridge is added, since the analytics bridge passes the
    // version on just before it starts.
    ServiceBridges() {
        engine::AnalyticsSdk::Use(analytics);
        engine::AttributionSdk::Use(attribution);
        engine::Application::SetVersion("2.5.0");
    }
    // These settings belong to the whole program, so each one is reset even if the test did not
    // touch it; otherwise an SDK or a platform from one test would reach the next.
    ~ServiceBridges() override {
        engine::AnalyticsSdk::Use(nullptr);
        engine::AttributionSdk::Use(nullptr);
        engine::SocialSdk::Use(nullptr);
        engine::AppPlatform::Override(std::nullopt);
    }
    template <class T>
    T& Add() {
        // The object takes the component type's name, which lets a test find it again by that
        // name. The scene owns the component, so the reference holds only as long as the object
        // does.
        return *ActiveScene().CreateGameObject(std::string(T::StaticType().Name()))->template AddComponent<T>();
    }

    // The fixture shares ownership with the SDK slot, so the recorded calls can still be read
    // after a test sets that slot to null.
    std::shared_ptr<RecordingAnalyticsSdk> analytics = std::make_shared<RecordingAnalyticsSdk>();
    std::shared_ptr<RecordingAttributionSdk> attribution = std::make_shared<RecordingAttributionSdk>();
};

struct AnalyticsKeyCase {
    const char* name;
    RuntimePlatform platform;
    std::string expectedKey;  // empty: not started
};

void PrintTo(const AnalyticsKeyCase& c, std::ostream* os) { *os << c.name; }
class AnalyticsKeys : public ServiceBridges, public testing::WithParamInterface<AnalyticsKeyCase> {};

TEST_P(AnalyticsKeys, StartTheSdkWithThePlatformsKeyOrDropEveryRecord) {
    engine::AppPlatform::Override(GetParam().platform);
    // Every key has its own text, so a bridge that picked the wrong one would show it in the start
    // call. The platform and the keys are set before Add because the bridge starts there, without
    // a frame.
    WriteKeyManager({{"flurry", Pair("android-key", "ios-key")}, {"localAnalytics", Universal("local-key")}});
    const FlurryAnalytics& bridge = Add<FlurryAnalytics>();
    // The record is raised directly, with no analytics manager in the scene, so only the bridge's
    // own handling is tested.
    AnalyticsEventInvoked{"LevelFinished", {{"LevelIndex", "4"}, {"Name", std::nullopt}}}.Invoke();
    EXPECT_TRUE(bridge.IsInitialized());
    EXPECT_THAT(analytics->calls, ElementsAre("version 2.5.0", "start " + GetParam().expectedKey,
                                              "log LevelFinished LevelIndex=4 Name=null"));
    ASSERT_TRUE(analytics->started);
    EXPECT_TRUE(analytics->started->crashReporting && analytics->started->logging && analytics->started->verboseLog &&
                analytics->started->messaging && analytics->started->includeBackgroundSessionsInMetrics);
}

// The browser counts as off a phone: like the desktop it uses the localAnalytics key, not either
// half of the flurry pair.
INSTANTIATE_TEST_SUITE_P(Platforms, AnalyticsKeys,
                         testing::Values(AnalyticsKeyCase{"Android", RuntimePlatform::Android, "android-key"},
                                         AnalyticsKeyCase{"iPhone", RuntimePlatform::IPhonePlayer, "ios-key"},
                                         AnalyticsKeyCase{"Desktop", RuntimePlatform::Desktop, "local-key"},
                                         AnalyticsKeyCase{"Browser", RuntimePlatform::WebGL, "local-key"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceBridges, WithoutAnAnalyticsKeyRecordsAreBuiltButNoneReachesTheSdk) {
    WriteKeyManager({{"flurry", Pair("android-key", "ios-key")}});  // nothing for off a phone
    const FlurryAnalytics& bridge = Add<FlurryAnalytics>();
    AnalyticsEventInvoked{"ReviveUsed", {}}.Invoke();
    // The second record shows that the warning belongs to the start and is not repeated: two
    // dropped records still leave exactly one.
    AnalyticsEventInvoked{"ReviveDeclined", {}}.Invoke();
    EXPECT_FALSE(bridge.IsInitialized());
    EXPECT_THAT(analytics->calls, testing::IsEmpty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("[FlurryAnalytics] no localAnalytics key", engine::LogLevel::Warning));
}

struct AttributionCase {
    const char* name;
    RuntimePlatform platform;
    bool withAppStoreId;
    // An empty list means that the SDK is never initialised.
    std::vector<std::string> calls;
};

void PrintTo(const AttributionCase& c, std::ostream* os) { *os << c.name; }
class Attribution : public ServiceBridges, public testing::WithParamInterface<AttributionCase> {};

TEST_P(Attribution, StartsWithTheDeveloperKeyAndTheStoreIdOnIosOnly) {
    engine::AppPlatform::Override(GetParam().platform);
    engine::Json keys{{"appsFlyer", Universal("dev-key")}};
    if (GetParam().withAppStoreId) keys["appStoreAppId"] = Universal("id123");
    WriteKeyManager(keys);
    auto& bridge = Add<AppsFlyerManager>();
    EXPECT_THAT(attribution->calls, testing::IsEmpty()) << "not before its first frame";
    Frames(1);
    EXPECT_EQ(attribution->calls, GetParam().calls);
    // In the case that stays off the receiver is never set, so there is no address to compare.
    if (!GetParam().calls.empty()) EXPECT_EQ(attribution->receiver, &bridge);
}

// Android has a store id in its keys and still passes an empty one, as does the desktop. On the
// iPhone the id is required: without it neither initialise nor start is called, even though the
// developer key is there.
INSTANTIATE_TEST_SUITE_P(
    Platforms, Attribution,
    testing::Values(AttributionCase{"AndroidIgnoresTheStoreId", RuntimePlatform::Android, true, {"initialise dev-key ''", "start"}},
                    AttributionCase{"IphoneWithTheStoreId", RuntimePlatform::IPhonePlayer, true, {"initialise dev-key 'id123'", "start"}},
                    AttributionCase{"IphoneWithoutTheStoreIdStaysOff", RuntimePlatform::IPhonePlayer, false, {}},
                    AttributionCase{"Desktop", RuntimePlatform::Desktop, false, {"initialise dev-key ''", "start"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceBridges, WithoutTheDeveloperKeyAttributionStaysOffWithOneWarning) {
    // The key asset exists but holds no fields, so this tests a missing key rather than a missing
    // file.
    WriteKeyManager(engine::Json::object());
    Add<AppsFlyerManager>();
    Frames(1);
    EXPECT_THAT(attribution->calls, testing::IsEmpty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("[AppsFlyerManager] no appsFlyer key", engine::LogLevel::Warning));
}

TEST_F(ServiceBridges, EachAttributionCallbackIsWrittenToTheSdksLogUnderItsName) {
    WriteKeyManager(engine::Json::object());
    auto& bridge = Add<AppsFlyerManager>();
    // The callbacks are called by hand and no frame runs, so no initialise or start line comes
    // before them. Each payload must reach the SDK's log unchanged, under the name of its
    // callback.
    bridge.onConversionDataSuccess("{\"af_status\":\"Organic\"}");
    bridge.onConversionDataFail("timeout");
    bridge.onAppOpenAttribution("{}");
    bridge.onAppOpenAttributionFailure("no link");
    EXPECT_THAT(attribution->calls,
                ElementsAre("onConversionDataSuccess: {\"af_status\":\"Organic\"}", "onConversionDataFail: timeout",
                            "onAppOpenAttribution: {}", "onAppOpenAttributionFailure: no link"));
}

TEST_F(ServiceBridges, TheSocialSdkIsInitialisedOnceAndActivatedWhenAlreadyUp) {
    // This is the engine's own SDK class, not a recorder, so the test reads its state and the log
    // lines.
    auto social = std::make_shared<engine::SocialSdk>();
    engine::SocialSdk::Use(social);
    Add<FacebookManager>();
    EXPECT_TRUE(social->IsInitialized());
    EXPECT_TRUE(log.Contains("[Facebook] initialise", engine::LogLevel::Log));
    EXPECT_FALSE(log.Contains("[Facebook] activate app", engine::LogLevel::Log)) << "no activation in the run that initialised";
    // A second bridge finds the same SDK already initialised and therefore takes the other path,
    // activating the app.
    Add<FacebookManager>();
    EXPECT_TRUE(log.Contains("[Facebook] activate app", engine::LogLevel::Log));
}

// The level validator and the soak run the game's scene without the outside services: the
// bridges then stay quiet, with no warning about keys they would not use.
TEST_F(ServiceBridges, WithoutTheServicesInTheRunTheBridgesDoNothingAndSayNothing) {
    // Takes out the recorders the fixture installed. The empty key asset would bring warnings if
    // they were still there, as the tests for missing keys show.
    engine::AnalyticsSdk::Use(nullptr);
    engine::AttributionSdk::Use(nullptr);
    WriteKeyManager(engine::Json::object());
    Add<FlurryAnalytics>();
    Add<AppsFlyerManager>();
    Add<FacebookManager>();
    // Attribution waits for the first frame, so without this the silent log would prove nothing
    // about it.
    Frames(1);
    AnalyticsEventInvoked{"ReviveUsed", {}}.Invoke();
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

class PublisherBridge : public ServiceBridges {
protected:
    // The folder is a member, so it exists before this body runs and outlasts the destructor's
    // body, which releases the prefs store first.
    PublisherBridge() { Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(store.Path())); }
    ~PublisherBridge() override { Prefs::UseStore(nullptr); }
    testing_support::TempFolder store;
};

// The publisher hears of starts and of won and lost levels, always with the stored level index
// (here 7, while the events carry 3); a level left by the exit is not reported.
TEST_F(PublisherBridge, HearsOfStartsAndResultsWithTheStoredLevel) {
    GameState::Default().Get<LevelIndexSavable>()->SetValue(7);
    Add<PallexManager>();
    LevelStartRequested{3}.Invoke();
    LevelFinished{3, LevelResult::Completed, 120}.Invoke();
    LevelFinished{3, LevelResult::Failed, 4}.Invoke();
    LevelFinished{3, LevelResult::Exited, 9}.Invoke();
    std::vector<std::string> reports;
    // Keeps only the publisher's lines, so other log output cannot upset the exact comparison.
    for (const auto& line : log.Lines())
        if (line.text.starts_with("[Pallex]")) reports.push_back(line.text);
    EXPECT_THAT(reports, ElementsAre("[Pallex] GameStarted level=7", "[Pallex] GameFinished level=7 completed=true score=120",
                                     "[Pallex] GameFinished level=7 completed=false score=4"));
}

TEST_F(ServiceBridges, AnSdkRelatedObjectBoundToItsDestroyIsGoneAtOnce) {
    SDKRelatedObject& tagged = Add<SDKRelatedObject>();
    // The listener destroys the object whose event is being invoked, so `tagged` must not be used
    // after the Invoke. No frame runs before the lookup, which shows that the removal is not put
    // off to a later frame.
    tagged.actionOnInvalidSDK.AddListener([&tagged] { tagged.Destroy(); });
    tagged.actionOnInvalidSDK.Invoke();
    EXPECT_EQ(ActiveScene().Find("SDKRelatedObject"), nullptr);
}

}  // namespace
