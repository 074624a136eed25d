#pragma once
// The short message that flashes when a rewarded ad cannot be shown: no ad is ready, or the ad
// service never connected. It answers every rewarded request of the game, whoever asked.
#include "engine/core/References.h"
#include "engine/ui/Graphic.h"  // the control headers below need Graphic, Ref and RectTransform complete
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/AdEvents.h"
#include "game/ui/panels/Panel.h"

class AdsMessages : public Panel {
    GF_TYPE(AdsMessages, Panel)
public:
    static void DeclareFields(engine::Fields<AdsMessages>& f) {
        f("notReadyMessage", &AdsMessages::notReadyMessage)("noConnectionMessage", &AdsMessages::noConnectionMessage);
    }

    // Each on its own object inside the content; the one that applies is switched on.
    engine::Ref<engine::Text> notReadyMessage;
    engine::Ref<engine::Text> noConnectionMessage;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Fades in, then out at once.
    void OnShow() override;

private:
    void OnAdFinished(const AdFinished& e);
    void Flash(bool notReady);
};
