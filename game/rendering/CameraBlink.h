#pragma once
// A flash of the whole picture on CameraBlinkRequested: the post-processing volume on the same
// object jumps to full weight and fades to 0 over `animationDuration`. A request during a fade
// restarts it from full weight; the look (the volume's colour) is the designer's.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/events/ServiceEvents.h"

namespace engine {
class PostProcessVolume;
}

class CameraBlink : public engine::Component {
    GF_TYPE(CameraBlink, engine::Component)
public:
    static void DeclareFields(engine::Fields<CameraBlink>& f) { f("animationDuration", &CameraBlink::animationDuration); }

    float animationDuration = 0.25f;

    void Awake() override;
    void OnDestroy() override;
    // Finds the volume on this object and sets its weight to 0.
    void InitializeVolume();

private:
    void OnCameraBlinkRequested(const CameraBlinkRequested& e);

    engine::PostProcessVolume* volume = nullptr;
    engine::tween::Sequence animationSequence;
};
