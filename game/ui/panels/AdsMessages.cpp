/*
 * Turns the outcome of rewarded ad requests into a brief panel. Both listeners end in Flash, which
 * picks the text and shows the panel; OnShow then starts the timer that hides it.
 */
#include "game/ui/panels/AdsMessages.h"

#include "engine/core/GameObject.h"

void AdsMessages::Awake() {
    Ostra::Event<AdFinished>::AddListener({this, &AdsMessages::OnAdFinished});
    Ostra::Event<RewardedAdRefused>::AddListener({this, &AdsMessages::OnRewardedAdRefused});
}

void AdsMessages::OnDestroy() {
    Ostra::Event<AdFinished>::RemoveListener({this, &AdsMessages::OnAdFinished});
    Ostra::Event<RewardedAdRefused>::RemoveListener({this, &AdsMessages::OnRewardedAdRefused});
}

void AdsMessages::OnAdFinished(const AdFinished& e) {
    if (e.AdType != AdType::Rewarded) return;
    // Other results show nothing.
    if (e.AdResult == AdResult::NoConnection) Flash(false);
    if (e.AdResult == AdResult::NotReady) Flash(true);
}

void AdsMessages::OnRewardedAdRefused(const RewardedAdRefused&) { Flash(true); }

void AdsMessages::Flash(bool notReady) {
    // Stops the timer of an earlier message, which would otherwise hide this one too soon.
    hold_.Kill();
    if (engine::Text* text = noConnectionMessage.Get()) text->GetGameObject().SetActive(!notReady);
    if (engine::Text* text = notReadyMessage.Get()) text->GetGameObject().SetActive(notReady);
    Show(true);
}

void AdsMessages::OnShow() {
    Panel::OnShow();
    hold_ = engine::tween::NewSequence();
    // The callback uses this object, so the sequence is tied to its life token.
    hold_.AppendInterval(holdSeconds).AppendCallback([this] { Hide(true); }).SetTarget(LifeToken());
}
