#pragma once
// The developer switch of simulated ads: shows the stored setting and writes every change.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

class FakeAdsToggle : public engine::Component {
    GF_TYPE(FakeAdsToggle, engine::Component)
public:
    void Awake() override;

private:
    // The toggle on this object.
    engine::Ref<engine::Toggle> toggle;
};
