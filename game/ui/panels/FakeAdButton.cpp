/*
 * Remembers the source id of each ad request and returns it in AdFinished on a press, so that the
 * requester can recognise the answer as its own.
 */
#include "game/ui/panels/FakeAdButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/panels/ButtonBinding.h"

void FakeAdButton::Awake() {
    BindClick(*this, GetComponent<engine::Button>(), [this] { Press(); }, "the Button on its object");
    Ostra::Event<AdRequested>::AddListener({this, &FakeAdButton::OnAdRequested});
}

void FakeAdButton::OnDestroy() { Ostra::Event<AdRequested>::RemoveListener({this, &FakeAdButton::OnAdRequested}); }

void FakeAdButton::Press() { AdFinished{adType, adResult, sourceId}.Invoke(); }
