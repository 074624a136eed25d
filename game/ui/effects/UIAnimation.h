#pragma once
// The one play/stop interface of the UI's small animations, so that a panel or a progress bar
// holds any of them in one field. Before its first frame an animation plays when `autoPlay` is
// set and is stopped otherwise.
#include "engine/core/Component.h"

class UIAnimation : public engine::Component {
    GF_TYPE(UIAnimation, engine::Component)
public:
    static void DeclareFields(engine::Fields<UIAnimation>& f) { f("autoPlay", &UIAnimation::autoPlay); }

    bool autoPlay = false;

    virtual void Play() { isPlaying = true; }
    virtual void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    void Start() override;

protected:
    UIAnimation() = default;

    bool isPlaying = false;
};
