#pragma once
// The short message that shows when a rewarded ad cannot be shown: no ad is ready (also when a
// request was refused because another one is open), or the ad service never connected. It
// answers every rewarded request of the game, whoever asked, and stays `holdSeconds` before it
// fades out, long enough to be read.
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/AdEvents.h"
#include "game/ui/panels/Panel.h"

class AdsMessages : public Panel {
    GF_TYPE(AdsMessages, Panel)
public:
    static void DeclareFields(engine::Fields<AdsMessages>& f) {
        f("notReadyMessage", &AdsMessages::notReadyMessage)("noConnectionMessage", &AdsMessages::noConnectionMessage)
         ("holdSeconds", &AdsMessages::holdSeconds);
    }

    // Each on its own object inside the content; the one that applies is switched on.
    engine::Ref<engine::Text> notReadyMessage;
    engine::Ref<engine::Text> noConnectionMessage;
    // Seconds the message stays fully shown.
    float holdSeconds = 1.5f;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Fades in, stays `holdSeconds`, then fades out.
    void OnShow() override;

private:
    void OnAdFinished(const AdFinished& e);
    void OnRewardedAdRefused(const RewardedAdRefused& e);
    void Flash(bool notReady);

    engine::tween::Sequence hold_;
};
