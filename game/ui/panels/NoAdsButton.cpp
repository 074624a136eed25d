/*
 * Turns a press into a purchase request and switches its whole object off when NoAdsActivated
 * arrives; the listener added in Awake stays until OnDestroy removes the same pair.
 */
#include "game/ui/panels/NoAdsButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/panels/ButtonBinding.h"

void NoAdsButton::Awake() {
    BindClick(*this, GetComponent<engine::Button>(), [this] { Press(); }, "the Button on its object");
    Ostra::Event<NoAdsActivated>::AddListener({this, &NoAdsButton::OnNoAdsActivated});
}

void NoAdsButton::OnDestroy() { Ostra::Event<NoAdsActivated>::RemoveListener({this, &NoAdsButton::OnNoAdsActivated}); }

void NoAdsButton::OnNoAdsActivated(const NoAdsActivated&) { GetGameObject().SetActive(false); }
