/*
 * Turns a blink request into a tween of the volume's weight from 1 to 0. Awake finds the volume
 * before subscribing, and OnDestroy removes the listener and kills the tween.
 */
#include "game/rendering/CameraBlink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PostProcessVolume.h"

void CameraBlink::Awake() {
    InitializeVolume();
    Ostra::Event<CameraBlinkRequested>::AddListener({this, &CameraBlink::OnCameraBlinkRequested});
}

void CameraBlink::OnDestroy() {
    Ostra::Event<CameraBlinkRequested>::RemoveListener({this, &CameraBlink::OnCameraBlinkRequested});
    animationSequence.Kill();
}

void CameraBlink::InitializeVolume() {
    volume = GetComponent<engine::PostProcessVolume>();
    // Awake still subscribes after this; the request handler returns early on the null volume.
    if (!volume) {
        engine::Log::Warning("[CameraBlink] {}: no PostProcessVolume on this object; blinks show nothing", GetGameObject().Path());
        return;
    }
    // Hides the effect until the first request, whatever weight the volume had.
    volume->weight = 0.0f;
}

void CameraBlink::OnCameraBlinkRequested(const CameraBlinkRequested&) {
    if (!volume) return;
    // The running fade ends first: completing it after the jump to 1 would set the weight back
    // to 0, and the new fade would start from nothing.
    animationSequence.Complete();
    volume->weight = 1.0f;
    animationSequence = engine::tween::NewSequence();
    // The tween's lambdas capture this copy of the pointer instead of the component.
    engine::PostProcessVolume* fading = volume;
    animationSequence
        .Insert(0, engine::tween::To([fading] { return fading->weight; }, [fading](float weight) { fading->weight = weight; }, 0.0f,
                                     animationDuration))
        .SetTarget(LifeToken());
}
