/*
 * Starts the analytics SDK with the key for the current platform, then forwards each
 * AnalyticsEventInvoked to it. The flag set at the end of StartSdk decides whether records are
 * forwarded or dropped.
 */
#include "game/analytics/FlurryAnalytics.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AppPlatform.h"
#include "engine/platform/Application.h"
#include "game/analytics/KeyManager.h"

void FlurryAnalytics::Awake() {
    StartSdk();
    // Listens even when the SDK did not start; the handler's flag check drops the records then,
    // and OnDestroy can remove the listener in every case.
    Ostra::Event<AnalyticsEventInvoked>::AddListener({this, &FlurryAnalytics::OnAnalyticsEventInvoked});
}

void FlurryAnalytics::OnDestroy() {
    Ostra::Event<AnalyticsEventInvoked>::RemoveListener({this, &FlurryAnalytics::OnAnalyticsEventInvoked});
}

void FlurryAnalytics::StartSdk() {
    engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Current();
    if (!sdk) return;  // a run without analytics (the level validator, the soak)
    const auto keys = KeyManager::Instance();
    const bool mobile = engine::AppPlatform::IsMobile();
    // Without the key asset this is empty, the same as an unset key. A phone with only
    // localAnalytics set also gets an empty key, since the two are not substitutes for each other.
    const std::string key = !keys ? "" : mobile ? keys->Flurry().Key() : keys->LocalAnalytics().Key();
    if (key.empty()) {
        engine::Log::Warning("[FlurryAnalytics] no {} key in {}/KeyManager: analytics records are not sent",
                             mobile ? "flurry" : "localAnalytics", KeyManager::ResourcesFolder);
        return;
    }
    sdk->SetVersionName(engine::Application::Version());
    sdk->Start(key, engine::AnalyticsSdk::AgentOptions{});
    isInitialized = true;
}

void FlurryAnalytics::OnAnalyticsEventInvoked(const AnalyticsEventInvoked& e) {
    if (!isInitialized) return;
    if (engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Current()) sdk->LogEvent(e.EventId, e.Parameters);
}
