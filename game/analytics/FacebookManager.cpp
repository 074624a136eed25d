#include "game/analytics/FacebookManager.h"

#include "engine/platform/SocialSdk.h"

void FacebookManager::Awake() {
    engine::SocialSdk& sdk = engine::SocialSdk::Current();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init();
}
