#include "game/analytics/FacebookManager.h"

#include "engine/platform/SocialSdk.h"

void FacebookManager::Awake() {
    engine::SocialSdk* sdk = engine::SocialSdk::Current();
    if (!sdk) return;  // a run without the outside services (the level validator, the soak)
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        sdk->Init();
}
