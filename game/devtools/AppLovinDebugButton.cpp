/*
 * Binds the Button beside it to the mediation debugger. The SDK is looked up at each press, not in
 * Awake; without one a press only logs a warning.
 */
#include "game/devtools/AppLovinDebugButton.h"

#include "engine/ads/AdMediationSdk.h"
#include "engine/core/Log.h"
#include "game/ui/panels/ButtonBinding.h"

void AppLovinDebugButton::Awake() {
    BindClick(*this, GetComponent<engine::Button>(), [] {
        if (engine::AdMediationSdk* sdk = engine::AdMediationSdk::Current()) sdk->ShowMediationDebugger();
        else engine::Log::Warning("[AppLovinDebugButton] no ad network runs; there is no mediation debugger to show");
    }, "its own Button");
}
