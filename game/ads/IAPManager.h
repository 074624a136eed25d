#pragma once
// Where the store's purchase component sits in the scene. The purchase flow itself (answering
// NoAdsPurchaseRequested and IAPRestoreRequested with NoAdsPurchaseCompleted and NoAdsActivated)
// belongs to the store SDK of a phone build; this build has no store, so nothing answers and
// no purchase is ever made or restored.
#include "engine/core/Component.h"

class IAPManager : public engine::Component {
    GF_TYPE(IAPManager, engine::Component)
};
