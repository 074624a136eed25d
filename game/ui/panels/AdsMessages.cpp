/*
 * Answers failed rewarded ads with a brief message: the ad result picks which of the two texts is
 * active, Show starts the fade, and OnShow turns it round with Hide.
 */
#include "game/ui/panels/AdsMessages.h"

#include "engine/core/GameObject.h"

void AdsMessages::Awake() { Ostra::Event<AdFinished>::AddListener({this, &AdsMessages::OnAdFinished}); }

void AdsMessages::OnDestroy() { Ostra::Event<AdFinished>::RemoveListener({this, &AdsMessages::OnAdFinished}); }

void AdsMessages::OnAdFinished(const AdFinished& e) {
    // Interstitials get no message, and a rewarded result such as Watched matches neither test
    // below.
    if (e.AdType != AdType::Rewarded) return;
    if (e.AdResult == AdResult::NoConnection) Flash(false);
    if (e.AdResult == AdResult::NotReady) Flash(true);
}

void AdsMessages::Flash(bool notReady) {
    if (engine::Text* text = noConnectionMessage.Get()) text->GetGameObject().SetActive(!notReady);
    if (engine::Text* text = notReadyMessage.Get()) text->GetGameObject().SetActive(notReady);
    Show(true);
}

void AdsMessages::OnShow() {
    Panel::OnShow();
    Hide(true);
}
