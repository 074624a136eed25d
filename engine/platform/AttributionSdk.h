#pragma once
// The install-attribution SDK. Off a phone there is no attribution network: this stand-in logs
// each call as one line tagged "[AppsFlyer]" (never the key itself) and reports no attribution.
// A phone's binding derives from it.
#include <memory>
#include <string>

namespace engine {

// Receives the SDK's four attribution callbacks.
class AttributionReceiver {
public:
    virtual ~AttributionReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void Initialize(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver);
    virtual void Start();
    // The SDK's own log.
    virtual void Log(const std::string& tag, const std::string& text);

    // The SDK of this run (the play session puts the stand-in in place); null where there is none,
    // as in the level validator and the soak.
    static AttributionSdk* Current();
    static void Use(std::shared_ptr<AttributionSdk> sdk);
};

}  // namespace engine
