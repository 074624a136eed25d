#pragma once
// Tags a scene object with the outside services it belongs to (`SdkFlags`), with two actions a
// tool may run when those services are or are not available; `Destroy` can be bound to either.
// Nothing in the game reads the flags or runs the actions.
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

class SDKRelatedObject : public engine::Component {
    GF_TYPE(SDKRelatedObject, engine::Component)
public:
    static void DeclareFields(engine::Fields<SDKRelatedObject>& f) { f("SdkFlags", &SDKRelatedObject::SdkFlags); }

    std::vector<std::string> SdkFlags;
    engine::UIEvent<> actionOnInvalidSDK;
    engine::UIEvent<> actionOnValidSDK;

    // Destroys this object at once.
    void Destroy();
};
