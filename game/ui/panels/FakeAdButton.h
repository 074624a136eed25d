#pragma once
// An answer button of the simulated ad: pressing it ends the ad with its designed type and
// result, for the source id of the last ad request.
#include "engine/core/Component.h"
#include "game/events/AdEvents.h"

#include <string>

class FakeAdButton : public engine::Component {
    GF_TYPE(FakeAdButton, engine::Component)
public:
    static void DeclareFields(engine::Fields<FakeAdButton>& f) {
        f("adType", &FakeAdButton::adType)("adResult", &FakeAdButton::adResult);
    }

    AdType adType = AdType::Rewarded;
    AdResult adResult = AdResult::Watched;

    void Awake() override;
    void OnDestroy() override;

    // Raises the answer; bound to the button on this object.
    void Press();
    const std::string& SourceId() const { return sourceId; }

private:
    // Remembered from every request, whether simulation is on or not.
    void OnAdRequested(const AdRequested& e) { sourceId = e.SourceId; }

    std::string sourceId;
};
