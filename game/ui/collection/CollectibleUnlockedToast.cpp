/*
 * Shows the panel on each unlock event and starts a routine that hides it again; `hideRoutine_`
 * holds the id of the pending wait.
 */
#include "game/ui/collection/CollectibleUnlockedToast.h"

void CollectibleUnlockedToast::Awake() {
    Ostra::Event<CollectibleUnlocked>::AddListener({this, &CollectibleUnlockedToast::OnCollectibleUnlocked});
}

void CollectibleUnlockedToast::OnDestroy() {
    Ostra::Event<CollectibleUnlocked>::RemoveListener({this, &CollectibleUnlockedToast::OnCollectibleUnlocked});
}

void CollectibleUnlockedToast::OnCollectibleUnlocked(const CollectibleUnlocked&) { Show(true); }

void CollectibleUnlockedToast::OnShow() {
    Panel::OnShow();
    // A wait left running would hide the panel early: with 3 seconds and shows at 0 and 2, it
    // would close at 3 instead of 5.
    if (hideRoutine_) StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideLater());
}

engine::Routine CollectibleUnlockedToast::HideLater() {
    co_await engine::WaitForSeconds{showDuration};
    // The wait is over, so the next OnShow must find no routine to stop.
    hideRoutine_ = 0;
    Hide(true);
}
